#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# usage: fuzz.sh [SECONDS_PER_TARGET]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
CC=clang CXX=clang++ BUILD_DIR=build-fuzz scripts/build.sh \
  -DTOLMIRAN_FUZZERS=ON -DTOLMIRAN_TESTS=OFF -DTOLMIRAN_BENCHMARKS=OFF -DTOLMIRAN_SANITIZE=address,undefined
for target in fuzz_entry fuzz_read_date_text fuzz_format_date; do
  corpus=build-fuzz/corpus/$target
  log=build-fuzz/$target.log
  mkdir -p "$corpus"
  cp fuzz/seeds/$target/* "$corpus"/
  if ! build-fuzz/fuzz/$target -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
       -artifact_prefix=build-fuzz/$target- "$corpus" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$target found a failing input"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  cover=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1)
  echo "$target: $runs runs in $seconds s, $cover, no failure"
done
