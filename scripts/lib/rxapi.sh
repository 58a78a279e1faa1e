# Sourced by what runs ooRexx (its install script, the test hosts): ooRexx
# starts an rxapi daemon when none is running and leaves it running.

# stop_rxapi RUNTIME_DIR: stops the daemon that serves one runtime folder,
#   the one started by a program run with XDG_RUNTIME_DIR set to that
#   folder, where ooRexx keeps the daemon's socket and lock. Daemons of
#   other folders, a user's own among them, are left alone.
stop_rxapi() {
  local pid
  for pid in $(pgrep -x rxapi); do
    if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$1"; then
      kill "$pid" 2>/dev/null || continue
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    fi
  done
  return 0
}
