#!/usr/bin/env bash
# Linux on other CPUs: cross-builds the module, the unit tests (with
# GoogleTest built from Debian's source) and the call-cases program for IBM Z
# (s390x, big-endian), 64-bit ARM and 32-bit x86, and runs them under
# qemu-user: the unit tests, the REXX call-form and hostile-input programs
# through that architecture's own Debian Regina, and the call cases, whose
# answers must be those of the x86-64 build. Then builds that architecture's
# Debian package (scripts/deb.sh ARCH) and has its Regina find the module
# where the package puts it, in a root of that CPU's own packages.
# usage: cross_check.sh [ARCH...]   (default: s390x aarch64 i686)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure_build.sh
host_build=${BUILD_DIR:-build}
top=$PWD/build-cross
mkdir -p "$top/include"
# The interpreter's header is the same on every CPU; the cross build takes
# it alone, not the host's whole include folder.
cp /usr/include/rexxsaa.h "$top/include/"
calls=$PWD/tests/calls.tsv

# Debian's architecture, its library folder and the cross toolchain's folder.
arch_facts() {  # arch_facts ARCH -> "DEBIAN_ARCH LIB_TRIPLE CROSS_TRIPLE QEMU"
  case "$1" in
    s390x) echo "s390x s390x-linux-gnu s390x-linux-gnu qemu-s390x" ;;
    aarch64) echo "arm64 aarch64-linux-gnu aarch64-linux-gnu qemu-aarch64" ;;
    i686) echo "i386 i386-linux-gnu i686-linux-gnu qemu-i386" ;;
    *) echo "unknown architecture $1" >&2; return 1 ;;
  esac
}

# Each architecture's own Regina, unpacked into a folder of its own.
fetch_regina() {  # fetch_regina DEBIAN_ARCH DIR
  [ -x "$2/root/usr/bin/regina" ] && return 0
  mkdir -p "$2/debs"
  (cd "$2/debs" && apt-get download -q=2 "regina-rexx:$1" "libregina3:$1" 2>/dev/null)
  for deb in "$2"/debs/*.deb; do dpkg-deb -x "$deb" "$2/root"; done
}

# Runs the call table on both sides: each answer that needs no clock must
# be the table's, each other one the core's at the host's clock, and every
# one that of the x86-64 build.
same_answers() {  # same_answers COMMAND...
  "$@" --check "$calls" >"$top/answers" || { cat "$top/answers"; return 1; }
  diff "$top/answers" <("$host_build/call_cases" --check "$calls")
}

arches=("$@")
[ "${#arches[@]}" -gt 0 ] || arches=(s390x aarch64 i686)
failures=0
for arch in "${arches[@]}"; do
  read -r debian_arch lib_triple cross_triple qemu < <(arch_facts "$arch")
  dir=$top/$arch
  echo "== Linux on $arch ($debian_arch)"
  checks_build "$dir/build" -DCMAKE_TOOLCHAIN_FILE="cmake/linux-$arch.cmake" \
    -DTOLMIRAN_BENCHMARKS=OFF -DTOLMIRAN_GTEST_SOURCE=/usr/src/googletest \
    -DREXXSAA_INCLUDE_DIR="$top/include" --target TOLMIRAN --target unit_tests --target call_cases
  fetch_regina "$debian_arch" "$dir"
  run=("$qemu" -L "/usr/$cross_triple")
  rexx=("${run[@]}" -E "LD_LIBRARY_PATH=$dir/root/usr/lib/$lib_triple:$dir/build"
        "$dir/root/usr/bin/regina")
  file -b "$dir/build/libTOLMIRAN.so" | cut -d, -f1-2

  if "${run[@]}" "$dir/build/tests/unit_tests" >"$dir/unit_tests.log" 2>&1; then
    grep -E '^\[  PASSED  \]' "$dir/unit_tests.log"
  else
    grep -E 'FAILED|Failure' "$dir/unit_tests.log" | head -n 20
    failures=$((failures + 1))
  fi
  for program in call_forms hostile_input; do
    "${rexx[@]}" "$PWD/tests/rexx/$program.rexx" || failures=$((failures + 1))
  done
  "${rexx[@]}" -v 2>&1 | sed "s/^/interpreter: /"
  if same_answers "${run[@]}" "$dir/build/call_cases"; then
    echo "call table: $(wc -l <"$top/answers") answers, the table's and the same as on x86-64"
  else
    echo "FAIL: $arch answers differently from x86-64"
    failures=$((failures + 1))
  fi

  # The package, unpacked with the CPU's own libc6 and Regina into a root
  # that qemu takes as the whole file system: nothing on the loader's path.
  package=$(bash scripts/deb.sh "$debian_arch")
  echo "package: $(basename "$package"), $(dpkg-deb -f "$package" Depends)"
  installed=$dir/installed
  rm -rf "$installed"
  for deb in "$package" "$(dirname "$package")"/libc6_*.deb "$dir"/debs/*.deb; do
    dpkg-deb -x "$deb" "$installed"
  done
  "$qemu" -L "$installed" "$installed/usr/bin/regina" "$PWD/tests/install/check.rexx" ||
    { echo "FAIL: $arch's Regina did not find the packaged module"; failures=$((failures + 1)); }
done
if [ "$failures" -ne 0 ]; then
  echo "cross check: $failures failure(s)"
  exit 1
fi
echo "cross check: passed"
