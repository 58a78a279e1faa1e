#!/usr/bin/env bash
# Runs a REXX program under the interpreter named by $TOLMIRAN_INTERPRETER
# (a row of tests/rexx/interpreters.tsv; Debian's regina when unset), with the
# built module's folder where that interpreter finds modules. The
# interpreter's code for a missing module is handed to the program as
# $TOLMIRAN_REXX_MISSING.
# usage: rexx.sh MODULE_DIR PROGRAM [ARGS...]
#        rexx.sh --check-version   (only checks the interpreter's version)
# MODULE_DIR "-" adds nothing (an installed module). An interpreter that
# cannot run the program here exits with 77.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/interpreters.sh"
interpreter "${TOLMIRAN_INTERPRETER:-regina}" ||
  { echo "FAIL: interpreter ${TOLMIRAN_INTERPRETER:-} is not installed" >&2; exit 1; }
[[ ${1:-} != --check-version ]] || { check_version; exit; }
if [[ "${LD_PRELOAD:-}" == *faketime* ]] && [[ -n "$rexx_fixed_clock" ]]; then
  echo "skipped: $rexx_fixed_clock"
  exit 77
fi
# Each run checks the version first, unless the script that runs many
# checked it once and named the interpreter in $TOLMIRAN_VERSION_CHECKED, a
# list separated by spaces (under Wine or qemu a start can take seconds).
if [[ " ${TOLMIRAN_VERSION_CHECKED:-} " != *" ${TOLMIRAN_INTERPRETER:-regina} "* ]]; then
  check_version || exit 1
fi
export TOLMIRAN_REXX_MISSING=$rexx_missing
exec "${rexx_command[@]}" "$@"
