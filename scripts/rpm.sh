#!/usr/bin/env bash
# Builds the RPM, its debuginfo package and the source RPM from a tarball of
# the source tree, with rpmbuild in build-rpm/, and checks them with
# rpmlint, which must report no error and no warning. Regina then loads the
# module as the RPM holds it. Prints each RPM's path and file list.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/cpus.sh
# RPM's name of this machine's CPU, which must be one the RPM is made for.
rpm_arch=$(rpm --eval '%{_arch}')
cpu_of_rpm "$rpm_arch" >/dev/null ||
  { echo "no CPU of scripts/cpus.tsv has the RPM architecture $rpm_arch" >&2; exit 1; }
# rpmlint checks the build file only under this name, in the tree and in
# the source RPM.
build_file=rpm/tolmiran.spec
version=$(sed -n 's/^Version: *//p' "$build_file")
top=$PWD/build-rpm
rm -rf "$top"
mkdir -p "$top/SOURCES"
tar --exclude='./build*' --exclude=./.git --transform "s,^\./,tolmiran-$version/," \
  -czf "$top/SOURCES/tolmiran-$version.tar.gz" .
# On Debian, rpm comes without a distribution's build configuration. The
# one piece of it the build file relies on, a debuginfo package made from
# every build, is added the way Fedora's and SUSE's configurations add it;
# and the build dependencies come from dpkg, not from an rpm database.
options=(--define "_topdir $top")
if [ -z "$(rpm --eval '%{?_enable_debug_packages}')" ]; then
  cat >"$top/distribution.macros" <<'MACROS'
%install %{?buildsubdir:%{debug_package}}\
%%install\
%{nil}
MACROS
  options+=(--load "$top/distribution.macros")
fi
[ ! -f /etc/debian_version ] || options+=(--nodeps)
rpmbuild -ba "${options[@]}" "$build_file" >"$top/build.log" 2>&1 ||
  { tail -n 40 "$top/build.log" >&2; exit 1; }
rpms=$(find "$top/RPMS" "$top/SRPMS" -name '*.rpm' | sort)
for rpm_file in "$top"/RPMS/*/*.rpm; do
  [ "$(rpm -qp --qf '%{ARCH}' "$rpm_file")" = "$rpm_arch" ] ||
    { echo "$rpm_file is not for $rpm_arch" >&2; exit 1; }
done
rpmlint -r rpm/tolmiran.rpmlintrc "$build_file" $rpms >"$top/rpmlint.log" 2>&1 ||
  { cat "$top/rpmlint.log" >&2; echo "rpmlint: errors or warnings" >&2; exit 1; }
grep -q ' 0 errors, 0 warnings' "$top/rpmlint.log" ||
  { cat "$top/rpmlint.log" >&2; echo "rpmlint: errors or warnings" >&2; exit 1; }
module_root=$top/unpacked
mkdir -p "$module_root"
rpm2cpio "$top"/RPMS/*/tolmiran-"$version"-*[0-9].*.rpm | (cd "$module_root" && cpio -idm --quiet)
LD_LIBRARY_PATH=$(dirname "$(find "$module_root" -name libTOLMIRAN.so)") \
  regina examples/check_install.rexx >"$top/check.log" ||
  { cat "$top/check.log" >&2; echo "regina could not use the RPM's module" >&2; exit 1; }
for rpm_file in $rpms; do
  echo "$rpm_file"
  rpm -qlp "$rpm_file" | sed 's/^/  /'
done
