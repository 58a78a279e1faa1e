#!/usr/bin/env bash
# Checks that every page and example program registers VESKIN with the same
# idiom, word for word: the one of examples/today.rexx, from its RxFuncAdd
# to the end of the block that answers a failure.
# usage: check_idiom.sh IDIOM_SOURCE FILE...
set -euo pipefail
idiom=$(sed -n "/^added = RxFuncAdd('VESKIN'/,/^end$/p" "$1")
[[ -n $idiom ]] || { echo "FAIL: no registration idiom in $1" >&2; exit 1; }
shift
status=0
for file in "$@"; do
  if [[ "$(cat "$file")" != *"$idiom"* ]]; then
    echo "FAIL: $file does not register VESKIN with the idiom of the others" >&2
    status=1
  fi
done
[[ $status != 0 ]] || echo "$# files register VESKIN alike"
exit "$status"
