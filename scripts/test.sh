#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test on the offscreen platform,
# then builds the same tree under AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs every test there too: by default on a machine of 6 cores or more (the
# sanitizer build and run take about as long again as the plain ones), always with
# BRIVEL_SANITIZE_RUN=1, never with BRIVEL_SANITIZE_RUN=0.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/check-floors.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
(cd build && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
sanitize=${BRIVEL_SANITIZE_RUN:-auto}
if [ "$sanitize" = auto ]; then
  if [ "$(nproc)" -ge 6 ]; then sanitize=1; else sanitize=0; fi
fi
if [ "$sanitize" != 1 ]; then
  echo "The sanitizer build and run are left out (BRIVEL_SANITIZE_RUN=1 runs them)."
  exit 0
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVEL_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel "$(nproc)"
(cd build-asan && ctest --output-on-failure --parallel "$(nproc)" --timeout 900)
