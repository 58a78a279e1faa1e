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
source scripts/configure_build.sh
version=${1:-$(sed -n 's/^project(TOLMIRAN VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)}
source scripts/source_tree.sh
for arch in x86_64 i686; do
  [ -f "build-windows-$arch/TOLMIRAN.DLL" ] || windows_dll "$arch" "" --target TOLMIRAN
done
mkdir -p build-windows
installer=$PWD/build-windows/TOLMIRAN-$version-installer.exe
# The installer keeps each file's time: every file it takes is a copy dated
# SOURCE_DATE_EPOCH, so that the same tree gives the same installer.
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
stage_documents "$staging"
cp build-windows-x86_64/TOLMIRAN.DLL "$staging/TOLMIRAN64.DLL"
cp build-windows-i686/TOLMIRAN.DLL "$staging/TOLMIRAN32.DLL"
date_files "$staging"
# Warnings as errors: makensis warns of what Windows would do wrong.
makensis -V2 -WX -DVERSION="$version" -DSOURCE="$staging" \
  -DDLL64="$staging/TOLMIRAN64.DLL" -DDLL32="$staging/TOLMIRAN32.DLL" \
  -DOUTFILE="$installer" nsis/tolmiran.nsi >&2
echo "$installer"
