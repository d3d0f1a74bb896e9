#!/usr/bin/env bash
# Installs what is missing, builds the program folder and starts Brivel; arguments go to it.
# While the settings name another program folder (or none), Brivel-Install runs first: it
# leads through installing this folder and starts Brivel at its home page.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
folder="$(pwd)/build/Brivel"

# The installer, then the Brivel it started, until that ends.
install_then_wait() {
  "$1/Brivel-Install"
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

settings="${XDG_CONFIG_HOME:-$HOME/.config}/Brivel/Brivel.ini"
stored="$(sed -n 's/^AppPath=//p' "$settings" 2>/dev/null | head -n 1 || true)"
installed=1
if [ "$stored" != "${folder,,}/" ]; then
  installed=0
  echo "This program folder is not installed yet: Brivel-Install runs first and then starts Brivel." >&2
  [ $# -eq 0 ] || echo "Brivel starts at its home page this time; the arguments are left out." >&2
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting on a virtual screen (xvfb-run)." >&2
  if [ "$installed" = 1 ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$folder/Brivel" "$@"
  fi
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f install_then_wait); install_then_wait \"\$1\"" _ "$folder"
fi
[ "$installed" = 1 ] && exec "$folder/Brivel" "$@"
install_then_wait "$folder"
