#!/usr/bin/env bash
# Runs a REXX program with the built module where the interpreter finds it:
# - under regina, the default, with MODULE_DIR on the loader's path;
# - under another Regina when TOLMIRAN_REGINA names its `regina`;
# - under Regina for Windows in Wine when TOLMIRAN_WINE names the
#   architecture (x86_64 or i686): TOLMIRAN_WINE_STAGE/ARCH holds its
#   regina.exe and regina.dll with TOLMIRAN.DLL beside them, ARCH-bare the
#   same without TOLMIRAN.DLL (for MODULE_DIR "-"), and the output's CRLF
#   line ends become LF;
# - under ooRexx when TOLMIRAN_OOREXX names its `rexx`.
# With TOLMIRAN_REGINA_VERSION set, Regina must answer that `parse version`
# first, so that a run can never quietly use another Regina library.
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
  regina=("${TOLMIRAN_REGINA:-regina}")
  if [ -n "${TOLMIRAN_WINE:-}" ]; then
    stage=$TOLMIRAN_WINE_STAGE/$TOLMIRAN_WINE
    [ "$module_dir" != - ] || stage=$stage-bare
    loader=/usr/lib/wine/wine64
    if [ "$TOLMIRAN_WINE" = i686 ]; then
      loader=/usr/lib/wine/wine
      # 32-bit Wine waits forever under a clock that libfaketime moves.
      if [[ "${LD_PRELOAD:-}" == *faketime* ]]; then
        echo "skipped: 32-bit Wine does not run under libfaketime"
        exit 77
      fi
    fi
    regina=("$loader" "$stage/regina.exe")
    # Under libfaketime the Wine server must keep the run's own clock: each
    # run starts a server of its own and ends it. File times stay true, or
    # Wine would take its prefix for outdated.
    export NO_FAKE_STAT=1
    trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
  fi
  if [ -n "${TOLMIRAN_REGINA_VERSION:-}" ]; then
    version=$("${regina[@]}" "$(dirname "$0")/version.rexx" | tr -d '\r')
    if [ "$version" != "$TOLMIRAN_REGINA_VERSION" ]; then
      echo "FAIL: ${regina[*]} says '$version', not '$TOLMIRAN_REGINA_VERSION'" >&2
      exit 1
    fi
  fi
  [ -n "${TOLMIRAN_WINE:-}" ] || exec "${regina[@]}" "$@"
  "${regina[@]}" "$@" | tr -d '\r'   # the pipeline's status is regina's
  exit 0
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
