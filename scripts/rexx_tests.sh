# Sourced by the scripts that run a build's REXX tests under another
# interpreter (Regina on musl, under Wine, under qemu): the one way they run
# them and report.
#
# rexx_tests INTERPRETER BUILD_DIR LOG [CTEST_ARGUMENT...]
#   checks the interpreter's version once (tests/rexx/rexx.sh
#   --check-version), runs BUILD_DIR's tests under it with CTest, all the
#   output in LOG, and prints CTest's summary, the call table's lines and
#   each skipped test with the reason it gave. It fails, showing LOG, on a
#   failed test or a skip without a reason, and when BUILD_DIR holds other tests for the filter than
#   this machine's own build (build/, or $BUILD_DIR) does, or none.
rexx_tests() {
  local name=$1 build=$2 log=$3 expected listed
  shift 3
  expected=$(ctest_names "${BUILD_DIR:-build}" "$@")
  listed=$(ctest_names "$build" "$@")
  if [ -z "$expected" ] || [ "$listed" != "$expected" ]; then
    echo "FAIL: the REXX tests of $build are not those of ${BUILD_DIR:-build}:"
    diff <(echo "$expected") <(echo "$listed") || true
    return 1
  fi
  if ! { TOLMIRAN_INTERPRETER=$name tests/rexx/rexx.sh --check-version &&
         TOLMIRAN_INTERPRETER=$name TOLMIRAN_VERSION_CHECKED=$name \
           ctest --test-dir "$build" --no-tests=error --output-on-failure "$@"; } >"$log" 2>&1; then
    cat "$log"
    return 1
  fi
  grep -E '^[0-9]+% tests passed' "$log"
  grep -h '^call table:' "$build/Testing/Temporary/LastTest.log" | sed 's/^/  /' || true
  skipped_reasons "$log" "$build"
}

# ctest_names BUILD_DIR [CTEST_ARGUMENT...]: the names of the tests the
# filter selects, sorted.
ctest_names() {
  local build=$1
  shift
  ctest --test-dir "$build" -N "$@" | sed -n 's/^ *Test *#[0-9]*: //p' | sort
}

# skipped_reasons LOG BUILD_DIR: each test CTest's output LOG lists as
# skipped, with the line starting "skipped:" that the test printed; fails
# for a skip that gave none.
skipped_reasons() {
  local names
  names=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$1")
  [ -n "$names" ] || return 0
  echo "  skipped:"
  awk -v names="$names" '
    BEGIN { n = split(names, list, "\n"); for (i = 1; i <= n; ++i) wanted[list[i]] = 1 }
    /^[0-9]+\/[0-9]+ Test: / { test = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", test); reason = "" }
    /^skipped: / && reason == "" { reason = substr($0, 10) }
    /^<end of output>$/ && (test in wanted) {
      if (reason == "") { reason = "FAIL: it gave no reason"; failed = 1 }
      printf "    %s: %s\n", test, reason
      delete wanted[test]
    }
    END { for (test in wanted) { printf "    %s: FAIL: no output\n", test; failed = 1 }
          exit failed }' "$2/Testing/Temporary/LastTest.log"
}
