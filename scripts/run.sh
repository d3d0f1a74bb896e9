#!/usr/bin/env bash
# Installs what is missing, builds the program folder and starts Brivel; arguments go to it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting Brivel on a virtual screen (xvfb-run)." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/Brivel/Brivel "$@"
fi
exec build/Brivel/Brivel "$@"
