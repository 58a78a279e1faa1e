#!/usr/bin/env bash
# Runs the benchmarks RUNS times (default 3) and prints, for each run, the
# targets as ratios measured side by side in that run and whether each
# holds; then each ratio's spread over the runs, and the core functions
# beside the C library's. Where ooRexx is installed (scripts/build_oorexx.sh), each
# run also times it: VESKIN loaded by `::requires 'TOLMIRAN' LIBRARY` beside
# no-op routines of ooRexx's typed kind (with VESKIN's signature) and
# classic kind and the module's classic entry, loaded the same way
# (bench/oorexx_calls.rex), and VESKIN and a registered no-op reached through
# RxFuncAdd (bench/calls.rexx, a tenth of the calls: each looks in ooRexx's
# rxapi daemon first). Then it counts the instructions of one call with the
# module's hardening and without, and measures the Release module's size.
#
# Once every run has passed, it writes its tables into docs/PERFORMANCE.md,
# each between the page's lines "<!-- bench.sh writes NAME -->" and
# "<!-- end of NAME -->"; the page's figures are only these.
# usage: bash scripts/bench.sh [RUNS] [REXX_ITERATIONS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
iterations=${2:-200000}
page=docs/PERFORMANCE.md
scripts/setup.sh bench
BUILD_DIR=build-bench scripts/build.sh -DTOLMIRAN_TESTS=OFF
out=build-bench/bench
source scripts/lib/configure_build.sh
source tests/rexx/interpreters.sh
oorexx=$( (interpreter oorexx 2>/dev/null && echo "${rexx_command[1]}") || true)
[[ -f "$out/libNOOPPACKAGE.so" ]] || oorexx=""
[[ -n "$oorexx" ]] || echo "ooRexx or its no-op package is not here: its rows are left out"
oorexx_run=(tests/rexx/hosts/oorexx.sh "$oorexx" "$PWD/build-bench:$PWD/$out")
sections=build-bench/page  # one file per table of the page
rm -rf "$sections"
mkdir -p "$sections"
all_ratios=$out/ratios.txt
: >"$all_ratios"

# Median CPU time in ns of one benchmark in a results file.
median() { awk -F, -v name="\"$2_median\"" '$1 == name { printf "%.1f", $4 }' "$1"; }
# The figure on a form's line of a REXX benchmark's output.
figure() { awk -v form="$2" '$1 == form { print $2 }' "$1"; }
version() { sed -n 's/^version //p' "$1"; }

# ratio LABEL OURS THEIRS TARGET KIND: KIND "faster" wants THEIRS/OURS >=
# TARGET; "at most" wants OURS/THEIRS <= TARGET; "below" wants OURS/THEIRS < 1;
# "beside" shows OURS/THEIRS for comparison, with no target.
# Prints the run's table row and keeps the ratio for the spread.
ratio() {
  awk -v label="$1" -v a="$2" -v b="$3" -v target="$4" -v kind="$5" -v run="$run" 'BEGIN {
    if (a == "" || b == "") { print "FAIL: no figure for " label > "/dev/stderr"; exit 1 }
    if (kind == "faster") { r = b / a; ok = r >= target; want = ">= " target "x" }
    else if (kind == "at most") { r = a / b; ok = r <= target; want = "<= " target "x" }
    else if (kind == "beside") { r = a / b; want = "-" }
    else { r = a / b; ok = r < 1; want = "< 1x" }
    held = kind == "beside" ? "-" : ok ? "yes" : "no"
    printf "| %s | %.1f | %.1f | %.2fx | %s | %s |\n", label, a, b, r, want, held
    printf "%s\t%s\t%.2f\t%s\t%s\n", run, label, r, held, want >> "'"$all_ratios"'"
  }'
}

