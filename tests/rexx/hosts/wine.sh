#!/usr/bin/env bash
# Regina for Windows under Wine: $TOLMIRAN_WINE_STAGE/ARCH holds its
# regina.exe and regina.dll with TOLMIRAN.DLL beside them, where Windows
# finds a program's DLLs; ARCH-bare the same without TOLMIRAN.DLL (for
# MODULE_DIR "-"). The output's CRLF line ends become LF.
# usage: wine.sh ARCH MODULE_DIR PROGRAM [ARGS...]
set -euo pipefail
arch=$1
stage=$TOLMIRAN_WINE_STAGE/$arch
[[ $2 != - ]] || stage=$stage-bare
shift 2
source "$(dirname "$0")/../../../scripts/lib/windows.sh"
windows_facts "$arch"
# Under libfaketime the Wine server must keep the run's own clock: each run
# starts a server of its own and ends it. File times stay true, or Wine
# would take its prefix for outdated.
export NO_FAKE_STAT=1
trap '"$windows_wineserver" -k 2>/dev/null || true' EXIT
"$windows_wine" "$stage/regina.exe" "$@" | tr -d '\r'   # the pipeline's status is regina's
