#!/usr/bin/env bash
# Runs Brivel's benchmarks on one build and prints their key figures.
#
#   run_all.sh BUILD_DIR [SOURCE_DIR] [-o LOG_DIR] [--build] [--runs N] [--clicks N]
#
#   BUILD_DIR   a build configured with -DBRIVEL_BENCHMARKS=ON (Release)
#   SOURCE_DIR  its source tree (for bench/startup_bench.py); default: the one recorded
#               in BUILD_DIR/CMakeCache.txt
#   -o LOG_DIR  where the raw outputs go (default: a new temporary folder, kept)
#   --build     first build the benchmark targets (at most 4 parallel jobs)
#   --runs N    start-up runs of each program (default 7, as startup_bench.py)
#   --clicks N  clicks of the click-to-page benchmark (default 20, as the program)
#
# The benchmark programs are found by target name anywhere in BUILD_DIR, so a tree whose
# libraries or folders were renamed works as long as bench_test_file, bench_server_record,
# bench_click_to_page, bench_results_viewer, bench_save_excel, bench_title_open,
# bench_collection_members, bench_media_picker, bench_editor, bench_fast_load,
# bench_long_line, bench_search, bench_damaged_blocks, minimal_web, bare_click_page and Brivel
# keep their names.
# Every section prints its times and the ratio of each subject to its yardstick (the
# long-line benchmark's 10 MB answers have none: they are timed alone).
# Everything runs in a network namespace of its own that has only the loopback device
# (when unshare is usable), with a temporary HOME/XDG set, and each step under a timeout.
set -uo pipefail

usage() { sed -n 2,22p "$0" | sed 's/^# \{0,1\}//'; exit 2; }

build="" src="" logs="" do_build=0 runs=7 clicks=20
while [ $# -gt 0 ]; do
  case "$1" in
    -o) logs=$2; shift 2 ;;
    --build) do_build=1; shift ;;
    --runs) runs=$2; shift 2 ;;
    --clicks) clicks=$2; shift 2 ;;
    -h|--help) usage ;;
    -*) echo "unknown option $1" >&2; usage ;;
    *) if [ -z "$build" ]; then build=$1; elif [ -z "$src" ]; then src=$1; else usage; fi; shift ;;
  esac
done
[ -n "$build" ] || usage
build=$(cd "$build" && pwd) || exit 2
if [ -z "$src" ]; then
  src=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null)
fi
src=$(cd "$src" && pwd) || { echo "no source folder" >&2; exit 2; }

# Build first (outside the namespace, once), then re-run this script inside a new network
# namespace that has only the loopback device.
if [ "$do_build" = 1 ] && [ -z "${BRIVEL_BENCH_NETNS:-}" ]; then
  timeout 3600 cmake --build "$build" --parallel 4 --target bench_test_file bench_server_record \
    bench_click_to_page bench_results_viewer bench_save_excel bench_title_open bench_collection_members \
    bench_media_picker bench_editor bench_fast_load bench_long_line bench_search bench_damaged_blocks minimal_web bare_click_page ||
    { echo "build failed" >&2; exit 1; }
fi
if [ -z "${BRIVEL_BENCH_NETNS:-}" ] && command -v unshare >/dev/null && unshare -n true 2>/dev/null; then
  args=("$build" "$src" --runs "$runs" --clicks "$clicks")
  [ -n "$logs" ] && args+=(-o "$logs")
  exec env BRIVEL_BENCH_NETNS=1 unshare -n -- bash -c 'ip link set lo up || exit 1; exec "$0" "$@"' "$0" "${args[@]}"
fi
[ -n "${BRIVEL_BENCH_NETNS:-}" ] || echo "warning: unshare -n not usable; running without a separate network namespace" >&2

[ -n "$logs" ] || logs=$(mktemp -d /tmp/brivel-bench-logs-XXXXXX)
mkdir -p "$logs" && logs=$(cd "$logs" && pwd)

# The program and benchmark executables, by name.
find_exe() {
  find "$build" -path "$build/CMakeFiles" -prune -o -type f -name "$1" -perm -u+x -print 2>/dev/null |
    grep -v '/CMakeFiles/' | head -n 1
}
test_file=$(find_exe bench_test_file)
server_record=$(find_exe bench_server_record)
click_to_page=$(find_exe bench_click_to_page)
results_viewer=$(find_exe bench_results_viewer)
save_excel=$(find_exe bench_save_excel)
title_open=$(find_exe bench_title_open)
collection_members=$(find_exe bench_collection_members)
media_picker=$(find_exe bench_media_picker)
editor=$(find_exe bench_editor)
fast_load=$(find_exe bench_fast_load)
long_line=$(find_exe bench_long_line)
search=$(find_exe bench_search)
damaged_blocks=$(find_exe bench_damaged_blocks)
startup_py="$src/bench/startup_bench.py"
[ -f "$startup_py" ] || startup_py=$(find "$src" -name startup_bench.py -not -path '*/build*' | head -n 1)

