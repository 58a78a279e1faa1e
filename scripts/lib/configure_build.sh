# Sourced by the scripts that build the module: the one way they configure
# and build it.
#
# configure_and_build DIR [CMAKE_ARGUMENT...] [--target NAME...]
#   configures this source tree into DIR with the arguments (a later -D
#   overrides an earlier one) and builds it, or only the named targets.
#   The output goes to DIR/build.log; on failure its last lines are shown.
configure_and_build() {
  local dir=$1
  shift
  local configure=() targets=()
  while (( $# > 0 )); do
    if [[ "$1" == --target ]]; then
      targets+=(--target "$2")
      shift 2
    else
      configure+=("$1")
      shift
    fi
  done
  mkdir -p "$dir"
  if ! { cmake -S . -B "$dir" "${configure[@]}" &&
         cmake --build "$dir" -j "$(nproc)" "${targets[@]}"; } >"$dir/build.log" 2>&1; then
    tail -n 30 "$dir/build.log" >&2
    echo "FAIL: building $dir (all of it in $dir/build.log)" >&2
    return 1
  fi
}

# The project's own checks build with warnings as errors, and their REXX
# tests also run under each interpreter of tests/rexx/interpreters.tsv that
# runs every build's tests and is installed here.
checks_build() {  # checks_build DIR [CMAKE_ARGUMENT...] [--target NAME...]
  local dir=$1 installed
  shift
  source tests/rexx/interpreters.sh
  mapfile -t installed < <(installed_interpreters build)
  configure_and_build "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLMIRAN_WERROR=ON \
    -DTOLMIRAN_TESTS=ON -DTOLMIRAN_BENCHMARKS=ON \
    -DTOLMIRAN_INTERPRETERS="$(IFS=';'; echo "${installed[*]}")" \
    -DOOREXX_PREFIX="$oorexx_prefix" "$@"
}

# windows_dll ARCH [DIR [CMAKE_ARGUMENT...] [--target NAME...]]
#   cross-builds DIR (build-windows-ARCH)/TOLMIRAN.DLL for Windows on ARCH
#   (a target of scripts/lib/windows.tsv) with MinGW-w64, as the checks, the zip and the installer
#   take it; the whole build (the test program for Wine too) unless targets
#   are named.
windows_dll() {
  local arch=$1 dir=${2:-build-windows-$1}
  shift $(($# < 2 ? $# : 2))
  checks_build "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DTOLMIRAN_WINDOWS_ARCH="$arch" \
    -DCMAKE_BUILD_TYPE=Release -DTOLMIRAN_TESTS=OFF -DTOLMIRAN_BENCHMARKS=OFF "$@"
}

# musl_module DIR: builds DIR/libTOLMIRAN.so for musl on this machine's CPU
#   (cmake/musl.cmake), the module alone; fails unless it needs musl's C
#   library and nothing else.
musl_module() {
  local needed
  checks_build "$1" -DCMAKE_TOOLCHAIN_FILE=cmake/musl.cmake -DCMAKE_BUILD_TYPE=Release \
    -DTOLMIRAN_TESTS=OFF -DTOLMIRAN_BENCHMARKS=OFF --target TOLMIRAN || return 1
  needed=$(readelf -d "$1/libTOLMIRAN.so" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  [[ "$needed" == libc.so ]] ||
    { echo "FAIL: the musl module needs '$needed', not musl's libc.so alone" >&2; return 1; }
}
