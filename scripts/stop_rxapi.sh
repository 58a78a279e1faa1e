#!/usr/bin/env bash
# Stops the ooRexx rxapi daemons whose executable lies under FOLDER, except
# the pids listed after it (daemons that were running before and are not ours).
# usage: stop_rxapi.sh FOLDER [PID...]
set -u
folder=$(realpath -m "$1")
shift
keep=" $* "
for pid in $(pgrep -x rxapi); do
  exe=$(readlink "/proc/$pid/exe" 2>/dev/null) || continue
  case "$exe" in "$folder"/*) ;; *) continue ;; esac
  case "$keep" in *" $pid "*) continue ;; esac
  kill "$pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null
done
exit 0
