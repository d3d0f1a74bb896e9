#!/usr/bin/env bash
# Prints the ten slowest test cases of the last ctest run in the build folder $1, slowest
# first, with their times in seconds.
set -eu
costs="$1/Testing/Temporary/CTestCostData.txt"
[ -f "$costs" ] || exit 0
echo "The ten slowest cases in $1:"
# Each line before "---" is a case's name, its number of runs and its last time.
# sed reads the whole list, so sort never writes into a closed pipe.
awk '$0 == "---" { exit } NF == 3 { printf "%9.1f s  %s\n", $3, $1 }' "$costs" | sort -g -r | sed -n '1,10p'
