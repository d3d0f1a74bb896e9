#!/usr/bin/env bash
# Checks that every C++ file of src/, tests/, bench/, fuzz/ and tools/ is laid out as
# .clang-format says, names each file that clang-format would change and fails if there is
# one. With --fix it formats those files in place instead.
# Usage: scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
case "${1:-}" in
  --fix) fix=1 ;;
  "") ;;
  *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac

command -v clang-format >/dev/null || { echo "clang-format is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }

files() { find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z; }

if [ "$fix" = 1 ]; then
  files | xargs -0 -r -n 16 -P "$(nproc)" clang-format --style=file -i
  exit 0
fi

# Prints the name of each given file that clang-format would change; fails if it cannot
# format one.
unformatted() {
  local f status=0 out
  out=$(mktemp)
  for f; do
    if ! clang-format --style=file "$f" >"$out"; then
      echo "clang-format failed on $f" >&2
      status=2
    elif ! cmp -s "$out" "$f"; then
      echo "$f"
    fi
  done
  rm -f "$out"
  return "$status"
}
export -f unformatted

changed=$(files | xargs -0 -r -n 16 -P "$(nproc)" bash -c 'unformatted "$@"' _) || exit 2
[ -z "$changed" ] && exit 0
echo "These files are not laid out as .clang-format says ($(clang-format --version)):" >&2
sed 's/^/  /' <<<"$changed" >&2
echo "scripts/check-format.sh --fix formats them." >&2
exit 1
