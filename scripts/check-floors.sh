#!/usr/bin/env bash
# Lists the include edges between the folders of src/ and fails on any that runs up or
# sideways: a folder may include only the folders on the floors below it.
# Usage: scripts/check-floors.sh [--list]
set -euo pipefail
cd "$(dirname "$0")/../src"

# Each folder and the folders it may include.
declare -A below=(
  [platform]=""
  [common]="platform"
  [app]="platform common"
  [controls]="platform common app"
  [model]="platform common app controls"
  [engine]="platform common app controls model"
  [results]="platform common app controls model engine"
  [editor]="platform common app controls model engine results"
  [params]="platform common app controls model engine results"
  [shell]="platform common app controls model engine results editor params"
  [server]="platform common controls"
  [install]="platform common controls"
)

status=0
edges=$(grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z]+/' --include='*.h' --include='*.cpp' . |
  sed -E 's#^\./([a-z]+)/[^:]*:.*"([a-z]+)/$#\1 \2#' | sort | uniq -c)
while read -r count from to; do
  [ "$from" = "$to" ] && continue
  if [ -z "${below[$from]+x}" ]; then
    echo "unknown floor: src/$from" >&2; status=1; continue
  fi
  verdict=ok
  case " ${below[$from]} " in *" $to "*) ;; *) verdict=UPWARD; status=1 ;; esac
  if [ "${1:-}" = "--list" ] || [ "$verdict" != ok ]; then
    printf '%-8s -> %-8s %4d  %s\n' "$from" "$to" "$count" "$verdict"
  fi
done <<< "$edges"
if [ $status -ne 0 ]; then
  echo "includes that run up the floors (see ARCHITECTURE.md):" >&2
  grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z]+/' --include='*.h' --include='*.cpp' . |
    while IFS=: read -r file line text; do
      from=${file#./}; from=${from%%/*}
      to=$(sed -E 's/.*"([a-z]+)\/.*/\1/' <<< "$text")
      [ "$from" = "$to" ] && continue
      [ -z "${below[$from]+x}" ] && continue
      case " ${below[$from]} " in *" $to "*) ;; *) echo "  src/${file#./}:$line $text" >&2 ;; esac
    done
fi
exit $status
