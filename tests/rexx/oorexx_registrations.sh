#!/usr/bin/env bash
# What ooRexx's rxapi daemon keeps between the programs of one user, and
# what each way of loading VESKIN makes of it. All programs here share one
# daemon, in a runtime folder of this test's own, stopped by pid at the end.
# A program registers VESKIN with the module named in the wrong case, which
# rxapi keeps after that program ends. Then, in later programs:
#   - a program loading the module as a package works (examples/routine.rex);
#   - the RxFuncAdd idiom works too (examples/today.rexx): with the module
#     named rightly, RxFuncAdd loads it as a package and looks no further;
#   - `::routine ... external "REGISTERED ..."` fails with error 90, as it
#     takes the registration rxapi holds;
#   - RxFuncDrop cannot end a registration another program made (1), and
#     the registration stays;
#   - stopping the daemon ends it.
# And RxFuncDrop in the program that registered ends the registration (0).
# RxFuncAdd with the module named rightly registers nothing, so RxFuncDrop
# then finds nothing to drop (1) and VESKIN stays; under another name than
# VESKIN it answers 1, as the package names VESKIN alone. A program declaring
# `::routine ... external "REGISTERED ..."` leaves a registration that a
# later program cannot drop either.
# usage: oorexx_registrations.sh MODULE_DIR CLOCK   (CLOCK: tests/examples/today.out's second)
set -euo pipefail
module_dir=$(cd "$1" && pwd) clock=$2
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
source "$here/interpreters.sh"
source "$top/scripts/lib/rxapi.sh"
interpreter oorexx || { echo "FAIL: ooRexx is not installed" >&2; exit 1; }
rexx=${rexx_command[1]}
work=
trap '[[ -z $work ]] || { stop_rxapi "$work"; rm -rf "$work"; }' EXIT
work=$(mktemp -d /tmp/tolmiran-rx.XXXXXX)
export XDG_RUNTIME_DIR=$work LD_LIBRARY_PATH=$module_dir
cd "$top/examples"

status=0
# check WHAT EXPECTED_OUTPUT EXPECTED_STATUS COMMAND...: runs a program of
# its own and compares what it printed (its last line, or all of it where
# EXPECTED_OUTPUT is a file) and its exit status.
check() {
  local what=$1 want=$2 want_status=$3 got run_status=0
  shift 3
  got=$("$@" 2>&1) || run_status=$?
  if [[ -f $want ]]; then want=$(cat "$want"); else got=$(echo "$got" | tail -n 1); fi
  if [[ $got == "$want" && $run_status == "$want_status" ]]; then
    echo "ok: $what: $(echo "$got" | tail -n 1) (exit status $run_status)"
  else
    echo "FAIL: $what: got '$got' (exit status $run_status), expected '$want' ($want_status)" >&2
    status=1
  fi
}
say() {  # a one-line program of REXX clauses
  printf '%s\n' "$1" >"$work/line.rex"
  "$rexx" "$work/line.rex"
}
at_clock() { "$here/at_clock.sh" "$clock" "$rexx" "$@"; }

check "RxFuncAdd with the module in lower case" 1 0 \
  say "say RxFuncAdd('VESKIN', 'tolmiran', 'VESKIN')"
check "RxFuncQuery in a later program (0: registered)" 0 0 say "say RxFuncQuery('VESKIN')"
check "the package form (examples/routine.rex) in a later program" "$top/tests/examples/routine.out" 0 \
  "$rexx" ./routine.rex
check "the RxFuncAdd idiom in a later program" "$top/tests/examples/today.out" 0 \
  at_clock ./today.rexx
printf '%s\n' 'say VESKIN(9489)' '::routine VESKIN external "REGISTERED TOLMIRAN VESKIN"' \
  >"$work/registered.rex"
check "::routine VESKIN external \"REGISTERED ...\" in a later program" \
  'Error 90.999:  Unable to find external routine "VESKIN".' 166 "$rexx" "$work/registered.rex"
check "RxFuncDrop in a later program (1: not dropped)" 1 0 say "say RxFuncDrop('VESKIN')"
check "RxFuncQuery after it (0: still registered)" 0 0 say "say RxFuncQuery('VESKIN')"
stop_rxapi "$work"
check "RxFuncQuery once the daemon was stopped (1: not registered)" 1 0 \
  say "say RxFuncQuery('VESKIN')"
check "RxFuncDrop in the program that registered (0: dropped)" "1 0 1" 0 \
  say "say RxFuncAdd('VESKIN', 'tolmiran', 'VESKIN') RxFuncDrop('VESKIN') RxFuncQuery('VESKIN')"
check "RxFuncQuery in a later program" 1 0 say "say RxFuncQuery('VESKIN')"
check "RxFuncAdd named rightly, RxFuncDrop, a call (nothing registered to drop)" "0 1 9489" 0 \
  say "say RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN') RxFuncDrop('VESKIN') VESKIN('12/25/95')"
check "RxFuncQuery in a later program" 1 0 say "say RxFuncQuery('VESKIN')"
check "RxFuncAdd under another name (1: the package names VESKIN alone)" 1 0 \
  say "say RxFuncAdd('MYDATE', 'TOLMIRAN', 'VESKIN')"
check "a REGISTERED routine's program" 9489 0 "$rexx" "$work/registered.rex"
check "RxFuncQuery in a later program (0: the routine registered VESKIN)" 0 0 \
  say "say RxFuncQuery('VESKIN')"
check "RxFuncDrop in a later program (1: not dropped)" 1 0 say "say RxFuncDrop('VESKIN')"
exit "$status"
