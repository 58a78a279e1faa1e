#!/usr/bin/env bash
# Runs an example program in examples/ and compares its output and exit
# status with the expected ones. CLOCK is the UTC second the clock stands
# at, or "now" for the true clock (where the clock cannot be moved, as under
# 32-bit Wine, only those run). PROGRAM is a path from examples/.
# usage: run_example.sh MODULE_DIR EXPECTED_FILE STATUS CLOCK PROGRAM [ARGS...]
# MODULE_DIR "none" runs the program where the module cannot be found; the
# test is skipped (77) when the interpreter finds an installed one anyway.
# An argument fifo:NAME is a FIFO made for the run, NAME in a folder of its
# own, which the output shows without its folder. A writer that offers one
# date waits on it and is ended after the run: a program that opened the
# FIFO would read that date and end, never wait for ever.
set -euo pipefail
module_dir=$1
expected=$2
expected_status=$3
at=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../../examples"
if [[ $module_dir == none ]]; then
  # The run means something only where the interpreter finds no installed
  # module: ask the interpreter itself, whose loader (Wine's DLL search, a
  # foreign CPU's or musl's) is not the one ldconfig speaks for.
  if [[ $("$here/../rexx/rexx.sh" - "$here/../rexx/finds_module.rexx" 2>/dev/null) == found ]]; then
    echo "skipped: ${TOLMIRAN_INTERPRETER:-regina} finds an installed module"
    exit 77
  fi
  module_dir=-
fi
work=
writer=""
end_run() {
  if [[ -n $writer ]]; then
    kill "$writer" 2>/dev/null || true
    wait "$writer" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap end_run EXIT
work=$(mktemp -d)
arguments=()
for argument in "$@"; do
  case "$argument" in
    fifo:* | /dev/*)
      # Regina for Windows under Wine would meet Wine's view of a Linux
      # device or FIFO, which no Windows user names.
      if [[ "${TOLMIRAN_INTERPRETER:-}" == wine-* ]]; then
        echo "skipped: $argument is a Linux device or FIFO, which Windows has not"
        exit 77
      fi ;;
  esac
  if [[ "$argument" == fifo:* ]]; then
    argument=$work/${argument#fifo:}
    mkfifo "$argument"
    (printf '12/25/95\n' >"$argument") 2>/dev/null &
    writer=$!
  fi
  arguments+=("$argument")
done
set -- "${arguments[@]}"
status=0
clock=(env)
[[ $at == now ]] || clock=("$here/../rexx/at_clock.sh" "$at")
actual=$("${clock[@]}" "$here/../rexx/rexx.sh" "$module_dir" "$@") || status=$?
actual=${actual//"$work/"/}
if [[ $status == 77 ]]; then  # the interpreter could not run here
  echo "$actual"
  exit 77
fi
if [[ $actual == "$(cat "$expected")" && $status == "$expected_status" ]]; then
  echo "$(basename "$expected"): as expected, exit status $status"
  exit 0
fi
echo "output of $* (exit status $status, expected $expected_status):"
diff <(echo "$actual") "$expected" || true
exit 1
