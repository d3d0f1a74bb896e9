#!/usr/bin/env bash
# Configures build/ and builds it: everything, or with --programs only the program folder
# build/Brivel/ (the three programs and the files they ship) and the installed-folder check
# that scripts/run.sh asks. Further arguments go to cmake's configure step.
# Usage: scripts/build.sh [--programs] [cmake options]
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
if [ "${1:-}" = "--programs" ]; then
  shift
  targets=(--target Brivel Server Brivel-Install IsInstalledFolder)
fi
"$(pwd)/scripts/install-deps.sh"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build --parallel "$(nproc)" "${targets[@]}"
