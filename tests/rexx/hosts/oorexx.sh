#!/usr/bin/env bash
# ooRexx, which starts an rxapi daemon when none is running and leaves it
# running. Each run gets a daemon of its own, in a private runtime folder
# (where ooRexx keeps its socket and lock), stopped by pid before returning,
# so that no daemon outlives the run and no registration leaks between runs.
# usage: oorexx.sh REXX MODULE_DIR PROGRAM [ARGS...]
set -euo pipefail
rexx=$1
[[ $2 == - ]] || export LD_LIBRARY_PATH="$2${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
shift 2
source "$(dirname "$0")/../../../scripts/lib/rxapi.sh"
runtime=
stop_daemon() {
  [[ -n $runtime ]] || return 0
  stop_rxapi "$runtime"
  rm -rf "$runtime"
}
trap stop_daemon EXIT
runtime=$(mktemp -d /tmp/tolmiran-rx.XXXXXX)
status=0
XDG_RUNTIME_DIR=$runtime "$rexx" "$@" || status=$?
exit "$status"
