#!/usr/bin/env bash
# The rules of run_ctest (scripts/lib/test_runner.sh), which every run of
# CTest in the checks goes through, each shown on a small build made here:
# a CTestTestfile.cmake of tests that pass, skip with a reason, or skip
# without one, which CTest runs with no configure step.
#   good               a test that passes beside one that skips with its
#                      reason: run_ctest passes and prints the reason
#   reasonless_skip    a skip that prints no reason, or a blank one, fails
#   no_test_selected   a filter that selects no test fails
#   every_test_skipped a run whose every test skipped fails
#   name_missing       a test the build lists that the expected list does
#                      not name, or one it names that the build lacks, fails
# usage: run_ctest_rules.sh TEST_RUNNER_SH RULE
set -euo pipefail
source "$1"
rule=$2
work=
trap 'rm -rf "$work"' EXIT
work=$(mktemp -d)

# build DIR TEST...: a build in DIR whose tests are named NAME:KIND, KIND
# being pass, skip (with a reason), silent_skip (none) or blank_skip
# ("skipped:" and blanks).
build() {
  local dir=$work/$1 test name
  shift
  mkdir -p "$dir"
  for test in "$@"; do
    name=${test%%:*}
    case ${test#*:} in
      pass) echo "add_test($name true)" ;;
      skip) echo "add_test($name sh -c \"echo 'skipped: nothing to check here'; exit 77\")" ;;
      silent_skip) echo "add_test($name sh -c \"exit 77\")" ;;
      blank_skip) echo "add_test($name sh -c \"echo 'skipped:  '; exit 77\")" ;;
      *) echo "FAIL: no kind of fixture test '$test'" >&2; exit 2 ;;
    esac
    echo "set_tests_properties($name PROPERTIES SKIP_RETURN_CODE 77)"
  done >"$dir/CTestTestfile.cmake"
}

failed=0
# expect pass|fail SAYING WHAT [run_ctest ARGUMENT...]: run_ctest on the
# arguments (its build and log under the work folder) must pass or fail,
# and print SAYING either way.
expect() {
  local outcome=$1 saying=$2 what=$3 label=$4 dir=$work/$5 expected=$6 status=0
  shift 6
  run_ctest "$label" "$dir" "$dir.log" "$expected" "$@" >"$work/out" 2>&1 || status=$?
  local got=fail
  [[ $status == 0 ]] && got=pass
  if [[ $got == "$outcome" ]] && grep -qF -- "$saying" "$work/out"; then
    echo "run_ctest, as it must, ${outcome}ed on $what:"
    grep -F -- "$saying" "$work/out" | head -n 1
    return 0
  fi
  cat "$work/out" >&2
  echo "FAIL: on $what run_ctest exited with $status; it must $outcome, saying '$saying'" >&2
  failed=1
}

case "$rule" in
  good)
    build good one:pass two:skip
    expect pass "two: nothing to check here" "a test passed and one skipped with its reason" \
      good good own
    BUILD_DIR=$work/good expect pass "100% tests passed" "the build listing what this machine's does" \
      native good native
    expect pass "100% tests passed" "the names of its tests" names good names:one,two ;;
  reasonless_skip)
    build silent one:pass two:silent_skip
    expect fail "two: FAIL: it gave no reason" "a skip that printed no reason" silent silent own
    if skipped_reasons "$work/silent.log" >/dev/null; then
      echo "FAIL: skipped_reasons passed the log of a skip that gave no reason" >&2
      failed=1
    fi
    build blank one:pass two:blank_skip
    expect fail "two: FAIL: it gave no reason" "a skip whose reason is blank" blank blank own ;;
  no_test_selected)
    build some one:pass two:pass
    expect fail "does not list the tests it must run" "a filter that selects no test" \
      filtered some own -R '^none$'
    expect fail "does not list the tests it must run" "names that select no test" \
      named some names:none ;;
  every_test_skipped)
    build skipped one:skip two:skip
    expect fail "every test skipped, none ran" "a run whose every test skipped" skipped skipped own ;;
  name_missing)
    build two one:pass two:pass
    build three one:pass two:pass three:pass
    BUILD_DIR=$work/two expect fail "> three" "a test the expected list does not name" \
      extra three native
    BUILD_DIR=$work/three expect fail "< three" "a test expected that the build lacks" \
      lacking two native
    expect fail "< three" "a name given that the build lacks" named two names:one,two,three ;;
  *) echo "usage: run_ctest_rules.sh TEST_RUNNER_SH good|reasonless_skip|no_test_selected|every_test_skipped|name_missing" >&2
     exit 2 ;;
esac
[[ $failed == 0 ]] || exit 1
