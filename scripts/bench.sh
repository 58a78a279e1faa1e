#!/usr/bin/env bash
# Runs the benchmarks RUNS times (default 3) and prints, for each run, the
# targets as ratios measured side by side in that run and whether each
# holds; then each ratio's spread over the runs, and the core functions
# beside the C library's. Where ooRexx is installed (scripts/build_oorexx.sh), each
# run also times it: VESKIN loaded by `::requires 'TOLMIRAN' LIBRARY` beside
# no-op routines of ooRexx's typed and classic kinds loaded the same way
# (bench/oorexx_calls.rex), and VESKIN and a registered no-op reached through
# RxFuncAdd (bench/calls.rexx, a tenth of the calls: each looks in ooRexx's
# rxapi daemon first).
# usage: bash scripts/bench.sh [RUNS] [REXX_ITERATIONS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
iterations=${2:-200000}
scripts/setup.sh bench
BUILD_DIR=build-bench scripts/build.sh -DTOLMIRAN_TESTS=OFF
out=build-bench/bench
source tests/rexx/interpreters.sh
oorexx=$( (interpreter oorexx 2>/dev/null && echo "${rexx_command[1]}") || true)
[[ -f "$out/libNOOPPACKAGE.so" ]] || oorexx=""
[[ -n "$oorexx" ]] || echo "ooRexx or its no-op package is not here: its rows are left out"
oorexx_run=(tests/rexx/hosts/oorexx.sh "$oorexx" "$PWD/build-bench:$PWD/$out")
all_ratios=$out/ratios.txt
: >"$all_ratios"

# Median CPU time in ns of one benchmark in a results file.
median() { awk -F, -v name="\"$2_median\"" '$1 == name { printf "%.1f", $4 }' "$1"; }

# ratio LABEL OURS THEIRS TARGET KIND: KIND "faster" wants THEIRS/OURS >=
# TARGET; "at most" wants OURS/THEIRS <= TARGET; "below" wants OURS/THEIRS < 1.
ratio() {
  awk -v label="$1" -v a="$2" -v b="$3" -v target="$4" -v kind="$5" -v run="$run" 'BEGIN {
    if (kind == "faster") { r = b / a; ok = r >= target; want = ">= " target "x" }
    else if (kind == "at most") { r = a / b; ok = r <= target; want = "<= " target "x" }
    else { r = a / b; ok = r < 1; want = "< 1x" }
    printf "| %-48s | %7.1f | %7.1f | %5.2fx | %-8s | %-4s |\n", label, a, b, r, want, ok ? "yes" : "NO"
    printf "%s\t%s\t%.2f\t%s\n", run, label, r, ok ? "yes" : "NO" >> "'"$all_ratios"'"
  }'
}

