#!/usr/bin/env bash
# Sets up, builds the module and runs an example REXX program that calls VESKIN.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
LD_LIBRARY_PATH="$PWD/build" regina "$PWD/examples/today.rexx"