# A temporary home for everything, as the tests and scripts use.
work=$(mktemp -d /tmp/brivel-bench-home-XXXXXX)
trap 'rm -rf "$work"' EXIT
for sub in home config data runtime cache tmp; do mkdir -p "$work/$sub"; done
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/cache" TMPDIR="$work/tmp"
export QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu BRIVEL_NETWORK=0
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM INSIDE_XVFB

echo "Brivel benchmarks"
echo "build:  $build"
echo "source: $src ($(git -C "$src" rev-parse --short HEAD 2>/dev/null || echo '?'))"
echo "date:   $(date -u '+%Y-%m-%d %H:%M UTC'); $(nproc) cores; load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "network namespace of its own: $([ -n "${BRIVEL_BENCH_NETNS:-}" ] && echo yes || echo no); raw output in $logs"
echo

status=0
fail() { echo "  FAILED: $1 (see $2)"; status=1; }

# 1. Opening a test (Google Benchmark): medians of 5 repetitions.
echo "== 1. Opening a test (bench_test_file)"
if [ -z "$test_file" ]; then
  fail "bench_test_file not found in $build" "-"
elif timeout 900 "$test_file" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$logs/test_file.json" --benchmark_out_format=json >"$logs/test_file.txt" 2>&1; then
  python3 - "$logs/test_file.json" <<'EOF'
