#!/usr/bin/env bash
# The checks' build: configures and builds into build/ (or $BUILD_DIR) with
# warnings as errors and the tests and benchmarks required.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLMIRAN_WERROR=ON \
  -DTOLMIRAN_TESTS=ON -DTOLMIRAN_BENCHMARKS=ON "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
