#!/usr/bin/env bash
# Runs an example program and compares its output and exit status with the
# expected ones. A program given no arguments works on today, so it runs
# with the clock fixed at 2026-12-16 15:00 UTC; one given its dates runs at
# the true clock (where the clock cannot be moved, as under 32-bit Wine, it
# still runs).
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
clock=(env)
[ "$#" -gt 1 ] || clock=("$here/../rexx/at_clock.sh" 1797433200)
actual=$("${clock[@]}" "$here/../rexx/rexx.sh" "$module_dir" "$@") || status=$?
if [ "$status" = 77 ]; then  # the interpreter could not run here
  echo "$actual"
  exit 77
fi
if [ "$actual" != "$(cat "$expected")" ] || [ "$status" != "$expected_status" ]; then
  echo "output of $* (exit status $status, expected $expected_status):"
  diff <(echo "$actual") "$expected" || true
  exit 1
fi
echo "$(basename "$expected"): as expected, exit status $status"
