#!/usr/bin/env bash
# Installs what building and testing TOLMIRAN needs on Debian (run as root).
set -euo pipefail

packages=(
  g++ cmake make binutils        # compiler, build, nm for the export check
  regina-rexx libregina3-dev     # the interpreter and its rexxsaa.h
  libgtest-dev libbenchmark-dev  # unit tests and benchmarks
  faketime                       # the clock at chosen instants
  locales                        # a Shift_JIS locale for the code-page test
  clang libclang-rt-14-dev       # sanitizers and libFuzzer
  g++-mingw-w64-x86-64 wine64    # TOLMIRAN.DLL for Windows, run under Wine
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
