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

# Prints the name of each given file that clang-format would change; fails if it cannot
# format one.
unformatted() {
  local f status=0
  for f; do
    clang-format --style=file "$f" | cmp -s - "$f" || { [ "${PIPESTATUS[0]}" -eq 0 ] || status=2; echo "$f"; }
  done
  return "$status"
}
export -f unformatted

changed=$(find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  xargs -0 -r -n 16 -P "$(nproc)" bash -c 'unformatted "$@"' _) || { echo "clang-format failed" >&2; exit 2; }

if [ -z "$changed" ]; then
  exit 0
fi
if [ "$fix" = 1 ]; then
  printf '%s\n' "$changed" | xargs -d '\n' -n 16 -P "$(nproc)" clang-format --style=file -i
  echo "formatted $(printf '%s\n' "$changed" | wc -l) files"
  exit 0
fi
echo "These files are not laid out as .clang-format says ($(clang-format --version)):" >&2
sed 's/^/  /' <<<"$changed" >&2
echo "scripts/check-format.sh --fix formats them." >&2
exit 1
