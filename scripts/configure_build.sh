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
  while [ "$#" -gt 0 ]; do
    if [ "$1" = --target ]; then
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
    echo "building $dir failed (all of it in $dir/build.log)" >&2
    return 1
  fi
}

# The project's own checks build with warnings as errors, and their REXX
# tests also run under each of this machine's other interpreters that is
# installed (Regina 3.9.5, ooRexx: tests/rexx/interpreters.sh).
checks_build() {  # checks_build DIR [CMAKE_ARGUMENT...] [--target NAME...]
  local dir=$1 name installed=()
  shift
  source tests/rexx/interpreters.sh
  for name in "${native_interpreters[@]}"; do
    interpreter "$name" 2>/dev/null && installed+=("$name")
  done
  configure_and_build "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLMIRAN_WERROR=ON \
    -DTOLMIRAN_TESTS=ON -DTOLMIRAN_BENCHMARKS=ON \
    -DTOLMIRAN_INTERPRETERS="$(IFS=';'; echo "${installed[*]}")" "$@"
}
