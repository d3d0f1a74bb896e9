#!/usr/bin/env bash
# Installs what is missing, builds the program folder and starts Brivel; arguments go to it.
# While the settings name another program folder (or none), Brivel-Install runs first: it
# leads through installing this folder and then starts Brivel with the same arguments.
set -euo pipefail

# Paths given relative to where the command was typed stay valid after the cd below.
arguments=()
for a in "$@"; do
  [[ "$a" != /* && -e "$a" ]] && a="$(pwd -P)/$a"
  arguments+=("$a")
done
# The checkout this script belongs to, also when it is started through a link.
cd "$(dirname "$(readlink -f "$0")")/.."

if [ ! -x build/Brivel/Brivel ]; then
  echo "Building the program folder build/Brivel/ for the first time: the three programs, about two and a" \
    "half minutes of processor time ($(nproc) cores here); later starts rebuild only what changed." >&2
fi
./scripts/build.sh --programs
folder="$(pwd -P)/build/Brivel"

# The installer, then the Brivel it started, until that ends.
install_then_wait() {
  local folder=$1
  shift
  "$folder/Brivel-Install" "$@"
  local runtime="${XDG_RUNTIME_DIR:-}"
  [ -n "$runtime" ] && [ -d "$runtime" ] || runtime="${TMPDIR:-/tmp}"
  local lock="$runtime/Brivel-$(id -u).lock" pid=""
  for _ in $(seq 1 100); do
    pid="$(head -n 1 "$lock" 2>/dev/null || true)"
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && break
    pid=""
    sleep 0.1
  done
  while [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; do sleep 1; done
}

# Brivel's own rule, through its own settings.
installed=1
build/IsInstalledFolder "$folder/Brivel" || installed=0
[ "$installed" = 1 ] ||
  echo "This program folder is not installed yet: Brivel-Install runs first and then starts Brivel." >&2

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting on a virtual screen (xvfb-run)." >&2
  if [ "$installed" = 1 ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$folder/Brivel" "${arguments[@]}"
  fi
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f install_then_wait); install_then_wait \"\$@\"" _ \
    "$folder" "${arguments[@]}"
fi
[ "$installed" = 1 ] && exec "$folder/Brivel" "${arguments[@]}"
install_then_wait "$folder" "${arguments[@]}"
