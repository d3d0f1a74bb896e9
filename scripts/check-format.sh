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

# Prints the name of each given file that clang-format would change. clang-format takes the
# files in one run (its start is the slow part) and reports the first change in each, in three
# lines: "<file>:<line>:<col>: error: code should be clang-formatted [...]", the line, a caret.
# Any other output is a failure.
unformatted() {
  local report status names
  report=$(clang-format --style=file --dry-run --Werror --ferror-limit=1 "$@" 2>&1) && status=0 || status=$?
  [ "$status" -eq 0 ] && return 0
  names=$(sed -nE 's/^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted \[-Wclang-format-violations\]$/\1/p' <<<"$report")
  if [ -z "$names" ] || [ "$(wc -l <<<"$report")" -ne $((3 * $(wc -l <<<"$names"))) ]; then
    printf 'clang-format failed:\n%s\n' "$report" >&2
    return 2
  fi
  printf '%s\n' "$names"
}
export -f unformatted

changed=$(files | xargs -0 -r -n 32 -P "$(nproc)" bash -c 'unformatted "$@"' _) || exit 2
[ -z "$changed" ] && exit 0
echo "These files are not laid out as .clang-format says ($(clang-format --version)):" >&2
sed 's/^/  /' <<<"$changed" >&2
echo "scripts/check-format.sh --fix formats them." >&2
exit 1
