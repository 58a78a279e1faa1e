#!/usr/bin/env bash
# Builds the Windows installer, build-windows/TOLMIRAN-VERSION-installer.exe,
# with makensis from nsis/tolmiran.nsi: both TOLMIRAN.DLLs (cross-built with
# MinGW-w64 here if they are not yet), the reference, the examples and the
# licence; the same tree gives the same bytes. Prints the installer's path
# as its last line.
# usage: installer.sh [VERSION]   another version to stamp on it than the
#                                 project's (the check of an upgrade uses one)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/configure_build.sh
source scripts/lib/version.sh
version=${1:-$(project_version)}
source scripts/lib/source_tree.sh
source scripts/lib/windows.sh
mkdir -p build-windows
installer=$PWD/build-windows/TOLMIRAN-$version-installer.exe
# The installer keeps each file's time: every file it takes is a copy dated
# SOURCE_DATE_EPOCH, so that the same tree gives the same installer.
staging=
trap 'rm -rf "$staging"' EXIT
staging=$(mktemp -d)
stage_documents "$staging"
# Each target's DLL goes into the system folder its row names, in the
# table's order, and out of it again at the uninstall (nsis/tolmiran.nsi
# inserts these macros).
install=()
remove=()
for arch in $(windows_targets); do
  [[ -f "build-windows-$arch/TOLMIRAN.DLL" ]] || windows_dll "$arch" "" --target TOLMIRAN
  windows_facts "$arch"
  mkdir "$staging/$arch"
  cp "build-windows-$arch/TOLMIRAN.DLL" "$staging/$arch/"
  install+=("  SetOutPath \"\$WINDIR\\$windows_folder\""
            "  File \"/oname=TOLMIRAN.DLL\" \"$staging/$arch/TOLMIRAN.DLL\"")
  remove+=("  Delete \"\$WINDIR\\$windows_folder\\TOLMIRAN.DLL\"")
done
printf '%s\n' '!macro install_dlls' "${install[@]}" '!macroend' \
  '!macro remove_dlls' "${remove[@]}" '!macroend' >"$staging/dlls.nsh"
date_files "$staging"
# Warnings as errors: makensis warns of what Windows would do wrong.
makensis -V2 -WX -DVERSION="$version" -DSOURCE="$staging" -DDLLS="$staging/dlls.nsh" \
  -DOUTFILE="$installer" nsis/tolmiran.nsi >&2
echo "$installer"
