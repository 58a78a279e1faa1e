#!/usr/bin/env bash
# Sets up, builds and runs every test: the suite under Debian's regina,
# Regina 3.9.5 and ooRexx; the build in every configuration with warnings as
# errors, the module for musl among them, whose REXX tests run through
# Regina built on musl; the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer and the concurrency test under ThreadSanitizer;
# a bounded run of each fuzz target; the Windows DLLs under Wine with every
# REXX test through Regina for Windows, the Windows zip and installer; Linux
# on every other CPU of scripts/cpus.tsv under qemu, with each CPU's Debian
# package and, where RPM systems ship for it, its RPM; (as root) the module
# installed the two ways a user would; and the RPM with its rpmlint check.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
step() { echo; echo "#### $* ($((SECONDS - started)) s)"; }
step setup;             scripts/setup.sh test
step ooRexx;            scripts/oorexx.sh
step Regina 3.9.5;      scripts/regina.sh
step build;             scripts/build.sh
step suite;             ctest --test-dir build --output-on-failure
step build matrix;      scripts/build_matrix.sh
step sanitizers;        scripts/sanitize.sh
step fuzzing;           scripts/fuzz.sh 20
step Windows;           scripts/windows_check.sh
step other CPUs;        scripts/cross_check.sh
step install;           scripts/install_check.sh
step RPM;               scripts/rpm.sh
step done;              echo "all checks passed"
