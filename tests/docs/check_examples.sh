#!/usr/bin/env bash
# Checks every example call written in a Markdown page (page_examples.awk
# finds them) through the interpreter, with the clock fixed at the page's
# instant, or at the row's own when a cell before the call holds one.
# usage: check_examples.sh MODULE_DIR PAGE.md EPOCH_SECONDS
set -euo pipefail
module_dir=$1
page=$2
epoch=$3
here=$(cd "$(dirname "$0")" && pwd)
# DATE() in an example reads the interpreter's local time: UTC, like the clock.
export TZ=UTC
work=
trap 'rm -rf "$work"' EXIT
work=$(mktemp -d)

# One line per example: the clock (empty for the page's), the call, the result.
awk -f "$here/page_examples.awk" "$page" | cut -f1-3 >"$work/examples"

if [[ ! -s $work/examples ]]; then
  echo "FAIL: no examples found in $page" >&2
  exit 1
fi
status=0
while IFS= read -r clock; do
  at=$epoch
  [[ -z $clock ]] || at=$(date -u -d "$clock" +%s)
  awk -F'\t' -v c="$clock" '$1 == c { print $2 "\t" $3 }' "$work/examples" >"$work/pairs"
  run_status=0
  "$here/../rexx/at_clock.sh" "$at" \
    "$here/../rexx/rexx.sh" "$module_dir" "$here/../rexx/check_calls.rexx" "$work/pairs" || run_status=$?
  [[ $run_status != 77 ]] || exit 77  # the interpreter could not run here
  [[ $run_status == 0 ]] || { echo "FAIL: $page's examples with the clock at ${clock:-@$epoch}" >&2; status=1; }
done < <(cut -f1 "$work/examples" | sort -u)
exit "$status"
