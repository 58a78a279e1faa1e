#!/usr/bin/env bash
# Packs both TOLMIRAN.DLLs (cross-built with MinGW-w64 here if they are not
# yet) with the README, the licence, the reference and the examples into
# TOLMIRAN-VERSION-windows.zip, in build-windows/ or the folder named, and
# checks it (tests/windows/check_zip.sh). The same tree gives the same bytes:
# the files in the order of their names, each dated SOURCE_DATE_EPOCH (in
# UTC, as a zip keeps a local time), without the extra fields of
# owners and times. Prints the zip's path as its last line.
# usage: windows_zip.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/configure_build.sh
source scripts/lib/source_tree.sh
source scripts/lib/windows.sh
source scripts/lib/version.sh
version=$(project_version)
out=${1:-build-windows}
mkdir -p "$out"
out=$(cd "$out" && pwd)
zip_name=TOLMIRAN-$version-windows
staging=
trap 'rm -rf "$staging"' EXIT
staging=$(mktemp -d)
for arch in $(windows_targets); do
  [[ -f "build-windows-$arch/TOLMIRAN.DLL" ]] || windows_dll "$arch" "" --target TOLMIRAN
  mkdir -p "$staging/$zip_name/$arch"
  cp "build-windows-$arch/TOLMIRAN.DLL" "$staging/$zip_name/$arch/"
done
stage_documents "$staging/$zip_name"
chmod -R u+rw,go=rX "$staging/$zip_name"
zip_path=$out/$zip_name.zip
rm -f "$zip_path"
(cd "$staging" && find "$zip_name" | LC_ALL=C sort | TZ=UTC zip -qX -@ "$zip_path")
bash tests/windows/check_zip.sh "$zip_path" >&2
echo "$zip_path"
