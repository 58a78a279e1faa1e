# Sourced by the scripts that run a build's REXX tests under another
# interpreter (Regina on musl, under Wine, under qemu): the one way they run
# them and report.
#
# rexx_tests INTERPRETER BUILD_DIR LOG [CTEST_ARGUMENT...]
#   checks the interpreter's version once (tests/rexx/rexx.sh
#   --check-version), runs BUILD_DIR's tests under it with CTest, all the
#   output in LOG, and prints CTest's summary, the call table's lines and
#   each skipped test with the reason it gave. It fails on a failed test,
#   showing that test's output, on a skip without a reason, and when
#   BUILD_DIR holds other tests for the filter than this machine's own build
#   (build/, or $BUILD_DIR) does, or none.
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
           ctest --test-dir "$build" --no-tests=error -V "$@"; } >"$log" 2>&1; then
    failed_output "$log"
    return 1
  fi
  grep -E '^[0-9]+% tests passed' "$log"
  sed -n 's/^[0-9]*: \(call table:\)/  \1/p' "$log"
  skipped_reasons "$log"
}

# ctest_names BUILD_DIR [CTEST_ARGUMENT...]: the names of the tests the
# filter selects, sorted.
ctest_names() {
  local build=$1
  shift
  ctest --test-dir "$build" -N "$@" | sed -n 's/^ *Test *#[0-9]*: //p' | sort
}

# failed_output LOG: from CTest's verbose output LOG, each failed test's own
# lines and the summary; all of LOG when no test failed (CTest or the
# version check did).
failed_output() {
  awk '
    FNR == NR { if (/^[[:space:]]*[0-9]+ - .* \([^)]*\)$/ && !/\(Skipped\)$/) { failed[$1] = 1; any = 1 }
                next }
    !any { print; next }
    /^[0-9]+% tests passed/ { summary = 1 }
    { number = $1; sub(/:$/, "", number) }
    (number in failed) || /^[0-9]+\/[0-9]+ Test/ || summary { print }' "$1" "$1"
}

# skipped_reasons LOG: each test that CTest's verbose output LOG lists as
# skipped, with the line starting "skipped:" that the test printed; fails
# for a skip that gave none. The reasons are read from LOG, not from the
# build's Testing/ folder, which any other CTest run in that build (even
# "ctest -N") rewrites.
skipped_reasons() {
  grep -q ' (Skipped)$' "$1" || return 0
  echo "  skipped:"
  awk '
    /^[0-9]+: skipped: / { number = $1; sub(/:$/, "", number)
                           if (!(number in reason)) reason[number] = substr($0, length($1) + 11) }
    /^[[:space:]]*[0-9]+ - .* \(Skipped\)$/ {
      number = $1; test = $0
      sub(/^[[:space:]]*[0-9]+ - /, "", test); sub(/ \(Skipped\)$/, "", test)
      if (number in reason) printf "    %s: %s\n", test, reason[number]
      else { printf "    %s: FAIL: it gave no reason\n", test; failed = 1 }
    }
    END { exit failed }' "$1"
}
