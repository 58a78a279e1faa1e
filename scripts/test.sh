#!/usr/bin/env bash
# Sets up, installs each interpreter of tests/rexx/interpreters.tsv with
# its script, builds and runs every test: the suite under Debian's regina,
# and the Regina and ooRexx built from source; the build in every
# configuration with warnings as errors, the module for musl among them,
# whose REXX tests run through Regina built on musl; (as root) the module
# installed the two ways a user would; the RPM with its rpmlint check; a
# bounded run of each fuzz target; the suite again under AddressSanitizer
# and UndefinedBehaviorSanitizer and the concurrency test under
# ThreadSanitizer; Linux on every other CPU of scripts/lib/cpus.tsv under
# qemu, with each CPU's Debian package and, where RPM systems ship for it,
# its RPM; and, beside those, the
# Windows DLLs under Wine with every REXX test through Regina for Windows,
# the Windows zip and installer. Every file of a release is built on the
# way by the scripts scripts/release.sh calls; the source and musl tarballs,
# which only a release makes, are released twice and must be alike.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
source scripts/lib/test_runner.sh
# step NAME: a step begins; its start and the CPU-seconds used so far are
# kept for the table of steps printed at the end.
step_names=() step_starts=() step_cpu=()
step() {
  step_names+=("$*") step_starts+=("$((SECONDS - started))") step_cpu+=("$(cpu_seconds)")
  echo; echo "#### $* (${step_starts[-1]} s)"
}
cpu_seconds() {  # cpu_seconds [PID]: the user and system CPU-seconds of the children
                 # of this script (or of PID) that have ended
  local stat fields
  stat=$(<"/proc/${1:-$$}/stat")
  read -ra fields <<<"${stat##*) }"  # the fields after the command's name, from the state on
  echo $(( (fields[13] + fields[14]) / $(getconf CLK_TCK) ))  # cutime and cstime
}
step_times() {  # the table: each step's seconds and CPU-seconds, to the next step's start
  local i
  echo; echo "| Step | Seconds | CPU-seconds |"; echo "|---|---:|---:|"
  for i in "${!step_names[@]}"; do
    (( i + 1 < ${#step_names[@]} )) || break
    echo "| ${step_names[i]} | $((step_starts[i + 1] - step_starts[i])) |" \
         "$((step_cpu[i + 1] - step_cpu[i])) |"
  done
  echo "| Windows, beside the steps from install | $windows_seconds | $windows_cpu |"
  echo "| all | ${step_starts[-1]} | ${step_cpu[-1]} |"
  echo "(a step's CPU-seconds are those of its processes that ended in it, the" \
       "Windows check's among them if it ended then)"
}
source tests/rexx/interpreters.sh

# Each interpreter's install is a build of its own, mostly on one core
# (Regina's configure): they start at once, beside the packages' install,
# which keeps one core busy; a build that needs a package installs it in
# its turn (need_packages). Each runs in a process group of its own, which
# a failure ends with the others.
step setup, the interpreters beside it
installs=() install_pids=()
stop_installs() {
  local pid
  for pid in "${install_pids[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
  for pid in "${install_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_installs EXIT
set -m
while read -r script arguments; do
  installs+=("scripts/$script $arguments")
  # shellcheck disable=SC2086  # the table's arguments are words
  "scripts/$script" $arguments >/dev/null &
  install_pids+=($!)
done < <(interpreter_installs)
set +m
scripts/setup.sh test
step interpreters
for i in "${!install_pids[@]}"; do
  wait "${install_pids[i]}" || { echo "FAIL: ${installs[i]}" >&2; exit 1; }
  echo "${installs[i]}"
done
trap - EXIT
step build;             scripts/build.sh
step suite
# Each interpreter's version is checked here, once for the steps that
# follow, rather than by each run of a program.
TOLMIRAN_VERSION_CHECKED=$(versions_checked build)
export TOLMIRAN_VERSION_CHECKED
run_ctest suite build build/suite.log native
step build matrix;      scripts/build_matrix.sh
step release, twice;    scripts/release_check.sh

# The Windows check runs one Wine program at a time, mostly on one core: it
# goes on beside the steps that follow (none of which runs a test in build/),
# in a process group of its own, and its report is printed after them. The
# steps that leave a core idle come first, while it runs: the install
# check waits on apt and dpkg, and each fuzz target runs on one core; the
# other CPUs, which keep every core busy, come last.
step Windows, beside the next steps
stop_windows() {  # on a failure below: end the check, whose own trap cleans up
  if [[ -n $windows ]]; then
    kill -TERM -- "-$windows" 2>/dev/null || true
    wait "$windows" 2>/dev/null || true
    echo "#### the Windows check until it was ended:"
    cat "$windows_log"
  fi
  rm -f "$windows_log"
}
windows_log=
windows=""
trap stop_windows EXIT
windows_log=$(mktemp)
windows_started=$SECONDS
set -m
{
  status=0 check_shell=$BASHPID
  scripts/windows_check.sh || status=$?
  echo "(the Windows check took $((SECONDS - windows_started)) s, $(cpu_seconds "$check_shell") CPU-seconds)"
  exit "$status"
} >"$windows_log" 2>&1 &
windows=$!
set +m

step install;           scripts/install_check.sh
step RPM;               scripts/rpm.sh
step fuzzing;           scripts/fuzz.sh 20
step sanitizers;        scripts/sanitize.sh
step other CPUs;        scripts/cross_check.sh
step Windows report
windows_status=0
wait "$windows" || windows_status=$?
trap - EXIT
cat "$windows_log"
read -r windows_seconds windows_cpu < <(sed -n \
  's/^(the Windows check took \([0-9]*\) s, \([0-9]*\) CPU-seconds)$/\1 \2/p' "$windows_log")
rm -f "$windows_log"
[[ $windows_status == 0 ]] || { echo "FAIL: the Windows check ($windows_status)" >&2; exit 1; }
step done;              step_times; echo "all checks passed"
