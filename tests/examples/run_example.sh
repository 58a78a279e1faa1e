#!/usr/bin/env bash
# Runs an example program with the clock fixed at 2026-12-16 15:00 UTC and
# compares its output and exit status with the expected ones.
# usage: run_example.sh MODULE_DIR EXPECTED_FILE STATUS PROGRAM [ARGS...]
# MODULE_DIR "none" runs the program where the module cannot be found; the
# test is skipped (77) when the loader finds an installed one anyway.
set -euo pipefail
module_dir=$1
expected=$2
expected_status=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
if [ "$module_dir" = none ]; then
  if ldconfig -p | grep -q 'libTOLMIRAN\.so'; then
    echo "skipped: an installed libTOLMIRAN.so is on the loader's path"
    exit 77
  fi
  module_dir=-
fi
status=0
actual=$(FAKETIME_FMT=%s faketime -f "@1797433200" "$here/../rexx/run.sh" "$module_dir" "$@") ||
  status=$?
if [ "$actual" != "$(cat "$expected")" ] || [ "$status" != "$expected_status" ]; then
  echo "output of $* (exit status $status, expected $expected_status):"
  diff <(echo "$actual") "$expected" || true
  exit 1
fi
echo "$(basename "$expected"): as expected, exit status $status"
