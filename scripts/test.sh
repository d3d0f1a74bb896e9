#!/usr/bin/env bash
# Installs what is missing, checks the include floors and the layout of the C++ files, builds
# everything with every compiler warning an error, the benchmark programs too (so a change
# that breaks one fails here; ctest never runs them), and runs every test once on the
# offscreen platform. With BRIVEL_SANITIZE_RUN=1 it then builds and runs the tests under
# the sanitizers too (scripts/test-sanitized.sh, which .ci/run runs after this).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/check-floors.sh
./scripts/check-format.sh
./scripts/build.sh -DBRIVEL_WERROR=ON -DBRIVEL_BENCHMARKS=ON
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
# Two cases a core: most of a case's time goes in waiting for the programs it drives (a page
# to load, a window to show, the program's own time-outs), which another case fills.
status=0
(cd build && ctest --output-on-failure --parallel "$((2 * $(nproc)))" --timeout 600) || status=$?
# A list that cannot be printed does not change the run's result.
./scripts/slowest-cases.sh build || true
[ "$status" = 0 ] || exit "$status"
if [ "${BRIVEL_SANITIZE_RUN:-0}" = 1 ]; then
  ./scripts/test-sanitized.sh
fi