for run in $(seq 1 "$runs"); do
  csv=$out/results_$run.csv
  "$out/tolmiran_bench" --benchmark_format=csv --benchmark_repetitions=12 \
    --benchmark_enable_random_interleaving=true --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true 2>/dev/null >"$csv"
  rexx=$out/rexx_$run.txt
  LD_LIBRARY_PATH="$PWD/build-bench:$PWD/$out" regina "$PWD/bench/calls.rexx" "$iterations" >"$rexx"
  ns() { figure "$rexx" "$1"; }
  table=$sections/run_$run.md
  {
    echo "| Ours against theirs | ours ns | theirs ns | ratio | target | holds |"
    echo "|---|---:|---:|---:|---|---|"
    ratio "regina: VESKIN() / NOOP()" "$(ns veskin0)" "$(ns noop0)" 1.15 "at most"
    ratio "regina: VESKIN('12/25/95') / NOOP(1 arg)" "$(ns veskin1)" "$(ns noop1)" 1.3 "at most"
    ratio "regina: VESKIN('12/25/95', '%d %B %Y') / NOOP(2 args)" "$(ns veskin2)" "$(ns noop2)" 1.45 "at most"
    ratio "regina: VESKIN('12/25/95') / DATE('B', '19951225', 'S')" "$(ns veskin1)" "$(ns date)" 1 below
    if [[ -n "$oorexx" ]]; then
      package=$out/oorexx_package_$run.txt registered=$out/oorexx_registered_$run.txt
      "${oorexx_run[@]}" "$PWD/bench/oorexx_calls.rex" "$iterations" >"$package"
      "${oorexx_run[@]}" "$PWD/bench/calls.rexx" $((iterations / 10)) >"$registered"
      pk() { figure "$package" "$1"; }
      rg() { figure "$registered" "$1"; }
      ratio "oorexx ::requires: VESKIN() / typed no-op" "$(pk veskin0)" "$(pk typed0)" 1.3 "at most"
      ratio "oorexx ::requires: VESKIN('12/25/95') / typed no-op" "$(pk veskin1)" "$(pk typed1)" 1.3 "at most"
      ratio "oorexx ::requires: VESKIN(.., '%d %B %Y') / typed no-op" "$(pk veskin2)" "$(pk typed2)" 1.3 "at most"
      ratio "oorexx ::requires: VESKIN(.., '%d %B %Y', 'x') / typed no-op" "$(pk veskin3)" "$(pk typed3)" 1.3 "at most"
      ratio "oorexx classic entry: VESKIN() / typed no-op" "$(pk veskinc0)" "$(pk typed0)" - beside
      ratio "oorexx classic entry: VESKIN('12/25/95') / typed no-op" "$(pk veskinc1)" "$(pk typed1)" - beside
      ratio "oorexx classic entry: VESKIN(.., '%d %B %Y') / typed no-op" "$(pk veskinc2)" "$(pk typed2)" - beside
      ratio "oorexx classic entry: VESKIN(.., '%d %B %Y', 'x') / typed no-op" "$(pk veskinc3)" "$(pk typed3)" - beside
      ratio "oorexx ::requires: VESKIN('12/25/95') / DATE(...)" "$(pk veskin1)" "$(pk date)" 1 below
      ratio "oorexx: VESKIN('12/25/95') by ::requires vs by RxFuncAdd" "$(pk veskin1)" "$(rg veskin1)" 4 faster
      {
        echo "| Arguments | ::requires: typed no-op | VESKIN, typed | VESKIN, classic entry | classic no-op | RxFuncAdd: no-op | VESKIN |"
        echo "|---|---:|---:|---:|---:|---:|---:|"
        arity=0
        for form in "()" "('12/25/95')" "('12/25/95', '%d %B %Y')" "('12/25/95', '%d %B %Y', 'x')"; do
          # bench/calls.rexx, the RxFuncAdd program, has no form with a third argument.
          echo "| $form | $(pk typed$arity) | $(pk veskin$arity) | $(pk veskinc$arity) | $(pk classic$arity) |" \
               "$(rg noop$arity) | $(rg veskin$arity) |"
          arity=$((arity + 1))
        done
        echo "| built-in DATE('B', '19951225', 'S') | | $(pk date) | | | | $(rg date) |"
      } >"$sections/oorexx.md"
    fi
    ratio "direct: VESKIN() vs time+localtime_r" \
      "$(median "$csv" BM_VESKIN/no_argument)" "$(median "$csv" BM_libc_call_no_argument)" 4 faster
    ratio "direct: VESKIN('12/25/95') vs strptime+mktime" \
      "$(median "$csv" BM_VESKIN/date_text)" "$(median "$csv" BM_strptime_mktime/mdy)" 4 faster
    ratio "direct: VESKIN('12/25/95', '%d %B %Y') vs +localtime_r+strftime" \
      "$(median "$csv" BM_VESKIN/formatted)" "$(median "$csv" BM_libc_call_formatted)" 4 faster
  } >"$table"
  echo "== Run $run of $runs (ns per call)"
  cat "$table"
  [[ ! -f "$sections/oorexx.md" ]] || { echo; echo "ooRexx, ns per call"; cat "$sections/oorexx.md"; }
  echo
