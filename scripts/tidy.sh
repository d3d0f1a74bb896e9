#!/usr/bin/env bash
# clang-tidy (.clang-tidy) over every C++ file of src/ with the compile database of a build
# folder (build/ unless named): the files of the floors in the batches that the build
# compiles them in, so the headers they share are read once a batch; the programs' entry
# points one by one. Any finding fails.
# Usage: scripts/tidy.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
root=$(pwd -P)
[ -f "$build/compile_commands.json" ] || { echo "$build has no compile database: build first" >&2; exit 2; }
# The compiler's precompiled header is of no use to clang: its commands go without it.
db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
sed -E 's# -Winvalid-pch##g; s# -include [^ "]*/cmake_pch\.hxx##g' "$build/compile_commands.json" >"$db/compile_commands.json"
run-clang-tidy -p "$db" -quiet -j "$(nproc)" "^($root/src/|$root/$build/CMakeFiles/brivel_[a-z]+\.dir/Unity/)"
