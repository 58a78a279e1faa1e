# Sourced by what runs ooRexx (its install script, the test hosts): ooRexx
# starts an rxapi daemon when none is running and leaves it running.

# stop_rxapi RUNTIME_DIR: stops the daemon that serves one runtime folder,
#   the one started by a program run with XDG_RUNTIME_DIR set to that
#   folder, where ooRexx keeps the daemon's socket and lock. Daemons of
#   other folders, a user's own among them, are left alone.
#   The daemon's parent is PID 1, which may reap it a second or two after
#   it exits; until then it is a zombie, which holds no socket, lock or
#   registration and is counted as stopped.
stop_rxapi() {
  local pid entry environ i
  for pid in $(pgrep -x rxapi); do
    # Read by the shell itself: a test stops a daemon after each ooRexx run.
    { mapfile -d '' environ <"/proc/$pid/environ"; } 2>/dev/null || continue
    for entry in "${environ[@]}"; do
      [[ "$entry" == "XDG_RUNTIME_DIR=$1" ]] || continue
      kill "$pid" 2>/dev/null || break
      for ((i = 0; i < 500; i++)); do rxapi_running "$pid" || break; sleep 0.01; done
      kill -9 "$pid" 2>/dev/null || true
      break
    done
  done
  return 0
}

# rxapi_running PID: the process exists and has not exited (a zombie has).
rxapi_running() {
  local stat
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
  stat=${stat##*) }  # the fields after the command's name
  [[ "${stat%% *}" != Z ]]
}
