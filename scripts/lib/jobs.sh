# Sourced by the scripts that run work in the background (Regina's
# compilers, the CPU checks): each job is waited for by its pid, with its
# status, and a failure ends the others, so that none goes on writing after
# the script has given up.
#
#   job_start COMMAND...  runs COMMAND in the background, in a process group
#                         of its own (so that ending it ends its children)
#   job_wait [MAX]        waits until at most MAX jobs run (default 0: all
#                         done); fails with the status of a job that failed,
#                         setting job_failed to its pid
#   jobs_stop             ends every job still running and waits for it;
#                         set it in the EXIT trap before starting any job
job_pids=()
job_failed=""

job_start() {
  set -m
  "$@" &
  job_pids+=($!)
  set +m
}

job_wait() {
  local max=${1:-0} pid p status left=()
  while (( ${#job_pids[@]} > max )); do
    status=0
    wait -n -p pid "${job_pids[@]}" || status=$?
    left=()
    for p in "${job_pids[@]}"; do [[ $p == "$pid" ]] || left+=("$p"); done
    job_pids=("${left[@]}")
    if [[ $status != 0 ]]; then
      job_failed=$pid
      return "$status"
    fi
  done
}

jobs_stop() {
  local pid
  for pid in "${job_pids[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
  for pid in "${job_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  job_pids=()
}