done
cp "$sections/run_$runs.md" "$sections/last_run.md"
[[ -n "$oorexx" ]] || echo "ooRexx 5.3.0 was not installed where these runs were made." >"$sections/oorexx.md"

echo "== Spread over $runs runs"
awk -F'\t' -v runs="$runs" '{
    if (!($2 in lo)) { order[++n] = $2; lo[$2] = hi[$2] = $3; want[$2] = $5 }
    if ($3 < lo[$2]) lo[$2] = $3
    if ($3 > hi[$2]) hi[$2] = $3
    held[$2] += $4 == "yes"
    if ($4 == "-") beside[$2] = 1
  } END {
    print "| Ratio | target | lowest | highest | held |"
    print "|---|---|---:|---:|---:|"
    for (i = 1; i <= n; i++) {
      k = order[i]
      if (k in beside) printf "| %s | %s | %.2fx | %.2fx | - |\n", k, want[k], lo[k], hi[k]
      else printf "| %s | %s | %.2fx | %.2fx | %d of %d |\n", k, want[k], lo[k], hi[k], held[k], runs
    }
  }' "$all_ratios" | tee "$sections/spread.md"

echo
echo "== Core functions beside the C library (run $runs)"
core() {
  awk -v o="$1" -v t="$2" -v a="$(median "$csv" "$3")" -v b="$(median "$csv" "$4")" \
    'BEGIN { printf "| %s | %.1f | %s | %.1f | %.2fx faster |\n", o, a, t, b, b / a }'
}
{
  echo "| Ours | ns | The C library | ns | Ours is |"
  echo "|---|---:|---|---:|---:|"
  core local_from_seconds localtime_r BM_local_from_seconds BM_localtime_r
  core seconds_from_local mktime BM_seconds_from_local BM_mktime
  core 'read_date_text("12/25/95")' strptime+mktime BM_read_date_text/mdy BM_strptime_mktime/mdy
  core 'read_date_text("1995/12/25")' strptime+mktime BM_read_date_text/ymd BM_strptime_mktime/ymd
  core 'format_date("%A, %B %d, %Y")' strftime BM_format_date/long_date BM_strftime/long_date
  core 'format_date("%x %X %Z")' strftime BM_format_date/date_time_zone BM_strftime/date_time_zone
} | tee "$sections/core.md"

# Instructions of one call, counted by valgrind (they do not move with the
# machine's load), in the module as built and in one built without the
# hardening flags; each flag is left out where the build's own flags name it.
echo
echo "== Instructions a call, with the hardening and without"
unhardened=build-bench/unhardened
configure_and_build "$unhardened" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLMIRAN_TESTS=OFF \
  -DTOLMIRAN_BENCHMARKS=ON -DTOLMIRAN_WERROR=ON \
  "-DCMAKE_CXX_FLAGS=-fno-stack-protector -U_FORTIFY_SOURCE -fcf-protection=none" --target veskin_calls
