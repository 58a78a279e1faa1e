#!/usr/bin/env bash
# Checks the Windows installer under Wine, in the prefix $WINEPREFIX that
# scripts/windows_check.sh prepares (with Regina for Windows staged in
# $TOLMIRAN_WINE_STAGE): an older version installed silently and this one
# over it, the Add/Remove Programs entry, each DLL in its system folder, each
# Regina for Windows finding its own DLL there with nothing beside it, the
# links of the installed pages, then the silent uninstall and Windows' next
# start, after which the prefix's files and registry must be as they were
# before.
# usage: check_installer.sh INSTALLER OLDER_INSTALLER CALL_CASES
set -euo pipefail
installer=$1
older=$2
call_cases=$3
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/scripts/lib/windows.sh"
# The installer is a program for 64-bit x86 Windows (nsis/tolmiran.nsi's
# Target): that target's Wine runs it.
windows_facts x86_64
wine=$windows_wine
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TOLMIRAN'

settle() { "$windows_wineserver" -w; }
# The prefix's files (kind, path, size) and registry. Wine stamps each key
# with the time it was written, and writes the display driver's date at each
# start: neither is the installer's doing.
snapshot() {
  settle
  (cd "$WINEPREFIX" && find drive_c -printf '%y %P %s\n' | sort &&
    for hive in system.reg user.reg userdef.reg; do
      echo "== $hive"
      sed -e '/^#time=/d' -e '/^"DriverDateData"=/d' -e 's/^\(\[.*\]\) [0-9]*$/\1/' "$hive"
    done)
}
run() { "$wine" "$@"; settle; }

run wineboot -r
before=$(snapshot)

echo "== installing $(basename "$older"), then $(basename "$installer") over it"
run "$older" /S
run "$installer" /S
entry=$("$wine" reg query "$key" /reg:64 | tr -d '\r' | grep REG_)
echo "$entry"
version=$(basename "$installer" | sed 's/^TOLMIRAN-\(.*\)-installer\.exe$/\1/')
echo "$entry" | grep -qE "DisplayVersion +REG_SZ +$version$" ||
  { echo "FAIL: Add/Remove Programs does not show version $version" >&2; exit 1; }
for arch in $(windows_targets); do
  windows_facts "$arch"
  dll=$WINEPREFIX/drive_c/windows/$windows_folder/TOLMIRAN.DLL
  cmp "$dll" "$here/build-windows-$arch/TOLMIRAN.DLL" ||
    { echo "FAIL: $windows_folder holds no $arch TOLMIRAN.DLL" >&2; exit 1; }
  echo "C:\\windows\\$windows_folder\\TOLMIRAN.DLL: the $arch DLL"
done

# Each Regina from a folder without the DLL ("-"), as a user runs it: the
# installation check, and the call table (32-bit Wine, which runs no moved
# clock, checks the rows with a clock at the true clock against the core).
for arch in $(windows_targets); do
  echo "== Regina for Windows ($arch) and the installed DLL"
  TOLMIRAN_INTERPRETER=wine-$arch "$here/tests/rexx/rexx.sh" - "$here/examples/check_install.rexx"
  # That run checked the interpreter's version where it was not yet.
  export TOLMIRAN_VERSION_CHECKED="${TOLMIRAN_VERSION_CHECKED:-} wine-$arch"
  TOLMIRAN_INTERPRETER=wine-$arch \
    "$here/tests/rexx/call_table.sh" - "$here/tests/calls.tsv" "$call_cases"
done

# The installed pages' links, the README's to docs/ and LICENSE among them.
bash "$here/tests/docs/check_links.sh" "$WINEPREFIX/drive_c/Program Files/TOLMIRAN"

echo "== uninstalling silently"
run 'C:\Program Files\TOLMIRAN\uninstall.exe' /S
# Windows removes the uninstaller's temporary copy at its next start.
run wineboot -r
if ! diff <(echo "$before") <(snapshot); then
  echo "FAIL: the prefix differs from before the install (< before, > after)" >&2
  exit 1
fi
echo "the prefix's files and registry after the uninstall: as before the install"
