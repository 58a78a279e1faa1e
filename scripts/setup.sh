#!/usr/bin/env bash
# Installs what TOLMIRAN needs on Debian (as root), for one purpose:
#   setup.sh run     building the module and running a REXX program with it
#   setup.sh bench   that, Google Benchmark and valgrind, for scripts/bench.sh
#   setup.sh suite   building with the tests and running the suite: the test
#                    command's first steps, while it installs the rest
#   setup.sh test    everything the test command uses (the default)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/cpus.sh
source scripts/lib/packages.sh
source scripts/lib/windows.sh
purpose=${1:-test}

run_packages=(
  g++ cmake make                 # compiler and build
  regina-rexx libregina3-dev     # the interpreter and its rexxsaa.h
)
suite_packages=(
  binutils                       # nm and objdump for the export checks
  libgtest-dev libbenchmark-dev  # unit tests and benchmarks
  libfaketime                    # the clock at chosen instants
  locales                        # a Shift_JIS locale for the code-page test
  strace                         # counting system calls
)
test_packages=(
  file                           # the cross builds' type
  clang libclang-rt-dev          # sanitizers, libFuzzer, the clang build
  build-essential dpkg-dev debhelper lintian dpkg-repack  # the Debian package, its check, putting one back
  autopkgtest                    # the package's own test, against it installed
  rpm rpmlint debugedit elfutils cpio     # the RPM, its debuginfo package and its check
  zip unzip nsis                 # the Windows zip and installer
  qemu-user                      # other CPUs (see use_backports below)
  musl-tools                     # the module and Regina on musl
)
# Each Windows target's cross compiler and Wine; each other CPU's cross
# compiler. The architectures whose own Debian packages are installed: a
# Wine's (32-bit Wine is i386's). Each other CPU's own packages (its Regina,
# run under qemu) are fetched, not installed, by apt lists of their own
# (cpu_packages): given to this machine's apt, their architectures would
# make each of its starts read all their lists.
foreign_architectures=()
for arch in $(windows_targets); do
  windows_facts "$arch"
  for package in "${windows_packages[@]}"; do
    test_packages+=("$package")
    [[ "$package" != *:* ]] || foreign_architectures+=("${package#*:}")
  done
done
for arch in $(cpu_list --foreign); do
  cpu_facts "$arch"
  test_packages+=("g++-$cpu_triple")
done

mapfile -t foreign_architectures < <(printf '%s\n' "${foreign_architectures[@]}" | sort -u | grep .)

case "$purpose" in
  run) packages=("${run_packages[@]}") ;;
  bench) packages=("${run_packages[@]}" libbenchmark-dev valgrind) ;;
  # With the suite's packages, the C library of each architecture added:
  # installed later (with Wine), it would upgrade this machine's own to its
  # version, which must be the same, while the suite runs.
  suite) packages=("${run_packages[@]}" "${suite_packages[@]}"
                   "${foreign_architectures[@]/#/libc6:}") ;;
  test) packages=("${run_packages[@]}" "${suite_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: setup.sh [run|bench|suite|test]" >&2; exit 2 ;;
esac

if [[ "$purpose" == @(suite|test) ]] && [[ $(id -u) == 0 ]]; then
  for arch in "${foreign_architectures[@]}"; do
    dpkg --print-foreign-architectures | grep -qx "$arch" || dpkg --add-architecture "$arch"
  done
fi
# use_backports PACKAGE...: on Debian 12, these packages come from its
# backports, whatever version is installed. Its qemu-user (7.2) keeps a flag
# for each page of a 32-bit guest's memory and walks them one by one on each
# mmap: a start of 32-bit Wine, which reserves most of its 4 GiB, took 50
# CPU-seconds there and 1.4 s under backports' 10.0 (measured with
# call_cases.exe). Backports' qemu-user is built static: nothing else comes
# with it. An apt pin names these packages alone.
use_backports() {
  local codename package
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [[ "$codename" == bookworm ]] || return 0
  local sources=/etc/apt/sources.list.d/tolmiran-backports.sources
  local pin=/etc/apt/preferences.d/tolmiran-backports
  if [[ ! -e $sources || ! -e $pin ]]; then
    printf '%s\n' "Types: deb" "URIs: http://deb.debian.org/debian" \
      "Suites: $codename-backports" "Components: main" \
      "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" >"$sources"
    printf '%s\n' "Package: $*" "Pin: release n=$codename-backports" "Pin-Priority: 990" >"$pin"
  fi
  for package in "$@"; do
    # Backports' versions say ~bpo: an older one installed is replaced
    # (need_packages reads the new source first); one not installed comes
    # with the others, from backports through the pin.
    ! package_installed "$package" ||
      [[ "$(dpkg-query -W -f='${Version}' "$package")" == *~bpo* ]] ||
      need_packages --upgrade "$package"
  done
}

if [[ "$purpose" == @(suite|test) ]] && [[ $(id -u) == 0 ]]; then
  use_backports qemu-user
fi
need_packages "${packages[@]}"
