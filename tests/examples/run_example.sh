#!/usr/bin/env bash
# Runs an example program in examples/ and compares its output and exit
# status with the expected ones. CLOCK is the UTC second the clock stands
# at, or "now" for the true clock (where the clock cannot be moved, as under
# 32-bit Wine, only those run). PROGRAM is a path from examples/.
# usage: run_example.sh MODULE_DIR EXPECTED_FILE STATUS CLOCK PROGRAM [ARGS...]
# MODULE_DIR "none" runs the program where the module cannot be found; the
# test is skipped (77) when the loader finds an installed one anyway.
set -euo pipefail
module_dir=$1
expected=$2
expected_status=$3
at=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../../examples"
if [ "$module_dir" = none ]; then
  if ldconfig -p | grep -q 'libTOLMIRAN\.so'; then
    echo "skipped: an installed libTOLMIRAN.so is on the loader's path"
    exit 77
  fi
  module_dir=-
fi
status=0
clock=(env)
[ "$at" = now ] || clock=("$here/../rexx/at_clock.sh" "$at")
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
