#!/usr/bin/env bash
# 30000 calls of VESKIN make no heap allocation and no system call: the
# program counts allocations itself, and strace lists every system call made
# between its two marker writes.
# usage: quiet_calls.sh PROGRAM MODULE_PATH
set -euo pipefail
trace=
trap 'rm -f "$trace"' EXIT
trace=$(mktemp)
strace -f -o "$trace" "$1" "$2"
# Without both markers the trace shows nothing of the calls.
for marker in 'calls begin' 'calls end'; do
  grep -q "write(2, \"$marker" "$trace" || { echo "FAIL: no \"$marker\" in the trace" >&2; exit 1; }
done
calls=$(awk '/write\(2, "calls begin/ {on = 1; next} /write\(2, "calls end/ {on = 0} on' "$trace")
if [[ -n $calls ]]; then
  echo "FAIL: system calls during the calls:" >&2
  echo "$calls" | head -n 20 >&2
  exit 1
fi
echo "no system call during the calls"
