#!/usr/bin/env bash
# Linux on other CPUs, each a row of scripts/lib/cpus.tsv: cross-builds the
# module, the unit tests (with that CPU's GoogleTest from Debian), the
# concurrency test and the call-cases program with warnings as errors, and
# runs them under qemu-user: the unit and concurrency tests, every REXX test
# of the suite through that CPU's own Debian Regina (the call table's clock
# rows under its own libfaketime), and the call cases, whose answers must be
# those of this machine's build. Then builds that CPU's Debian package
# (scripts/deb.sh ARCH) and has its Regina find the module where the package
# puts it, in a root of that CPU's own packages, and where RPM systems ship
# for the CPU, its RPM (scripts/rpm.sh RPM_ARCH). As many CPUs are checked
# at a time as the machine has cores, and one more (each check has
# stretches on one core: lintian, rpmlint, packing); each one's report is
# printed whole when it is done.
# usage: cross_check.sh [ARCH...]   (Debian architectures; default: every
#                                    one of scripts/lib/cpus.tsv but this machine's)
#        cross_check.sh --cpu ARCH   (one CPU's check alone, as the above runs it)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/configure_build.sh
source scripts/lib/test_runner.sh
source tests/rexx/interpreters.sh
source scripts/lib/cpus.sh
host_build=$PWD/${BUILD_DIR:-build}
export TOLMIRAN_CROSS=$PWD/build-cross
mkdir -p "$TOLMIRAN_CROSS"
calls=$PWD/tests/calls.tsv

check_cpu() {  # check_cpu ARCH: prints its report; fails on any failure
  local arch=$1 dir=$TOLMIRAN_CROSS/$1 failures=0
  cpu_facts "$arch"
  echo "== Linux on $arch ($cpu_triple, under $cpu_qemu)"
  cpu_packages "$arch" || { echo "FAIL: $arch's packages could not be fetched" >&2; return 1; }
  # Release: the same checks, a fifth less compiling than with debug
  # information, which no run under qemu reads.
  checks_build "$dir/build" -DCMAKE_TOOLCHAIN_FILE=cmake/linux-cross.cmake \
    -DCMAKE_BUILD_TYPE=Release \
    -DTOLMIRAN_CPU="$arch" -DTOLMIRAN_INTERPRETERS= -DTOLMIRAN_BENCHMARKS=OFF \
    -DGTest_DIR="$(cpu_gtest_dir "$arch")" \
    --target TOLMIRAN --target unit_tests --target concurrency_tests --target thread_start \
    --target call_cases ||
    { echo "FAIL: the $arch build" >&2; return 1; }
  file -b "$dir/build/libTOLMIRAN.so" | cut -d, -f1-2
  # CTest runs the test programs under qemu (the toolchain's emulator), and
  # the REXX tests (rexx_tests, below) under the CPU's Regina; the code-page
  # test's host program and its locales are this machine's.
  run_tests() {  # run_tests LABEL TEST...: these tests, each of them, no other
    local label=$1 log=$dir/$1.log
    shift
    run_ctest "$label" "$dir/build" "${log// /_}" "names:$(IFS=,; echo "$*")" ||
      failures=$((failures + 1))
  }
  # The unit tests, and the checks that the table's readers fail on a wrong
  # answer.
  local unit_tests=(unit_tests unit_tests_wrong_answer call_cases_wrong_answer)
  # qemu-i386 on some hosts never returns from starting a thread (a program
  # that starts and joins one hangs): there the concurrency test, which the
  # suite here also runs, is said to be left out rather than left to hang.
  if timeout 60 "$cpu_qemu" -L "/usr/$cpu_triple" "$dir/build/tests/thread_start"; then
    run_tests "unit and concurrency tests" concurrency "${unit_tests[@]}"
  else
    echo "concurrency test: not run, $cpu_qemu here starts no thread"
    run_tests "unit tests" "${unit_tests[@]}"
  fi
  rexx_tests "qemu-$arch" "$dir/build" "$dir/rexx.log" "${rexx_suite_filter[@]}" ||
    failures=$((failures + 1))

  local answers=$dir/answers
  if "$cpu_qemu" -L "/usr/$cpu_triple" "$dir/build/call_cases" \
       --check "$calls" >"$answers" && diff "$answers" "$TOLMIRAN_CROSS/host_answers" >&2; then
    echo "call cases: $(wc -l <"$answers") answers, the table's and the same as on this machine"
  else
    cat "$answers" >&2
    echo "FAIL: $arch answers differently from this machine" >&2
    failures=$((failures + 1))
  fi
  # The same calls through the routine the package table names VESKIN.
  if "$cpu_qemu" -L "/usr/$cpu_triple" "$dir/build/call_cases" \
       --package --check "$calls" >"$dir/package_answers" &&
     diff "$dir/package_answers" "$TOLMIRAN_CROSS/host_answers" >&2; then
    echo "package table: the same answers through RexxGetPackage's VESKIN"
  else
    echo "FAIL: $arch answers otherwise through its package table" >&2
    failures=$((failures + 1))
  fi

  # The package, unpacked with the CPU's own libc6 and Regina into a root
  # that qemu takes as the whole file system: nothing on the loader's path.
  local package installed=$dir/installed deb
  package=$(bash scripts/deb.sh "$arch") || { echo "FAIL: $arch's Debian package" >&2; return 1; }
  echo "package: $(basename "$package"), $(dpkg-deb -f "$package" Depends)"
  rm -rf "$installed"
  for deb in "$package" "$dir"/debs/libc6_*.deb "$dir"/debs/regina-rexx_*.deb \
      "$dir"/debs/libregina3_*.deb; do
    dpkg-deb -x "$deb" "$installed"
  done
  # A link to an absolute path (ppc64el's and mips64el's loader in /lib64)
  # would leave the root for this machine's file system: it points inside.
  local link
  find "$installed" -type l -lname '/*' | while read -r link; do
    ln -sfn "$installed$(readlink "$link")" "$link"
  done
  "$cpu_qemu" -L "$installed" "$installed/usr/bin/regina" "$PWD/examples/check_install.rexx" ||
    { echo "FAIL: $arch's Regina did not find the packaged module" >&2; failures=$((failures + 1)); }

  # Where RPM systems ship for the CPU, its RPM too (scripts/rpm.sh).
  if [[ "$cpu_rpm" != - ]]; then
    local rpm_log=$dir/rpm.log
    if bash scripts/rpm.sh "$cpu_rpm" >"$rpm_log" 2>&1; then
      echo "RPM: $(grep -o "tolmiran-[^/]*\.$cpu_rpm\.rpm" "$rpm_log" | tr '\n' ' ')"
      echo "  rpmlint:$(tail -n 1 "$(rpm_top "$cpu_rpm")/rpmlint.log" | cut -d';' -f2)"
      echo "  from the RPM: $(head -n 1 "$rpm_log")"
    else
      cat "$rpm_log" >&2
      echo "FAIL: $arch's RPM" >&2
      failures=$((failures + 1))
    fi
  fi
  [[ $failures == 0 ]]
}

