#!/usr/bin/env bash
# Runs a command with the clock standing still at an instant (libfaketime):
# every process it starts reads that very second, however long it takes to
# start (Wine takes seconds). Timeouts, measured on the monotonic clock,
# still run.
# libfaketime is preloaded directly rather than through its `faketime`
# wrapper: the wrapper names a semaphore after its own process id and
# refuses to start when one left behind by an earlier, killed run has that
# name. A frozen clock needs none of the state the wrapper shares. ld.so
# reads $LIB as the lib folder of each process's own word size, so 32-bit
# Wine finds the 32-bit libfaketime.
# usage: at_clock.sh UTC_SECONDS COMMAND [ARGS...]
set -euo pipefail
export FAKETIME=$1 FAKETIME_FMT=%s FAKETIME_DONT_FAKE_MONOTONIC=1
shift
# shellcheck disable=SC2016 # $LIB is ld.so's, not the shell's
export LD_PRELOAD='/usr/$LIB/faketime/libfaketime.so.1'"${LD_PRELOAD:+:$LD_PRELOAD}"
exec "$@"
