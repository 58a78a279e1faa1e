#!/usr/bin/env bash
# Makes a release of a commit in dist/VERSION/ (VERSION: CMakeLists.txt's,
# which tests/check_version.sh holds the changelogs to): from a clean tree
# of that commit as `git archive` gives it, nothing uncommitted and nothing
# of a build, each file built by the script the checks build it with:
#   tolmiran-VERSION.tar.gz            the source, what `git archive` holds
#                                      (and the source the RPMs are built from)
#   tolmiran_VERSION.dsc, .tar.xz      the Debian source package
#   tolmiran_VERSION_ARCH.deb          for each CPU of scripts/lib/cpus.tsv (deb.sh)
#   tolmiran-*.ARCH.rpm, .src.rpm      the RPM and its debuginfo package for
#                                      each CPU whose row names an RPM
#                                      architecture, and the source RPM (rpm.sh)
#   TOLMIRAN-VERSION-windows.zip       both DLLs and the pages (windows_zip.sh)
#   TOLMIRAN-VERSION-installer.exe     the Windows installer (installer.sh)
#   TOLMIRAN-VERSION-musl-CPU.tar.gz   the module for musl (this machine's CPU) and the pages
#   SHA256SUMS                         the checksum of each of them
# lintian and rpmlint check the packages and fail the release on any
# finding; each module's hardening is checked. Every time stamp is the
# commit's time (SOURCE_DATE_EPOCH), and the umask, time zone and locale are
# fixed here, so that the same commit released again, anywhere, gives the
# same bytes. The test suite is not run: the test command builds each file
# through the same scripts. Prints each file made and its size.
# usage: release.sh [--quick] [--out DIR] [COMMIT]   (DIR: dist; COMMIT: HEAD)
#   --quick  the source tarball and the musl module's alone, with their
#            SHA256SUMS: what no other step of the test command makes, which
#            it releases twice (scripts/release_check.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
umask 022
export TZ=UTC LC_ALL=C.UTF-8
out=dist
quick=
if [[ "${1:-}" == --quick ]]; then
  quick=yes
  shift
fi
if [[ "${1:-}" == --out ]]; then
  out=$2
  shift 2
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH

work=
finish() {
  local status=$?
  if [[ $status == 0 || -z $work ]]; then rm -rf "$work"
  else echo "FAIL: the release; its tree and logs are kept in $work" >&2; fi
}
trap finish EXIT
work=$(mktemp -d)
tree=$work/tolmiran
mkdir "$tree"
# Modes from the umask (022 here), not the archive's (git writes 664 and
# 775 by default, which rpmlint takes for a mistake).
git archive "$commit" | tar -xf - --no-same-permissions -C "$tree"
cd "$tree"
source scripts/lib/cpus.sh
source scripts/lib/configure_build.sh
source scripts/lib/source_tree.sh
source scripts/lib/windows.sh
source scripts/lib/version.sh
version=$(project_version)
tests/check_version.sh "$version" debian/changelog rpm/tolmiran.spec >&2
dist=$out/$version
rm -rf "$dist"
mkdir -p "$dist"
step() { echo "== $* ($(date -u +%T))" >&2; }

step "the source tarball of $commit"
source_tree_tar --transform "s,^\./,tolmiran-$version/," | reproducible_gzip \
  >"$dist/tolmiran-$version.tar.gz"
# Its files are the commit's, no more, no fewer.
if ! diff <(tar -tzf "$dist/tolmiran-$version.tar.gz" | sed "s,^tolmiran-$version/,,;s,/\$,," |
              grep . | LC_ALL=C sort) \
          <(git -C "$repo" archive "$commit" | tar -tf - | sed 's,/$,,' | LC_ALL=C sort) >&2; then
  echo "FAIL: the source tarball's files are not the commit's" >&2
  exit 1
fi

if [[ -z "$quick" ]]; then
  native=$(cpu_native)
  for arch in $(cpu_list); do
    step "the Debian package for $arch"
    deb=$(bash scripts/deb.sh "$arch")
    cp "$deb" "$dist/"
    if [[ "$arch" == "$native" ]]; then
      cp "$(dirname "$deb")/tolmiran_$version.dsc" "$(dirname "$deb")"/tolmiran_"$version".tar.* "$dist/"
    fi
  done

  native_rpm=$(cpu_native_rpm)
  for arch in $(cpu_list); do
    cpu_facts "$arch"
    [[ "$cpu_rpm" != - ]] || continue
    step "the RPMs for $cpu_rpm"
    top=$(rpm_top "$cpu_rpm")
    bash scripts/rpm.sh "$cpu_rpm" >"$work/rpm-$cpu_rpm.log"
    cp "$top"/RPMS/*/*.rpm "$dist/"
    # The source RPM of this machine's build: a cross build's holds the
    # cross toolchain's options in the build script it carries.
    [[ "$cpu_rpm" != "$native_rpm" ]] || cp "$top"/SRPMS/*.src.rpm "$dist/"
  done

  step "the Windows DLLs, zip and installer"
  dlls=()
  for arch in $(windows_targets); do
    windows_dll "$arch" "" --target TOLMIRAN
    tests/check_hardening.sh "build-windows-$arch/TOLMIRAN.DLL" >&2
    dlls+=("build-windows-$arch/TOLMIRAN.DLL")
  done
  tests/check_version.sh "$version" debian/changelog rpm/tolmiran.spec "${dlls[@]}" >&2
  bash scripts/windows_zip.sh "$dist" >/dev/null
  cp "$(bash scripts/installer.sh | tail -n 1)" "$dist/"
fi

step "the module for musl"
musl_module build-musl
tests/check_hardening.sh build-musl/libTOLMIRAN.so >&2
tests/check_version.sh "$version" debian/changelog rpm/tolmiran.spec build-musl/libTOLMIRAN.so >&2
cpu_facts "$(cpu_native)"  # the musl module is this machine's: named by its triple's CPU
musl_name=TOLMIRAN-$version-musl-${cpu_triple%%-*}
mkdir -p "$work/musl/$musl_name"
cp build-musl/libTOLMIRAN.so "$work/musl/$musl_name/"
stage_documents "$work/musl/$musl_name"
(cd "$work/musl" && reproducible_tar "$musl_name") | reproducible_gzip >"$dist/$musl_name.tar.gz"

cd "$dist"
sums=$(sha256sum -- $(ls | LC_ALL=C sort))
echo "$sums" >SHA256SUMS
step "made $dist"
for file in $(ls | LC_ALL=C sort); do
  printf '%9d  %s\n' "$(stat -c %s "$file")" "$file"
done
