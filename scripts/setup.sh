#!/usr/bin/env bash
# Installs what TOLMIRAN needs on Debian (as root), for one purpose:
#   setup.sh run     building the module and running a REXX program with it
#   setup.sh bench   that and Google Benchmark, for scripts/bench.sh
#   setup.sh test    everything the test command uses (the default)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/cpus.sh
purpose=${1:-test}

run_packages=(
  g++ cmake make                 # compiler and build
  regina-rexx libregina3-dev     # the interpreter and its rexxsaa.h
)
test_packages=(
  binutils                       # nm and objdump for the export checks
  libgtest-dev libbenchmark-dev  # unit tests and benchmarks
  libfaketime libfaketime:i386   # the clock at chosen instants, also for 32-bit Wine
  locales                        # a Shift_JIS locale for the code-page test
  strace                         # counting system calls
  clang libclang-rt-dev          # sanitizers, libFuzzer, the clang build
  libncurses-dev                 # building ooRexx from its source
  dpkg-dev debhelper lintian dpkg-repack  # the Debian package, its check, putting one back
  autopkgtest                    # the package's own test, against it installed
  rpm rpmlint debugedit elfutils cpio     # the RPM, its debuginfo package and its check
  zip unzip nsis                 # the Windows zip and installer
  g++-mingw-w64-x86-64 g++-mingw-w64-i686 wine64 wine32:i386  # TOLMIRAN.DLL under Wine
  qemu-user                      # other CPUs
  musl-tools                     # the module and Regina on musl
)
# Architectures whose own Debian packages the tests use: 32-bit Wine, and
# each other CPU's own Regina run under qemu, cross-built for with its g++.
foreign_architectures=(i386)
for arch in $(cpu_list --foreign); do
  cpu_facts "$arch"
  test_packages+=("g++-$cpu_triple")
  [ "$arch" = i386 ] || foreign_architectures+=("$arch")
done

case "$purpose" in
  run) packages=("${run_packages[@]}") ;;
  bench) packages=("${run_packages[@]}" libbenchmark-dev) ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: setup.sh [run|bench|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ "${#missing[@]}" -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages: ${missing[*]} (run as root to install them)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [ "$purpose" = test ]; then
  for arch in "${foreign_architectures[@]}"; do
    dpkg --print-foreign-architectures | grep -qx "$arch" || dpkg --add-architecture "$arch"
  done
fi
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
