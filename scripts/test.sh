#!/usr/bin/env bash
# Sets up, installs each interpreter of tests/rexx/interpreters.tsv with
# its script, builds and runs every test: the suite under Debian's regina,
# and the Regina and ooRexx built from source; the build in every
# configuration with warnings as errors, the module for musl among them,
# whose REXX tests run through Regina built on musl; a bounded run of each
# fuzz target; (as root) the module installed the two ways a user would;
# the RPM with its rpmlint check; the suite again under AddressSanitizer
# and UndefinedBehaviorSanitizer and the concurrency test under
# ThreadSanitizer. Beside those from the fuzzing on, the Windows DLLs under
# Wine with every REXX test through Regina for Windows, the Windows zip and
# installer; beside those from the install check on, Linux on every other
# CPU of scripts/lib/cpus.tsv under qemu, with each CPU's Debian package
# and, where RPM systems ship for it, its RPM. Every file of a release is
# built on the way by the scripts scripts/release.sh calls; the source and
# musl tarballs, which only a release makes, are released twice and must
# be alike.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
source scripts/lib/test_runner.sh
# step NAME: a step begins; its start and the CPU-seconds used so far are
# kept for the table of steps printed at the end, which also gives each
# check that went on beside the steps (beside, below).
step_names=() step_starts=() step_cpu=()
beside_names=() beside_pids=() beside_logs=() beside_from=() beside_seconds=() beside_cpu=()
step() {
  local i
  for i in "${!beside_from[@]}"; do beside_from[i]=${beside_from[i]:-$*}; done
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
  for i in "${!beside_names[@]}"; do
    echo "| ${beside_names[i]}, beside the steps from ${beside_from[i]} |" \
         "${beside_seconds[i]} | ${beside_cpu[i]} |"
  done
  echo "| all | ${step_starts[-1]} | ${step_cpu[-1]} |"
  echo "(a step's CPU-seconds are those of its processes that ended in it, a" \
       "check's beside it among them if it ended then)"
}
# beside NAME SCRIPT [ARGUMENT...]: starts a check that goes on beside the
# steps that follow (the table names the first of them), in a process group
# of its own, its output kept until beside_report NAME prints it; if this
# script stops first, its EXIT trap (beside_stop) ends the check and prints
# what it wrote.
beside() {
  local name=$1 log
  shift
  log=$(mktemp)
  beside_names+=("$name") beside_logs+=("$log") beside_from+=("")
  echo; echo "#### $name, beside the next steps ($((SECONDS - started)) s)"
  set -m
  {
    status=0 check_shell=$BASHPID check_started=$SECONDS
    "$@" || status=$?
    echo "(the check took $((SECONDS - check_started)) s, $(cpu_seconds "$check_shell") CPU-seconds)"
    exit "$status"
  } >"$log" 2>&1 &
  beside_pids+=($!)
  set +m
}
beside_report() {  # beside_report NAME: waits for that check, prints its report
  local i status=0
  for i in "${!beside_names[@]}"; do [[ "${beside_names[i]}" != "$1" ]] || break; done
  step "$1 report"
  wait "${beside_pids[i]}" || status=$?
  beside_pids[i]=""
  cat "${beside_logs[i]}"
  read -r "beside_seconds[i]" "beside_cpu[i]" < <(sed -n \
    's/^(the check took \([0-9]*\) s, \([0-9]*\) CPU-seconds)$/\1 \2/p' "${beside_logs[i]}")
  rm -f "${beside_logs[i]}"
  [[ $status == 0 ]] || { echo "FAIL: $1 ($status)" >&2; exit 1; }
}
beside_stop() {  # on a failure: ends the checks still running, whose own traps clean up
  local i
  for i in "${!beside_names[@]}"; do
    [[ -n "${beside_pids[i]}" ]] || continue
    kill -TERM -- "-${beside_pids[i]}" 2>/dev/null || true
    wait "${beside_pids[i]}" 2>/dev/null || true
    echo "#### ${beside_names[i]} until it was ended:"
    cat "${beside_logs[i]}"
    rm -f "${beside_logs[i]}"
  done
}
source tests/rexx/interpreters.sh

# Each interpreter's install is a build of its own; a build that needs a
# package installs it in its turn (need_packages). Those the build needs
# start at once, beside the install of the packages the build and the suite
# need; the other interpreters and the rest of the packages start once
# those packages are in, and go on beside the build and the suite until the
# build matrix, which needs them all. (At a lower priority, the rest of the
# packages, unpacked mostly on a core, took 200 s longer than the suite on
# a Debian machine with nothing installed.) Each runs in a process group of
# its own, which a failure ends with the others.
step setup, the interpreters beside it
installs=() install_pids=()
stop_installs() {
  local pid
  for pid in "${install_pids[@]}"; do [[ -z $pid ]] || kill -TERM -- "-$pid" 2>/dev/null || true; done
  for pid in "${install_pids[@]}"; do [[ -z $pid ]] || wait "$pid" 2>/dev/null || true; done
}
start_install() {  # start_install SCRIPT [ARGUMENT...]: starts it in a process group of its own
  installs+=("$*")
  set -m
  "$@" >/dev/null &
  install_pids+=($!)
  set +m
}
installed() {  # installed [INSTALL...]: waits for these installs, or for all the others
  local i
  for i in "${!install_pids[@]}"; do
    [[ -n "${install_pids[i]}" ]] || continue
    (( $# == 0 )) || printf '%s\n' "$@" | grep -qxF "${installs[i]}" || continue
    wait "${install_pids[i]}" || { echo "FAIL: ${installs[i]}" >&2; exit 1; }
    echo "${installs[i]}"
    install_pids[i]=""
  done
}
trap stop_installs EXIT
mapfile -t build_installs < <(interpreter_installs build)
for install in "${build_installs[@]}"; do
  # shellcheck disable=SC2086  # the table's arguments are words
  start_install scripts/$install
done
scripts/setup.sh suite
while read -r install; do
  # shellcheck disable=SC2086
  printf '%s\n' "${build_installs[@]}" | grep -qxF "$install" || start_install scripts/$install
done < <(interpreter_installs)
start_install scripts/setup.sh test
step interpreters the build needs
installed "${build_installs[@]/#/scripts/}"
step build;             scripts/build.sh
step suite
# Each interpreter's version is checked here, once for the steps that
# follow, rather than by each run of a program.
TOLMIRAN_VERSION_CHECKED=$(versions_checked build)
export TOLMIRAN_VERSION_CHECKED
run_ctest suite build build/suite.log native
step the other packages and interpreters
installed
trap - EXIT
step build matrix;      scripts/build_matrix.sh
step release, twice;    scripts/release_check.sh

# The Windows check runs one Wine program at a time, mostly on one core: it
# goes on beside the steps that follow (none of which runs a test in build/).
# The fuzz targets come next, each on a core of its own for its 20 s. Then
# the other CPUs, which would keep every core busy alone, go on beside the
# steps that leave one idle: the install check, which waits on apt and
# dpkg, the RPM and the sanitizers, whose unit tests are one file and whose
# ThreadSanitizer build is one program.
trap beside_stop EXIT
beside Windows scripts/windows_check.sh
step fuzzing;              scripts/fuzz.sh 20
beside "other CPUs" scripts/cross_check.sh
step install;              scripts/install_check.sh
step RPM;                  scripts/rpm.sh
step sanitizers;           scripts/sanitize.sh
beside_report "other CPUs"
beside_report Windows
trap - EXIT
step done;                 step_times; echo "all checks passed"
