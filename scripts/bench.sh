#!/usr/bin/env bash
# Runs the benchmarks and prints each of ours beside the C library's, as
# ratios measured in the same run, then the per-call costs through regina.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DTOLMIRAN_BENCHMARKS=ON >/dev/null
csv=build/bench/results.csv
build/bench/tolmiran_bench --benchmark_format=csv --benchmark_repetitions=12 \
  --benchmark_enable_random_interleaving=true --benchmark_min_time=0.2 \
  --benchmark_report_aggregates_only=true 2>/dev/null >"$csv"

# Median CPU time in ns of one benchmark.
median() { awk -F, -v name="\"$1_median\"" '$1 == name { printf "%.1f", $4 }' "$csv"; }
compare() {  # compare OURS THEIRS TARGET
  local ours theirs
  ours=$(median "$1")
  theirs=$(median "$2")
  awk -v a="$ours" -v b="$theirs" -v o="$1" -v t="$2" -v target="$3" \
    'BEGIN { r = b / a; printf "%-34s %8.1f ns   %-34s %8.1f ns   %5.2fx faster (target %sx)\n", o, a, t, b, r, target }'
}
echo "== C++ benchmarks (median of 12, interleaved)"
compare BM_local_from_seconds BM_localtime_r 5
compare BM_seconds_from_local BM_mktime 10
compare BM_read_date_text/mdy BM_strptime_mktime/mdy 5
compare BM_read_date_text/ymd BM_strptime_mktime/ymd 5
compare BM_format_date/long_date BM_strftime/long_date 2
compare BM_format_date/date_time_zone BM_strftime/date_time_zone 2
for form in no_argument date_text formatted; do
  printf '%-34s %8s ns\n' "BM_VESKIN/$form" "$(median BM_VESKIN/$form)"
done
echo
echo "== Through regina"
LD_LIBRARY_PATH="$PWD/build:$PWD/build/bench" regina "$PWD/bench/calls.rexx" "${1:-300000}"
