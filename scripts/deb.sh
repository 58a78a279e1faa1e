#!/usr/bin/env bash
# Builds the Debian package, and for this machine's CPU the Debian source
# package, from a copy of the source tree (dpkg-buildpackage writes beside
# the tree it builds), all time stamps SOURCE_DATE_EPOCH, and checks them
# with lintian, which must
# report no error and no warning, its files against INSTALL.md, and the
# packaged module's hardening (tests/check_hardening.sh). Prints
# the path of the .deb.
# usage: deb.sh [ARCH]
#   no ARCH, or this machine's: a native build in build-deb/
#   another CPU of scripts/lib/cpus.tsv: a cross build in build-deb-ARCH/, with
#   Debian's cross compiler and without the tests (they run under qemu
#   instead)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/cpus.sh
source scripts/lib/source_tree.sh
native=$(cpu_native)
arch=${1:-$native}
# INSTALL.md writes amd64's library folder in its paths.
cpu_facts amd64
documented_multiarch=$cpu_multiarch
cpu_facts "$arch"
version=$(dpkg-parsechangelog -S Version)
out=$PWD/build-deb
[[ "$arch" == "$native" ]] || out=$PWD/build-deb-$arch
tree=$out/tolmiran-$version
rm -rf "$out"
mkdir -p "$tree"
source_tree_tar | tar -xf - -C "$tree"

# For this machine the source package too (the .dsc and the tarball
# beside it), which lintian checks with the binary one.
build=(dpkg-buildpackage -us -uc -Jauto)
if [[ "$arch" != "$native" ]]; then
  build+=(-b -a "$arch" -d -Pcross,nocheck)
  # The target's libc6 need not be installed, nor installable: its version
  # can lag the build machine's, which multiarch does not allow. Unpacked,
  # it tells dpkg-shlibdeps the dependency its symbols call for.
  cpu_packages "$arch"
  dpkg-deb -R "$(cpu_dir "$arch")"/debs/libc6_*_"$arch".deb "$out/libc6"
  export TOLMIRAN_LIBC6_ROOT=$out/libc6
fi
(cd "$tree" && "${build[@]}" >"$out/build.log" 2>&1) ||
  { tail -n 40 "$out/build.log" >&2; echo "FAIL: the package build (all of it in $out/build.log)" >&2; exit 1; }
changes=$(ls "$out"/tolmiran_"$version"_"$arch".changes)
[[ "$arch" != "$native" ]] || ls "$out/tolmiran_$version.dsc" >/dev/null
lintian --fail-on error,warning "$changes" >"$out/lintian.log" 2>&1 ||
  { cat "$out/lintian.log" >&2; echo "FAIL: lintian: errors or warnings" >&2; exit 1; }
deb=$(ls "$out"/tolmiran_"$version"_"$arch".deb)
# The files where INSTALL.md says, and the installed pages' links whole.
dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }' >"$out/files"
tests/docs/check_package_files.sh "$out/files" "the Debian package" \
  "$documented_multiarch=$cpu_multiarch" \
  >"$out/files.log" || { cat "$out/files.log" >&2; exit 1; }
# The module as packaged keeps its hardening.
rm -rf "$out/unpacked"
dpkg-deb -x "$deb" "$out/unpacked"
tests/check_hardening.sh "$(find "$out/unpacked" -name libTOLMIRAN.so)" >"$out/hardening.log" ||
  { cat "$out/hardening.log" >&2; exit 1; }
echo "$deb"
