#!/usr/bin/env bash
# Builds the RPM, its debuginfo package and the source RPM from a tarball of
# the source tree (the release's source tarball when run on a release's
# tree), every time stamp SOURCE_DATE_EPOCH, with rpmbuild in build-rpm/ (build-rpm-ARCH/ for another
# CPU), and checks them with rpmlint, which must report no error and no
# warning, its files against INSTALL.md and the module's hardening
# (tests/check_hardening.sh). Regina then loads the module as
# the RPM holds it: this machine's Regina, or for another CPU that CPU's own
# Debian Regina under qemu (as scripts/cross_check.sh unpacks it). Prints
# each RPM's path and file list.
# usage: rpm.sh [ARCH]    RPM's name of a CPU in scripts/lib/cpus.tsv; none:
#                         this machine's
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/cpus.sh
source scripts/lib/source_tree.sh
native=$(cpu_native_rpm)
rpm_arch=${1:-$native}
cpu=$(cpu_of_rpm "$rpm_arch") ||
  { echo "FAIL: no CPU of scripts/lib/cpus.tsv has the RPM architecture $rpm_arch" >&2; exit 1; }
cpu_facts "$cpu"
# rpmlint checks the build file only under this name, in the tree and in
# the source RPM.
build_file=rpm/tolmiran.spec
version=$(sed -n 's/^Version: *//p' "$build_file")
top=$PWD/$(rpm_top "$rpm_arch")
rm -rf "$top"
mkdir -p "$top/SOURCES"
source_tree_tar --transform "s,^\./,tolmiran-$version/," | reproducible_gzip \
  >"$top/SOURCES/tolmiran-$version.tar.gz"
# The source RPM keeps its files' modes: the same whatever the umask.
chmod 0644 "$top/SOURCES/tolmiran-$version.tar.gz"
# On Debian, rpm comes without a distribution's build configuration. The
# one piece of it the build file relies on, a debuginfo package made from
# every build, is added the way Fedora's and SUSE's configurations add it;
# and the build dependencies come from dpkg, not from an rpm database.
# Every time in the packages is SOURCE_DATE_EPOCH (the build time and the
# files' times), and the build machine's name none of this one's: the same
# tree gives the same RPMs.
# rpmbuild writes its folders' paths into the source RPM (the build
# scripts it holds) and, through the debugging data, into the modules'
# build IDs. As root it runs in a mount namespace of its own in which
# build-rpm/ is /srv, so that where the tree lies leaves no trace; the
# namespace, and the mount with it, ends with rpmbuild.
rpm_top=$top
in_fixed_folder=()
if [[ $(id -u) == 0 ]] && unshare --mount true 2>/dev/null; then
  rpm_top=/srv
  in_fixed_folder=(unshare --mount --propagation private
    sh -c 'mount --bind "$0" /srv && exec "$@"' "$top")
fi
options=(--define "_topdir $rpm_top"
  --define "use_source_date_epoch_as_buildtime 1" --define "clamp_mtime_to_source_date_epoch 1"
  --define "_buildhost tolmiran.build")
if [[ -z "$(rpm --eval '%{?_enable_debug_packages}')" ]]; then
  cat >"$top/distribution.macros" <<'MACROS'
%install %{?buildsubdir:%{debug_package}}\
%%install\
%{nil}
MACROS
  # Loaded for a build for this machine, and on the macro path for a
  # --target build, which reads the macro files anew.
  options+=(--load "$top/distribution.macros"
    --macros "$(rpm --showrc | sed -n 's/^Macro path: //p'):$top/distribution.macros")
fi
[[ ! -f /etc/debian_version ]] || options+=(--nodeps)
if [[ "$rpm_arch" != "$native" ]]; then
  # Another CPU: the cross toolchain of its row, and its binutils for the
  # stripping and the debuginfo split, which run RPM's own scripts on the
  # built module (they call objcopy and the like by their plain names).
  tools=$top/cross-tools
  mkdir -p "$tools"
  for tool in objcopy objdump readelf strip nm ar; do
    ln -s "$(command -v "$cpu_triple-$tool")" "$tools/$tool"
  done
  export PATH=$tools:$PATH
  options+=(--target "$rpm_arch"
    --define "tolmiran_cmake_options -DCMAKE_TOOLCHAIN_FILE=\$PWD/cmake/linux-cross.cmake -DTOLMIRAN_CPU=$cpu"
    --define "__strip $tools/strip" --define "__objcopy $tools/objcopy"
    --define "__objdump $tools/objdump")
fi
"${in_fixed_folder[@]}" rpmbuild -ba "${options[@]}" "$build_file" >"$top/build.log" 2>&1 ||
  { tail -n 40 "$top/build.log" >&2; echo "FAIL: the RPM build (all of it in $top/build.log)" >&2; exit 1; }
rpms=$(find "$top/RPMS" "$top/SRPMS" -name '*.rpm' | sort)
for rpm_file in "$top"/RPMS/*/*.rpm; do
  [[ "$(rpm -qp --qf '%{ARCH}' "$rpm_file")" == "$rpm_arch" ]] ||
    { echo "FAIL: $rpm_file is not for $rpm_arch" >&2; exit 1; }
done
rpmlint -r rpm/tolmiran.rpmlintrc "$build_file" $rpms >"$top/rpmlint.log" 2>&1 ||
  { cat "$top/rpmlint.log" >&2; echo "FAIL: rpmlint: errors or warnings" >&2; exit 1; }
grep -q ' 0 errors, 0 warnings' "$top/rpmlint.log" ||
  { cat "$top/rpmlint.log" >&2; echo "FAIL: rpmlint: errors or warnings" >&2; exit 1; }
# The files where INSTALL.md says, and the installed pages' links whole.
rpm -qlp "$top"/RPMS/*/tolmiran-"$version"-*[0-9].*.rpm >"$top/files"
tests/docs/check_package_files.sh "$top/files" "the RPM" >"$top/files.log" ||
  { cat "$top/files.log" >&2; exit 1; }
module_root=$top/unpacked
mkdir -p "$module_root"
rpm2cpio "$top"/RPMS/*/tolmiran-"$version"-*[0-9].*.rpm | (cd "$module_root" && cpio -idm --quiet)
module_dir=$(dirname "$(find "$module_root" -name libTOLMIRAN.so)")
tests/check_hardening.sh "$module_dir/libTOLMIRAN.so" >"$top/hardening.log" ||
  { cat "$top/hardening.log" >&2; exit 1; }
interpreter=regina
if [[ "$rpm_arch" != "$native" ]]; then
  interpreter=qemu-$cpu
  cpu_packages "$cpu"
fi
TOLMIRAN_INTERPRETER=$interpreter tests/rexx/rexx.sh "$module_dir" examples/check_install.rexx \
  >"$top/check.log" ||
  { cat "$top/check.log" >&2; echo "FAIL: $interpreter could not use the RPM's module" >&2; exit 1; }
cat "$top/check.log"
for rpm_file in $rpms; do
  echo "$rpm_file"
  rpm -qlp "$rpm_file" | sed 's/^/  /'
done