import json, sys
data = json.load(open(sys.argv[1]))
rows = {}
for b in data["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name, arg = b["run_name"].split("/")[:2]
    factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
    rows[(name, int(arg))] = (b["real_time"] * factor, b["cpu_time"] * factor)
names = [("BM_OpenTest", "open test"), ("BM_Floor_ReadAndDecodeOnce", "floor: read + one decode"),
         ("BM_Baseline_ReadAndDecodeLines", "old baseline: decode per line"),
         ("BM_ComposeTestFile", "compose test file"), ("BM_SaveTest", "save test")]
sizes = (100, 1000, 10000, 100000)
print(f"  {'median of 5, ms (wall)':34}" + "".join(f"{str(n) + ' q':>11}" for n in sizes))
for key, label in names:
    vals = [rows.get((key, n)) for n in sizes]
    if any(vals):
        print(f"  {label:34}" + "".join(f"{v[0]:11.3f}" if v else f"{'-':>11}" for v in vals))
for floor, label in (("BM_Floor_ReadAndDecodeOnce", "open / floor"), ("BM_Baseline_ReadAndDecodeLines", "open / old baseline")):
    if all((("BM_OpenTest", n) in rows and (floor, n) in rows) for n in sizes):
        print(f"  {label:34}" + "".join(f"{rows[('BM_OpenTest', n)][0] / rows[(floor, n)][0]:11.2f}" for n in sizes))
if all(("BM_OpenTest", n) in rows for n in sizes):
    print(f"  {'open, us per question':34}" + "".join(f"{rows[('BM_OpenTest', n)][0] * 1000 / n:11.3f}" for n in sizes))
EOF
else
  fail "bench_test_file exited $?" "$logs/test_file.txt"
fi
echo

# 2. The server recording rows.
echo "== 2. Server recording 1000 rows (bench_server_record)"
if [ -z "$server_record" ]; then
  fail "bench_server_record not found in $build" "-"
elif timeout 600 "$server_record" >"$logs/server_record.txt" 2>&1; then
  sed 's/^/  /' "$logs/server_record.txt"
else
  fail "bench_server_record exited $?" "$logs/server_record.txt"
fi
echo

# 3. Start-up, under Xvfb (the script starts xvfb-run itself).
echo "== 3. Start-up to the home page, and memory, beside minimal_web ($runs runs each)"
if [ -z "$startup_py" ]; then
  fail "startup_bench.py not found in $src" "-"
elif timeout 900 python3 "$startup_py" "$build" "$runs" >"$logs/startup.txt" 2>&1; then
  sed 's/^/  /' "$logs/startup.txt"
else
  fail "startup_bench.py exited $?" "$logs/startup.txt"
fi
echo

# 4. Click to page: drives the real program on the offscreen platform.
echo "== 4. Click to page (bench_click_to_page, $clicks clicks)"
if [ -z "$click_to_page" ]; then
  fail "bench_click_to_page not found in $build" "-"
elif timeout 900 "$click_to_page" "$clicks" >"$logs/click_to_page.txt" 2>"$logs/click_to_page.err"; then
  sed 's/^/  /' "$logs/click_to_page.txt"
else
  fail "bench_click_to_page exited $?" "$logs/click_to_page.err"
fi
echo

# Google Benchmark programs beside their yardstick (sections 5, 6 and 8 to 14): medians of 5
# repetitions.
# gb_run NAME EXE: runs the program into $logs/NAME.json (its output beside it); false,
# after saying why, when it is not there or fails.
gb_run() {
  local name=$1 exe=$2 rc
  if [ -z "$exe" ]; then
    fail "$name not found in $build" "-"
    return 1
  fi
  timeout 1800 "$exe" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$logs/$name.json" --benchmark_out_format=json >"$logs/$name.txt" 2>"$logs/$name.err"
  rc=$?
  [ "$rc" = 0 ] || { fail "$name exited $rc" "$logs/$name.err"; return 1; }
}
# gb_pair NAME EXE SUBJECT BASELINE
gb_pair() {
  gb_run "$1" "$2" || return
  python3 - "$logs/$1.json" "$3" "$4" <<'EOF'
import json, sys
data = json.load(open(sys.argv[1]))
subject, baseline = sys.argv[2], sys.argv[3]
rows = {}
for b in data["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name, arg = b["run_name"].split("/")[:2]
    factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
    rows[(name, int(arg))] = (b["real_time"] * factor, b.get("per_row"))
sizes = sorted({n for (_, n) in rows})
print(f"  {'median of 5, ms (wall)':34}" + "".join(f"{str(n) + ' rows':>14}" for n in sizes))
for key in (subject, baseline):
    print(f"  {key:34}" + "".join(f"{rows[(key, n)][0]:14.1f}" if (key, n) in rows else f"{'-':>14}" for n in sizes))
    print(f"  {'  per row, us':34}" + "".join(
        f"{rows[(key, n)][1] * 1e6:14.2f}" if rows.get((key, n), (0, None))[1] else f"{'-':>14}" for n in sizes))
print(f"  {'ratio':34}" + "".join(
    f"{rows[(subject, n)][0] / rows[(baseline, n)][0]:14.2f}" if (subject, n) in rows and (baseline, n) in rows else f"{'-':>14}"
    for n in sizes))
EOF
}
# gb_ratios NAME EXE: a program whose benchmarks time their subject and report the yardstick
# of the same iterations as the counters bare_ms and ratio.
gb_ratios() {
  gb_run "$1" "$2" || return
  python3 - "$logs/$1.json" <<'EOF'
import json, sys
data = json.load(open(sys.argv[1]))
print(f"  {'median of 5, ms (wall)':34}{'subject':>12}{'yardstick':>12}{'ratio':>10}{'per row, us':>14}")
for b in data["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
    per_row = f"{b['per_row'] * 1e6:14.2f}" if b.get("per_row") else f"{'-':>14}"
    print(f"  {b['run_name'].split('/manual_time')[0]:34}{b['real_time'] * factor:12.1f}{b.get('bare_ms', 0):12.1f}"
          f"{b.get('ratio', 0):10.2f}{per_row}")
EOF
}
echo "== 5. The results viewer beside a bare web view, in the same iterations (bench_results_viewer):"
echo "   results file to the table loaded; the last mark's click (at once, and 1.5 s after the check page) to the table loaded again"
QT_QPA_PLATFORM=offscreen gb_ratios results_viewer "$results_viewer"
echo
echo "== 6. Spreadsheet export of 10000 rows beside libxlsxwriter alone (bench_save_excel)"
gb_pair save_excel "$save_excel" BM_SaveExcel BM_Baseline_Libxlsxwriter
echo

# 7. Title lines of 2 MB beside a 20-character title: medians of 5 repetitions.
echo "== 7. Opening a test with 2 MB title lines beside a 20-character title, and its run's start (bench_title_open)"
if [ -z "$title_open" ]; then
  fail "bench_title_open not found in $build" "-"
elif QT_QPA_PLATFORM=offscreen timeout 1800 "$title_open" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$logs/title_open.json" --benchmark_out_format=json >"$logs/title_open.txt" 2>"$logs/title_open.err"; then
  python3 - "$logs/title_open.json" <<'EOF'
import json, sys
data = json.load(open(sys.argv[1]))
rows, turn = {}, None
for b in data["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    parts = b["run_name"].split("/")
    if len(parts) > 1 and parts[1].isdigit():
        factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
        rows[(parts[0], int(parts[1]))] = b["real_time"] * factor
    elif parts[0] == "BM_OpenTestInTurn":
        turn = b
sizes = sorted({n for (_, n) in rows})
print(f"  {'median of 5, ms (wall)':34}" + "".join(f"{str(n) + ' chars':>16}" for n in sizes) + f"{'ratio':>10}")
for key, label in (("BM_OpenTest", "open test"), ("BM_StartRun", "start of its run")):
    vals = [rows.get((key, n)) for n in sizes]
    ratio = f"{vals[-1] / vals[0]:10.2f}" if len(vals) > 1 and vals[0] and vals[-1] else f"{'-':>10}"
    print(f"  {label:34}" + "".join(f"{v:16.1f}" if v is not None else f"{'-':>16}" for v in vals) + ratio)
if turn and all(k in turn for k in ("short_ms", "long_ms", "ratio")):
    print(f"  {'open test, both in turn':34}{turn['short_ms']:16.1f}{turn['long_ms']:16.1f}{turn['ratio']:10.2f}")
EOF
else
  fail "bench_title_open exited $?" "$logs/title_open.err"
fi
echo

# 8 to 14. Google Benchmark programs whose benchmarks come as a subject and its yardstick:
# medians of 5 repetitions, on the offscreen platform.
# gb_versus NAME EXE LABEL=SUBJECT[:YARDSTICK]...  (benchmarks named without their options;
# a subject without a yardstick of its own is timed alone)
gb_versus() {
  local name=$1 exe=$2
  shift 2
  QT_QPA_PLATFORM=offscreen gb_run "$name" "$exe" || return
  python3 - "$logs/$name.json" "$@" <<'EOF' || fail "$name gave no result for some benchmark" "$logs/$name.txt"
import json, sys
data = json.load(open(sys.argv[1]))
rows = {}
for b in data["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    parts = b["run_name"].split("/")
    key = "/".join([parts[0]] + [p for p in parts[1:] if p.isdigit()])
    factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
    rows[key] = b["real_time"] * factor
print(f"  {'median of 5, ms (wall)':40}{'subject':>12}{'yardstick':>12}{'ratio':>10}")
missing = False
for pair in sys.argv[2:]:
    label, names = pair.split("=", 1)
    subject, _, yardstick = names.partition(":")
    absent = [n for n in (subject, yardstick) if n and n not in rows]
    if absent:
        print(f"  {label:40}  no result for {absent[0]}")
        missing = True
    elif yardstick:
        print(f"  {label:40}{rows[subject]:12.3f}{rows[yardstick]:12.3f}{rows[subject] / rows[yardstick]:10.2f}")
    else:
        print(f"  {label:40}{rows[subject]:12.3f}{'-':>12}{'-':>10}")
sys.exit(1 if missing else 0)
EOF
}
echo "== 8. The collection page's member check of 100 members beside reading their first six lines (bench_collection_members)"
gb_versus collection_members "$collection_members" "member check=BM_MemberCheck:BM_FirstSixLines"
echo
echo "== 9. The media picker listing 5000 files beside a plain listing of the folder (bench_media_picker)"
gb_versus media_picker "$media_picker" "picker listing=BM_PickerListing:BM_PlainListing"
echo
echo "== 10. The editor on 10000 questions beside the same controls filled by plain code (bench_editor)"
gb_versus editor "$editor" "next question=EditorNext:PlainNext" "delete question 1=EditorDeleteQuestion1:PlainDeleteQuestion1" \
  "type into a 5000-char question=EditorTypeIntoLongQuestion:PlainTypeIntoLongQuestion"
echo
echo "== 11. All 10000 questions edited in the fast-load window beside a bare text box and the import (bench_fast_load)"
gb_versus fast_load "$fast_load" "fast-load window and accept=EditAllQuestions:BareBoxImport"
echo
echo "== 12. 10 MB of text as one question beside the same spread over 10000 questions (bench_long_line)"
gb_versus long_line "$long_line" "open in the editor=OpenOneLongQuestion:OpenSpreadQuestions" \
  "paste into the fast-load window=PasteOneLongLine:PasteSpreadLines" \
  "save by File > Save=SaveOneLongQuestion:SaveSpreadQuestions" \
  "open a 10 MB choice answer, row chosen=OpenLongChoiceAnswer" "open a 10 MB typed answer, row chosen=OpenLongTypedAnswer"
echo
echo "== 13. The search dialog over 10000 questions beside a plain loop (bench_search)"
gb_versus search "$search" "a tenth of the questions hit=DialogSearch/0:PlainSearch/0" "no hit=DialogSearch/1:PlainSearch/1"
echo
echo "== 14. A class file of 1000 typed-answer blocks, every second damaged, beside it intact (bench_damaged_blocks)"
gb_versus damaged_blocks "$damaged_blocks" "read, every second block damaged=BM_ReadDamagedBlocks:BM_ReadIntactBlocks"
echo
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
