#!/usr/bin/env bash
# Sets up what running needs, builds the module and runs an example REXX
# program that calls VESKIN.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
source scripts/lib/configure_build.sh
configure_and_build build-run -DCMAKE_BUILD_TYPE=Release -DTOLMIRAN_TESTS=OFF \
  -DTOLMIRAN_BENCHMARKS=OFF --target TOLMIRAN
LD_LIBRARY_PATH="$PWD/build-run" regina "$PWD/examples/today.rexx"
