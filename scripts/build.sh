#!/usr/bin/env bash
# The checks' build: configures and builds into build/ (or $BUILD_DIR) with
# warnings as errors and the tests and benchmarks required; further CMake
# arguments override those.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/configure_build.sh
checks_build "${BUILD_DIR:-build}" "$@"
