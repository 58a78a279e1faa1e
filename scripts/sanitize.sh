#!/usr/bin/env bash
# Builds the library and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, and with ThreadSanitizer, and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/test_runner.sh
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=abort_on_error=0

# The benchmarks run in no sanitizer build: they are not built there.
BUILD_DIR=build-asan scripts/build.sh -DTOLMIRAN_SANITIZE=address,undefined \
  -DTOLMIRAN_BENCHMARKS=OFF
run_ctest "AddressSanitizer and UndefinedBehaviorSanitizer" build-asan build-asan/tests.log own

# The oracle's C-library calls take the C library's lock; the concurrency
# test is the one that matters under ThreadSanitizer.
BUILD_DIR=build-tsan scripts/build.sh -DTOLMIRAN_SANITIZE=thread -DTOLMIRAN_BENCHMARKS=OFF \
  --target concurrency_tests
run_ctest ThreadSanitizer build-tsan build-tsan/tests.log names:concurrency