calls=100000
instructions() {  # instructions BUILD [ARGUMENT...]: per call of VESKIN
  local build=$1 counts=$out/callgrind.out
  shift
  valgrind --tool=callgrind --toggle-collect=VESKIN --callgrind-out-file="$counts" \
    "$build/bench/veskin_calls" "$calls" "$@" >/dev/null 2>"$counts.log" ||
    { cat "$counts.log" >&2; echo "FAIL: valgrind could not count $build's calls" >&2; return 1; }
  awk -v calls="$calls" '$1 == "totals:" { printf "%d", $2 / calls + 0.5; found = 1 }
    END { exit !found }' "$counts"
}
hardening_row() {  # hardening_row LABEL BUILD [BASELINE COUNTS...]
  local label=$1 build=$2 row count k=0
  shift 2
  local baseline=("$@") counted=()
  row="| $label"
  for form in "" "12/25/95" "12/25/95|%d %B %Y"; do
    IFS='|' read -r -a arguments <<<"$form"
    count=$(instructions "$build" "${arguments[@]}")
    counted+=("$count")
    if (( ${#baseline[@]} > 0 )); then
      row+=" | $count ($(awk -v a="$count" -v b="${baseline[k]}" 'BEGIN { printf "%+.1f%%", (a - b) * 100 / b }'))"
    else
      row+=" | $count"
    fi
    k=$((k + 1))
  done
  echo "$row | $(size "$build/libTOLMIRAN.so" | awk 'NR == 2 { print $1 }') |"
  printf '%s\n' "${counted[@]}" >"$out/counted.txt"
}
{
  echo "| Module | VESKIN() | VESKIN('12/25/95') | VESKIN('12/25/95', '%d %B %Y') | text, bytes |"
  echo "|---|---:|---:|---:|---:|"
  hardening_row "without the three compile flags" "$unhardened"
  mapfile -t plain_counts <"$out/counted.txt"
  hardening_row "as built" build-bench "${plain_counts[@]}"
} | tee "$sections/hardening.md"

echo
echo "== The module's size, built as a user builds it (Release)"
release=build-bench/release
configure_and_build "$release" -DCMAKE_BUILD_TYPE=Release -DTOLMIRAN_TESTS=OFF \
  -DTOLMIRAN_BENCHMARKS=OFF --target TOLMIRAN
module=$release/libTOLMIRAN.so
strip -o "$release/stripped.so" "$module"
{
  echo "| Build | text, bytes | data, bytes | file, bytes | file stripped, bytes |"
  echo "|---|---:|---:|---:|---:|"
  size "$module" | awk -v file="$(stat -c %s "$module")" -v stripped="$(stat -c %s "$release/stripped.so")" \
    'NR == 2 { printf "| Release (-O3) | %d | %d | %d | %d |\n", $1, $2 + $3, file, stripped }'
} | tee "$sections/size.md"

# What the figures were measured on.
value() { sed -n "s/^$2 *//p" "$1" | head -n 1; }
{
  echo "| What | Here |"
  echo "|---|---|"
  echo "| Date | $(date -u +%Y-%m-%d) |"
  virtual=$(grep -qw hypervisor /proc/cpuinfo && echo ", virtual" || true)
  echo "| Processor | $(value /proc/cpuinfo 'model name[[:space:]]*:'), $(nproc) cores$virtual |"
  echo "| System | $(. /etc/os-release && echo "$PRETTY_NAME"), Linux $(uname -r), glibc $(getconf GNU_LIBC_VERSION | cut -d' ' -f2) |"
  compiler=(build-bench/CMakeFiles/*/CMakeCXXCompiler.cmake)
  echo "| Compiler | $(value "${compiler[0]}" 'set(CMAKE_CXX_COMPILER_ID' | tr -d '")')" \
       "$(value "${compiler[0]}" 'set(CMAKE_CXX_COMPILER_VERSION' | tr -d '")'), RelWithDebInfo (-O2) |"
  echo "| Regina | $(version "$out/rexx_1.txt") |"
  if [[ -n "$oorexx" ]]; then
    echo "| ooRexx | $(version "$out/oorexx_package_1.txt") |"
  else
    echo "| ooRexx | not installed |"
  fi
  echo "| Runs | $runs |"
  echo "| Calls a round | $(figure "$out/rexx_1.txt" iterations) (regina, ooRexx ::requires)${oorexx:+, $(figure "$out/oorexx_registered_1.txt" iterations) (ooRexx RxFuncAdd)}, best of $(figure "$out/rexx_1.txt" rounds) rounds |"
  echo "| Instructions counted over | $calls calls a form |"
} >"$sections/machine.md"

# Each table replaces what stands between its marks on the page; a mark
# missing, or a table without marks, stops the script before the page is
# touched.
for file in "$sections"/*.md; do
  name=$(basename "$file" .md)
  [[ "$name" == run_* ]] && continue
  if ! grep -qx "<!-- bench.sh writes $name -->" "$page" || ! grep -qx "<!-- end of $name -->" "$page"; then
    echo "FAIL: $page has no marked place for the table $name" >&2
    exit 1
  fi
done
for name in $(sed -n 's/^<!-- bench.sh writes \(.*\) -->$/\1/p' "$page"); do
  [[ -f "$sections/$name.md" ]] || { echo "FAIL: $page marks a table $name that nothing writes" >&2; exit 1; }
done
awk -v dir="$sections" '
  /^<!-- bench.sh writes .* -->$/ {
    print; name = $4; file = dir "/" name ".md"
    while ((getline line < file) > 0) print line
    close(file); skipping = 1; next
  }
  skipping && $0 == "<!-- end of " name " -->" { skipping = 0 }
  !skipping { print }
' "$page" >"$sections/page.tmp"
mv "$sections/page.tmp" "$page"
echo
echo "$page: tables written"
