#!/usr/bin/env bash
# Runs a command with the clock standing still at an instant (libfaketime):
# every process it starts reads that very second, however long it takes to
# start (Wine takes seconds). Timeouts, measured on the monotonic clock,
# still run.
# libfaketime is preloaded directly rather than through its `faketime`
# wrapper, which names a semaphore after its own process id and refuses to
# start when an earlier, killed run left one with that name. ld.so reads
# $LIB as the lib folder of each process's own word size, so 32-bit Wine
# finds the 32-bit libfaketime.
# The first process that loads libfaketime makes the state its children
# share (in /dev/shm) and removes it when it exits, but not when it execs
# another program; so that first process is a shell that waits for the
# command rather than becoming it.
# usage: at_clock.sh UTC_SECONDS COMMAND [ARGS...]
set -euo pipefail
export FAKETIME=$1 FAKETIME_FMT=%s FAKETIME_DONT_FAKE_MONOTONIC=1
shift
# shellcheck disable=SC2016 # $LIB is ld.so's, not the shell's
export LD_PRELOAD='/usr/$LIB/faketime/libfaketime.so.1'"${LD_PRELOAD:+:$LD_PRELOAD}"
exec bash -c '"$@"; exit $?' at_clock "$@"
