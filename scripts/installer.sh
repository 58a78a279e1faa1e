#!/usr/bin/env bash
# Builds the Windows installer, build-windows/TOLMIRAN-VERSION-installer.exe,
# with makensis from nsis/tolmiran.nsi: both TOLMIRAN.DLLs (cross-built with
# MinGW-w64 here if they are not yet), the reference, the examples and the
# licence. Prints the installer's path as its last line.
# usage: installer.sh [VERSION]   another version to stamp on it than the
#                                 project's (the check of an upgrade uses one)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure_build.sh
version=${1:-$(sed -n 's/^project(TOLMIRAN VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)}
for arch in x86_64 i686; do
  [ -f "build-windows-$arch/TOLMIRAN.DLL" ] ||
    configure_and_build "build-windows-$arch" -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-w64-$arch.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DTOLMIRAN_TESTS=OFF -DTOLMIRAN_BENCHMARKS=OFF --target TOLMIRAN
done
mkdir -p build-windows
installer=$PWD/build-windows/TOLMIRAN-$version-installer.exe
# Warnings as errors: makensis warns of what Windows would do wrong.
makensis -V2 -WX -DVERSION="$version" -DSOURCE="$PWD" \
  -DDLL64="$PWD/build-windows-x86_64/TOLMIRAN.DLL" -DDLL32="$PWD/build-windows-i686/TOLMIRAN.DLL" \
  -DOUTFILE="$installer" nsis/tolmiran.nsi >&2
echo "$installer"
