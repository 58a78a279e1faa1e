#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree in build-deb/
# (dpkg-buildpackage writes beside the tree it builds) and checks it with
# lintian, which must report no error and no warning.
# Prints the path of the .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(dpkg-parsechangelog -S Version)
out=$PWD/build-deb
tree=$out/tolmiran-$version
rm -rf "$out"
mkdir -p "$tree"
tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$tree"
(cd "$tree" && dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1) ||
  { tail -n 40 "$out/build.log" >&2; exit 1; }
changes=$(ls "$out"/tolmiran_"$version"_*.changes)
lintian --fail-on error,warning "$changes" >"$out/lintian.log" 2>&1 ||
  { cat "$out/lintian.log" >&2; echo "lintian: errors or warnings" >&2; exit 1; }
ls "$out"/tolmiran_"$version"_*.deb
