#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# usage: fuzz.sh [SECONDS_PER_TARGET]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
CC=clang CXX=clang++ BUILD_DIR=build-fuzz scripts/build.sh \
  -DTOLMIRAN_FUZZERS=ON -DTOLMIRAN_TESTS=OFF -DTOLMIRAN_BENCHMARKS=OFF -DTOLMIRAN_SANITIZE=address,undefined
# The formatter's directives, from the code's one list, as one more seed.
letters=$(sed -n 's/.*directive_letters\[\] = "\(.*\)";.*/\1/p' src/format/format_date.h)
[[ -n "$letters" ]] || { echo "FAIL: no directive_letters list in src/format/format_date.h" >&2; exit 1; }
# The targets, as fuzz/CMakeLists.txt names them.
mapfile -t targets <build-fuzz/fuzz/targets.txt
(( ${#targets[@]} > 0 )) || { echo "FAIL: build-fuzz/fuzz/targets.txt names no fuzz target" >&2; exit 1; }
# fuzz_target TARGET: runs it on its corpus for the time given, then says
# how many inputs it ran; fails on a failing input or on none run.
fuzz_target() {
  local target=$1 corpus=build-fuzz/corpus/$1 log=build-fuzz/$1.log runs cover
  mkdir -p "$corpus"
  cp fuzz/seeds/$target/* "$corpus"/
  if [[ "$target" == fuzz_format_date ]]; then
    # A time in 1995, a capacity of 299, then "%a%A...".
    { printf '\xd0\x2f\x9e\x30\xff\x2c'; printf '%s' "$letters" | sed 's/./%&/g'; } \
      >"$corpus/directives"
  fi
  if ! build-fuzz/fuzz/$target -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
       -artifact_prefix=build-fuzz/$target- "$corpus" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "FAIL: $target found a failing input" >&2
    return 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  # A target that ran no input checked nothing.
  [[ $runs =~ ^[1-9][0-9]*$ ]] ||
    { echo "FAIL: $target ran no input (runs: '$runs', $log)" >&2; return 1; }
  cover=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1)
  echo "$target: $runs runs in $seconds s, $cover, no failure" >"build-fuzz/$target.result"
}
# The targets run as many at a time as the cores this may use (nproc)
# less one, which the test command's Windows check beside this takes, and
# at least one: one after another on two cores, all at once on four or more.
# Measured on five cores, the three took 64 s one after another and 22 s
# at once, each running as many inputs either way. Each is waited for by
# its pid; a failure ends the others.
source scripts/lib/jobs.sh
trap jobs_stop EXIT
at_once=$(( $(nproc) > 1 ? $(nproc) - 1 : 1 ))
for target in "${targets[@]}"; do
  rm -f "build-fuzz/$target.result"
  job_wait $(( at_once - 1 ))
  job_start fuzz_target "$target"
done
job_wait
for target in "${targets[@]}"; do cat "build-fuzz/$target.result"; done
