#!/usr/bin/env bash
# Runs a REXX program under regina with the built module on the loader's path.
# usage: run.sh MODULE_DIR PROGRAM [ARGS...]
set -euo pipefail
module_dir=$1
shift
export LD_LIBRARY_PATH="$module_dir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
exec regina "$@"