for run in $(seq 1 "$runs"); do
  csv=$out/results_$run.csv
  "$out/tolmiran_bench" --benchmark_format=csv --benchmark_repetitions=12 \
    --benchmark_enable_random_interleaving=true --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true 2>/dev/null >"$csv"
  rexx=$out/rexx_$run.txt
  LD_LIBRARY_PATH="$PWD/build-bench:$PWD/$out" regina "$PWD/bench/calls.rexx" "$iterations" >"$rexx"
  ns() { awk -v form="$1" '$1 == form { print $2 }' "$rexx"; }

  echo "== Run $run of $runs"
  echo "| Ours against theirs                              |  ours ns | theirs ns | ratio | target   | holds |"
  echo "|---|---:|---:|---:|---|---|"
  ratio "regina: VESKIN() / NOOP()" "$(ns veskin0)" "$(ns noop0)" 1.15 "at most"
  ratio "regina: VESKIN('12/25/95') / NOOP(1 arg)" "$(ns veskin1)" "$(ns noop1)" 1.3 "at most"
  ratio "regina: VESKIN('12/25/95', '%d %B %Y') / NOOP(2 args)" "$(ns veskin2)" "$(ns noop2)" 1.45 "at most"
  ratio "regina: VESKIN('12/25/95') / DATE('B', '19951225', 'S')" "$(ns veskin1)" "$(ns date)" 1 below
  if [[ -n "$oorexx" ]]; then
    package=$out/oorexx_package_$run.txt registered=$out/oorexx_registered_$run.txt
    "${oorexx_run[@]}" "$PWD/bench/oorexx_calls.rex" "$iterations" >"$package"
    "${oorexx_run[@]}" "$PWD/bench/calls.rexx" $((iterations / 10)) >"$registered"
    pk() { awk -v form="$1" '$1 == form { print $2 }' "$package"; }
    rg() { awk -v form="$1" '$1 == form { print $2 }' "$registered"; }
    ratio "oorexx ::requires: VESKIN() / typed no-op" "$(pk veskin0)" "$(pk typed0)" 1.3 "at most"
    ratio "oorexx ::requires: VESKIN('12/25/95') / typed no-op" "$(pk veskin1)" "$(pk typed1)" 1.3 "at most"
    ratio "oorexx ::requires: VESKIN(.., '%d %B %Y') / typed no-op" "$(pk veskin2)" "$(pk typed2)" 1.3 "at most"
    ratio "oorexx ::requires: VESKIN() / classic no-op" "$(pk veskin0)" "$(pk classic0)" 1.3 "at most"
    ratio "oorexx ::requires: VESKIN('12/25/95') / classic no-op" "$(pk veskin1)" "$(pk classic1)" 1.3 "at most"
    ratio "oorexx ::requires: VESKIN(.., '%d %B %Y') / classic no-op" "$(pk veskin2)" "$(pk classic2)" 1.3 "at most"
    ratio "oorexx ::requires: VESKIN('12/25/95') / DATE(...)" "$(pk veskin1)" "$(pk date)" 1 below
    ratio "oorexx: RxFuncAdd'ed VESKIN('12/25/95') vs ::requires" "$(pk veskin1)" "$(rg veskin1)" 4 faster
    echo
    echo "ooRexx, ns per call (::requires: $package; RxFuncAdd: $registered)"
    echo "| Form | typed no-op | classic no-op | VESKIN | RxFuncAdd'ed no-op | RxFuncAdd'ed VESKIN |"
    echo "|---|---:|---:|---:|---:|---:|"
    for arity in 0 1 2; do
      echo "| $arity argument(s) | $(pk typed$arity) | $(pk classic$arity) | $(pk veskin$arity) |" \
           "$(rg noop$arity) | $(rg veskin$arity) |"
    done
    echo "| DATE('B', '19951225', 'S') | $(pk date) (in the ::requires program) | | | $(rg date) (in the RxFuncAdd program) | |"
  fi
  ratio "direct: VESKIN() vs time+localtime_r" \
    "$(median "$csv" BM_VESKIN/no_argument)" "$(median "$csv" BM_libc_call_no_argument)" 4 faster
  ratio "direct: VESKIN('12/25/95') vs strptime+mktime" \
    "$(median "$csv" BM_VESKIN/date_text)" "$(median "$csv" BM_strptime_mktime/mdy)" 4 faster
  ratio "direct: VESKIN('12/25/95', '%d %B %Y') vs +localtime_r+strftime" \
    "$(median "$csv" BM_VESKIN/formatted)" "$(median "$csv" BM_libc_call_formatted)" 4 faster
  echo
done

echo "== Spread over $runs runs"
awk -F'\t' '{
    if (!($2 in lo)) { order[++n] = $2; lo[$2] = hi[$2] = $3 }
    if ($3 < lo[$2]) lo[$2] = $3
    if ($3 > hi[$2]) hi[$2] = $3
    held[$2] += $4 == "yes"; count[$2]++
  } END {
    for (i = 1; i <= n; i++) {
      k = order[i]
      printf "%-66s %5.2fx .. %5.2fx   held in %d of %d\n", k, lo[k], hi[k], held[k], count[k]
    }
  }' "$all_ratios"

echo
echo "== Core functions beside the C library (run $runs)"
core() {
  awk -v o="$1" -v t="$2" -v a="$(median "$csv" "$1")" -v b="$(median "$csv" "$2")" \
    'BEGIN { printf "%-32s %7.1f ns   %-28s %7.1f ns   %5.2fx faster\n", o, a, t, b, b / a }'
}
core BM_local_from_seconds BM_localtime_r
core BM_seconds_from_local BM_mktime
core BM_read_date_text/mdy BM_strptime_mktime/mdy
core BM_read_date_text/ymd BM_strptime_mktime/ymd
core BM_format_date/long_date BM_strftime/long_date
core BM_format_date/date_time_zone BM_strftime/date_time_zone
