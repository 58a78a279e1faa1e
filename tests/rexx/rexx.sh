#!/usr/bin/env bash
# Runs a REXX program under the interpreter named by $TOLMIRAN_INTERPRETER
# (one of tests/rexx/interpreters.sh; Debian's regina when unset), with the
# built module's folder where that interpreter finds modules. The
# interpreter's code for a missing module is handed to the program as
# $TOLMIRAN_REXX_MISSING.
# usage: rexx.sh MODULE_DIR PROGRAM [ARGS...]
# MODULE_DIR "-" adds nothing (an installed module). An interpreter that
# cannot run the program here exits with 77.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/interpreters.sh"
interpreter "${TOLMIRAN_INTERPRETER:-regina}" ||
  { echo "FAIL: interpreter ${TOLMIRAN_INTERPRETER:-} is not installed"; exit 1; }
if [[ "${LD_PRELOAD:-}" == *faketime* ]] && [ -n "$rexx_fixed_clock" ]; then
  echo "skipped: $rexx_fixed_clock"
  exit 77
fi
if [ -n "$rexx_version" ]; then
  # At the true clock: a moved one starts when the program runs.
  version=$(env -u LD_PRELOAD "${rexx_command[@]}" - "$here/version.rexx")
  if [ "$version" != "$rexx_version" ]; then
    echo "FAIL: ${rexx_command[*]} says '$version', not '$rexx_version'" >&2
    exit 1
  fi
fi
export TOLMIRAN_REXX_MISSING=$rexx_missing
exec "${rexx_command[@]}" "$@"
