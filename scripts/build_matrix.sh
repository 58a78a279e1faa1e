#!/usr/bin/env bash
# Builds everything (module, tests, benchmarks) in the configurations a user
# or a distribution may use, each with warnings as errors, beside the
# checks' own RelWithDebInfo build: g++ Release, g++ with Debian's default
# flags, and clang++ Release, each module with its hardening
# (tests/check_hardening.sh); and the module alone for musl, which must need
# musl's libc and nothing else, checked by the REXX tests of the checks'
# build through Regina built on musl. Then a plain configure as on a machine
# without GoogleTest or Google Benchmark, which must still build the module.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/configure_build.sh
source scripts/lib/test_runner.sh
source tests/rexx/interpreters.sh
top=build-matrix
mkdir -p "$top"

configuration() {  # [build_with=FUNCTION] configuration NAME [CMAKE ARGS...]
  local name=$1
  shift
  if "${build_with:-checks_build}" "$top/$name" "$@" 2>/dev/null; then
    echo "$name: built, no warning"
    tests/check_hardening.sh "$top/$name/libTOLMIRAN.so" | sed "s|^|$name: |" ||
      { echo "FAIL: $name" >&2; return 1; }
  else
    grep -E 'warning|error' "$top/$name/build.log" | head -n 20 >&2
    echo "FAIL: $name" >&2
    return 1
  fi
}

configuration gcc-release -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++
# dpkg-buildflags gives the flags a Debian package is built with
# (optimisation, hardening, fortify).
(
  eval "$(dpkg-buildflags --export=sh)"
  configuration gcc-debian-flags -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_COMPILER=g++
)
configuration clang-release -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++

# The module for musl, built as a release takes it (musl_module), which
# fails unless it needs musl's libc.so alone.
build_with=musl_module configuration musl
echo "musl: the module needs $(readelf -d "$top/musl/libTOLMIRAN.so" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p') alone"
# Every REXX test but the code page's (which builds glibc locales), the
# clock rows checked at the true clock against the core.
echo "musl: Regina $regina_version on musl runs the REXX tests:"
TOLMIRAN_MUSL_MODULE_DIR=$PWD/$top/musl rexx_tests regina-musl "${BUILD_DIR:-build}" \
  "$top/musl/rexx.log" "${rexx_suite_filter[@]}"

# A plain configure where neither test library is found.
plain=$top/plain
configure_and_build "$plain" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
if [[ ! -f "$plain/libTOLMIRAN.so" ]] || ! grep -q 'Tests are not built' "$plain/build.log"; then
  echo "FAIL: plain configure without GoogleTest" >&2
  exit 1
fi
echo "plain configure without GoogleTest or Google Benchmark: module built; it said:"
grep -E 'are not built' "$plain/build.log"
tests/check_hardening.sh "$plain/libTOLMIRAN.so" | sed "s|^|plain: |"
