#!/usr/bin/env bash
# Screenshots of the real program on a virtual screen: the home page and the start page
# of a sample test, in both languages. Usage: bench/screenshots.sh <build folder> <out folder>
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
out=$(mkdir -p "${2:-screenshots}" && cd "${2:-screenshots}" && pwd)
if [ -z "${INSIDE_XVFB:-}" ]; then
  INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$out"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
app="$build/Brivel/"
mkdir -p "$work/config/Brivel" "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
"$build/bench/make_sample_test" "$work/Brivel test.brv"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export BRIVEL_NETWORK=0 QTWEBENGINE_DISABLE_SANDBOX=1 BRIVEL_PAGE_TRACE="$work/trace.txt"

# Starts the program, waits for its first finished page and a moment of painting, grabs
# the screen and ends the program.
shot() {
  local name=$1 lang=$2; shift 2
  printf '[INI]\nAppPath=%s\nNmJazik=%s\n' "$(printf '%s' "$app" | tr '[:upper:]' '[:lower:]')" "$lang" \
    > "$work/config/Brivel/Brivel.ini"
  rm -f "$work/trace.txt"
  "$build/Brivel/Brivel" "$@" &
  local pid=$!
  for _ in $(seq 1 600); do
    [ -s "$work/trace.txt" ] && break
    sleep 0.1
  done
  sleep 1
  "$build/bench/screen_grab" "$out/$name.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

shot home-ru 0
shot home-en 1
shot test-ru 0 "$work/Brivel test.brv"
shot test-en 1 "$work/Brivel test.brv"
echo "Screenshots in $out"
