#!/usr/bin/env bash
# Runs a REXX program with the built module on the loader's path: under
# regina, or under ooRexx when TOLMIRAN_OOREXX names its `rexx`.
# usage: run.sh MODULE_DIR PROGRAM [ARGS...]
# MODULE_DIR "-" adds nothing to the loader's path (an installed module).
#
# ooRexx starts an rxapi daemon when none is running and leaves it running.
# Each run here gets a daemon of its own, in a private runtime folder (where
# ooRexx keeps its socket and lock), and stops it by pid before returning, so
# that no daemon outlives the run and no registration leaks between runs.
set -euo pipefail
module_dir=$1
shift
if [ "$module_dir" != - ]; then
  export LD_LIBRARY_PATH="$module_dir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
fi
if [ -z "${TOLMIRAN_OOREXX:-}" ]; then
  exec regina "$@"
fi

stop_rxapi=$(cd "$(dirname "$0")/../../scripts" && pwd)/stop_rxapi.sh
runtime=$(mktemp -d /tmp/tolmiran-rx.XXXXXX)
stop_daemon() {
  bash "$stop_rxapi" "$runtime"
  rm -rf "$runtime"
}
trap stop_daemon EXIT
status=0
XDG_RUNTIME_DIR=$runtime "$TOLMIRAN_OOREXX" "$@" || status=$?
exit "$status"
