#!/usr/bin/env bash
# Regina built on musl (scripts/build_regina.sh linux-musl), which loads only a
# module built for musl: the one in $TOLMIRAN_MUSL_MODULE_DIR, whatever
# MODULE_DIR a test names for the glibc build (MODULE_DIR "-": none).
# usage: musl.sh REGINA MODULE_DIR PROGRAM [ARGS...]
set -euo pipefail
regina=$1
if [[ $2 != - ]]; then
  : "${TOLMIRAN_MUSL_MODULE_DIR:?names the folder of the musl module}"
  export LD_LIBRARY_PATH=$TOLMIRAN_MUSL_MODULE_DIR
fi
shift 2
exec env -u LD_PRELOAD "$regina" "$@"
