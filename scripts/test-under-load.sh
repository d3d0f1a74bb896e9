#!/usr/bin/env bash
# Runs the whole suite of build/ N times in a row (default 3) while stress-ng keeps every core
# busy, to show that no test depends on a quiet machine. Build first (scripts/test.sh or
# scripts/build.sh). Prints each run's result, wall time and the load it ran under.
# Usage: scripts/test-under-load.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}

if ! command -v stress-ng >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends stress-ng >/dev/null
fi
[ -d build/tests ] || { echo "build/ has no tests: build first" >&2; exit 2; }

# Bounded: the load ends with this script, or after four hours at the latest.
stress-ng --cpu "$(nproc)" --timeout 4h --quiet &
load=$!
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null || true' EXIT

export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
failed=0
for n in $(seq "$runs"); do
  start=$(date +%s)
  status=0
  (cd build && ctest --parallel "$(nproc)" --timeout 600 --output-on-failure >"Testing/under-load-$n.log" 2>&1) || status=$?
  summary=$(grep -E "tests passed|tests failed" "build/Testing/under-load-$n.log" | tail -1)
  echo "run $n: ${summary:-no summary} in $(($(date +%s) - start)) s, load $(cut -d' ' -f1-3 /proc/loadavg) (log build/Testing/under-load-$n.log)"
  [ "$status" -eq 0 ] || failed=1
done
exit "$failed"
