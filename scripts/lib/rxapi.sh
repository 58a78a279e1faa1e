#!/usr/bin/env bash
# Stops the ooRexx rxapi daemon that serves one runtime folder: the one
# started by a program run with XDG_RUNTIME_DIR set to that folder, where
# ooRexx keeps the daemon's socket and lock. Daemons of other folders, a
# user's own among them, are left alone.
# usage: stop_rxapi.sh RUNTIME_DIR
set -u
runtime=$1
for pid in $(pgrep -x rxapi); do
  if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$runtime"; then
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
  fi
done
exit 0
