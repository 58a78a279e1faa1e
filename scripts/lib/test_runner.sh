# Sourced by every script that runs a build's tests (the test command's
# suite, the sanitizer builds, each CPU under qemu, Regina on musl and under
# Wine, the Debian package's build): the one way they run them and report.

# run_ctest LABEL BUILD_DIR LOG EXPECTED [CTEST_ARGUMENT...]
#   runs the tests of BUILD_DIR that the arguments select, CTest's verbose
#   output in LOG, and prints LABEL with CTest's summary, the call table's
#   lines and each skipped test with the reason it gave. EXPECTED says
#   which tests the arguments must select:
#     native          those this machine's own build (build/, or $BUILD_DIR)
#                     lists for the same arguments
#     own             those BUILD_DIR lists (a build whose set of tests is
#                     its own by design, as a sanitizer build's is)
#     names:A,B,...   exactly these; the arguments are then a filter for them
#   The tests run as many at a time as the machine has cores, or
#   $TOLMIRAN_TEST_JOBS: none shares a file or a daemon with another, but
#   for the runs of one Wine prefix. It fails when the
#   selection differs or is empty, on a failed test,
#   showing that test's output, on a skip without a reason, and when every
#   test skipped: a run that checked nothing.
run_ctest() {
  local label=$1 build=$2 log=$3 expected=$4 listed
  shift 4
  case "$expected" in
    names:*)
      local names=${expected#names:}
      set -- -R "^(${names//,/|})\$" "$@"
      expected=$(tr ',' '\n' <<<"$names" | sort) ;;
    native) expected=$(ctest_names "${BUILD_DIR:-build}" "$@") ;;
    own) expected=$(ctest_names "$build" "$@") ;;
    *) echo "FAIL: run_ctest: no such expectation '$expected'" >&2; return 1 ;;
  esac
  listed=$(ctest_names "$build" "$@")
  if [[ -z "$expected" || "$listed" != "$expected" ]]; then
    echo "FAIL: $label: $build does not list the tests it must run:" >&2
    diff <(echo "$expected") <(echo "$listed") >&2 || true
    return 1
  fi
  if ! ctest --test-dir "$build" --no-tests=error -V -j "${TOLMIRAN_TEST_JOBS:-$(nproc)}" "$@" >"$log" 2>&1; then
    failed_output "$log" >&2
    echo "FAIL: $label (the whole output: $log)" >&2
    return 1
  fi
  echo "$label: $(grep -E '^[0-9]+% tests passed' "$log")"
  sed -n 's/^[0-9]*: \(call table:\)/  \1/p' "$log"
  skipped_reasons "$log" || return 1
  if ! grep -qE '^[[:space:]]*[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed ' "$log"; then
    echo "FAIL: $label: every test skipped, none ran" >&2
    return 1
  fi
}

# The filter of the suite's REXX tests that another host (Regina on musl,
# under Wine, under qemu) runs: all of them but the code page's, which
# builds this machine's glibc locales and which each such host replaces or
# leaves out.
rexx_suite_filter=(-L rexx -E '^rexx_code_page$')

# ctest_names BUILD_DIR [CTEST_ARGUMENT...]: the names of the tests the
# filter selects, sorted.
ctest_names() {
  local build=$1
  shift
  ctest --test-dir "$build" -N "$@" | sed -n 's/^ *Test *#[0-9]*: //p' | sort
}

# failed_output LOG: from CTest's verbose output LOG, each failed test's own
# lines and the summary; all of LOG when no test failed (CTest itself did).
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
# for a skip that gave none, or a blank one. The reasons are read from LOG,
# not from the build's Testing/ folder, which any other CTest run in that
# build (even "ctest -N") rewrites.
skipped_reasons() {
  grep -q ' (Skipped)$' "$1" || return 0
  echo "  skipped:"
  awk '
    /^[0-9]+: skipped: *[^[:space:]]/ { number = $1; sub(/:$/, "", number)
                           if (!(number in reason)) reason[number] = substr($0, length($1) + 11) }
    /^[[:space:]]*[0-9]+ - .* \(Skipped\)$/ {
      number = $1; test = $0
      sub(/^[[:space:]]*[0-9]+ - /, "", test); sub(/ \(Skipped\)$/, "", test)
      if (number in reason) printf "    %s: %s\n", test, reason[number]
      else { printf "    %s: FAIL: it gave no reason\n", test > "/dev/stderr"; failed = 1 }
    }
    END { exit failed }' "$1"
}
