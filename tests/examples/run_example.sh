#!/usr/bin/env bash
# Runs an example program with the clock fixed at 2026-12-16 15:00 UTC and
# compares its output with the expected one.
# usage: run_example.sh MODULE_DIR EXPECTED_FILE PROGRAM [ARGS...]
set -euo pipefail
module_dir=$1
expected=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
actual=$(FAKETIME_FMT=%s faketime -f "@1797433200" "$here/../rexx/run.sh" "$module_dir" "$@")
if [ "$actual" != "$(cat "$expected")" ]; then
  echo "output of $*:"
  diff <(echo "$actual") "$expected" || true
  exit 1
fi
echo "$(basename "$expected"): as expected"
