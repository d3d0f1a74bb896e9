#!/usr/bin/env bash
# clang-tidy (.clang-tidy) over every C++ file of src/ with the compile database of a build
# folder (build/ unless named): the files of each floor in one unit, the build's batches of
# the floor joined (their file-local names are unique within the floor), so the Qt and
# standard headers are read and matched once a floor rather than once a batch; the
# programs' entry points one by one. Any finding fails.
# Usage: scripts/tidy.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
root=$(pwd -P)
[ -f "$build/compile_commands.json" ] || { echo "$build has no compile database: build first" >&2; exit 2; }
db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
# The compiler's precompiled header is of no use to clang: its commands go without it.
python3 - "$build/compile_commands.json" "$db" <<'EOF'
import json, os, re, sys
source, db = sys.argv[1], sys.argv[2]
entries = json.load(open(source))
batch = re.compile(r'/CMakeFiles/(brivel_[a-z]+)\.dir/Unity/unity_(\d+)_cxx\.cxx$')
floors, out = {}, []
for e in entries:
    e['command'] = re.sub(r' -include [^ "]*/cmake_pch\.hxx', '', e['command'].replace(' -Winvalid-pch', ''))
    m = batch.search(e['file'])
    if m:
        floors.setdefault(m.group(1), []).append((int(m.group(2)), e))
    else:
        out.append(e)
for floor, batches in sorted(floors.items()):
    batches.sort(key=lambda b: b[0])
    first = batches[0][1]
    joined = os.path.join(db, floor + '.cxx')
    with open(joined, 'w') as f:
        for _, e in batches:
            f.write(open(e['file']).read())
    out.append(dict(first, file=joined, command=first['command'].replace(first['file'], joined)))
json.dump(out, open(os.path.join(db, 'compile_commands.json'), 'w'), indent=1)
EOF
# The joined units lie outside the tree: the tree's .clang-tidy is put beside them.
ln -s "$root/.clang-tidy" "$db/.clang-tidy"
run-clang-tidy -p "$db" -quiet -j "$(nproc)" "^($root/src/|$db/brivel_[a-z]+\.cxx$)"