# Each CPU is checked by a process of its own (this script with --cpu
# ARCH), so that set -e holds throughout its check: a command that fails
# unguarded fails that CPU.
if [[ "${1:-}" == --cpu ]]; then
  check_cpu "$2"
  exit 0
fi

arches=("$@")
(( ${#arches[@]} > 0 )) || mapfile -t arches < <(cpu_list --foreign)
(( ${#arches[@]} > 0 )) || { echo "FAIL: no CPU to check" >&2; exit 1; }
# An unknown CPU stops the check here, before any check starts.
for arch in "${arches[@]}"; do cpu_facts "$arch"; done
"$host_build/call_cases" --check "$calls" >"$TOLMIRAN_CROSS/host_answers"
# Every CPU's packages at once, before the checks start.
cpu_packages "${arches[@]}"
# Each CPU's check is waited for by its pid, with its status; if this script
# stops, the EXIT trap ends the checks still running.
source scripts/lib/jobs.sh
trap jobs_stop EXIT
declare -A arch_of failed_arch
cpu_done() {  # cpu_done MAX: waits until at most MAX checks run, noting each that failed
  until job_wait "$1"; do failed_arch[${arch_of[$job_failed]}]=1; done
}
for arch in "${arches[@]}"; do
  mkdir -p "$TOLMIRAN_CROSS/$arch"
  cpu_done "$(nproc)"  # one more than the cores
  job_start bash -c 'exec bash scripts/cross_check.sh --cpu "$1" >"$2" 2>&1' \
    check_cpu "$arch" "$TOLMIRAN_CROSS/$arch.report"
  arch_of[${job_pids[-1]}]=$arch
done
cpu_done 0
failed=()
for arch in "${arches[@]}"; do
  cat "$TOLMIRAN_CROSS/$arch.report"
  if [[ -n "${failed_arch[$arch]:-}" ]]; then
    echo "FAIL: $arch" >&2
    failed+=("$arch")
  else
    echo "$arch: passed"
  fi
done
if (( ${#failed[@]} == 0 )); then
  echo "cross check: passed on ${arches[*]}"
  exit 0
fi
echo "FAIL: cross check: failed on ${failed[*]}" >&2
exit 1
