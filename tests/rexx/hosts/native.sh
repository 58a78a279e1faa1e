#!/usr/bin/env bash
# A REXX interpreter of this machine with no daemon (Regina).
# $TOLMIRAN_PRELOAD, where set, names libraries the interpreter's process
# alone preloads (the sanitizer runtimes an instrumented module needs),
# after libfaketime where that moves the clock.
# usage: native.sh INTERPRETER MODULE_DIR PROGRAM [ARGS...]
set -euo pipefail
interpreter=$1
[[ $2 == - ]] || export LD_LIBRARY_PATH="$2${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
shift 2
if [[ -n ${TOLMIRAN_PRELOAD:-} ]]; then
  export LD_PRELOAD="${LD_PRELOAD:+$LD_PRELOAD:}$TOLMIRAN_PRELOAD"
fi
exec "$interpreter" "$@"
