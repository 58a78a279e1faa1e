#!/usr/bin/env bash
# Runs a command with the clock standing still at an instant (libfaketime):
# every process it starts reads that very second, however long it takes to
# start (Wine takes seconds). Timeouts, measured on the monotonic clock,
# still run.
# usage: at_clock.sh UTC_SECONDS COMMAND [ARGS...]
set -euo pipefail
seconds=$1
shift
export FAKETIME_FMT=%s FAKETIME_DONT_FAKE_MONOTONIC=1
exec faketime -f "$seconds" "$@"
