# Sourced by the scripts that run a build's REXX tests under another
# interpreter (Regina on musl, under Wine, under qemu): the one way they run
# them and report.
#
# rexx_tests INTERPRETER BUILD_DIR LOG [CTEST_ARGUMENT...]
#   checks the interpreter's version once (tests/rexx/rexx.sh
#   --check-version), runs BUILD_DIR's tests under it with CTest, all the
#   output in LOG, and prints CTest's summary, the call table's lines and
#   how many tests were skipped. On a failure it shows LOG and fails.
rexx_tests() {
  local name=$1 build=$2 log=$3 skipped
  shift 3
  if ! { TOLMIRAN_INTERPRETER=$name tests/rexx/rexx.sh --check-version &&
         TOLMIRAN_INTERPRETER=$name TOLMIRAN_VERSION_CHECKED=$name \
           ctest --test-dir "$build" --output-on-failure "$@"; } >"$log" 2>&1; then
    cat "$log"
    return 1
  fi
  grep -E '^[0-9]+% tests passed' "$log"
  grep -h '^call table:' "$build/Testing/Temporary/LastTest.log" | sed 's/^/  /' || true
  skipped=$(sed -n '/The following tests did not run:/,/^$/p' "$log" | grep -c '(Skipped)' || true)
  [ "$skipped" -eq 0 ] || echo "  skipped, as they need a moved clock: $skipped"
}
