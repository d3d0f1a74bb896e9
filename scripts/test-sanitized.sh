#!/usr/bin/env bash
# Builds the tree under AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, every
# compiler warning an error, and runs every test there on the offscreen platform. .ci/run
# runs it after the README's test command; BRIVEL_SANITIZE_RUN=1 ./scripts/test.sh runs it
# by hand. With --build-only it builds and runs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
# -O1 with line tables: what the sanitizers' reports need, at a fraction of the compile time.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
  -DBRIVEL_SANITIZE=ON -DBRIVEL_WERROR=ON >/dev/null
cmake --build build-asan --parallel "$(nproc)"
[ "${1:-}" = --build-only ] && exit 0
# Two cases a core: under the sanitizers the cases keep the cores busy.
status=0
(cd build-asan && ctest --output-on-failure --parallel "$((2 * $(nproc)))" --timeout 900) || status=$?
# A list that cannot be printed does not change the run's result.
./scripts/slowest-cases.sh build-asan || true
[ "$status" = 0 ] || exit "$status"
