#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test on the offscreen platform,
# then, with BRIVEL_SANITIZE_RUN=1, builds the same tree under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs every test there too.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/check-floors.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
(cd build && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
[ "${BRIVEL_SANITIZE_RUN:-0}" = 1 ] || exit 0
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVEL_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel "$(nproc)"
(cd build-asan && ctest --output-on-failure --parallel "$(nproc)" --timeout 900)
