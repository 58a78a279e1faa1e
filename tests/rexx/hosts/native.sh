#!/usr/bin/env bash
# A REXX interpreter of this machine with no daemon (Regina).
# usage: native.sh INTERPRETER MODULE_DIR PROGRAM [ARGS...]
set -euo pipefail
interpreter=$1
[ "$2" = - ] || export LD_LIBRARY_PATH="$2${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
shift 2
exec "$interpreter" "$@"
