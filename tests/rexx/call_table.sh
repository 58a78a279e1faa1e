#!/usr/bin/env bash
# Runs every call of the call table (tests/calls.tsv) through the
# interpreter and compares each answer. A row with a clock runs with the
# clock at that instant (libfaketime); one without runs at the true clock,
# which its answer must not depend on. Every run is made in a time zone far
# from the fixed rule's, to show that the machine's zone is never read: ten
# hours east of UTC with daylight time in the southern summer, a POSIX rule
# that needs no time-zone data.
# usage: call_table.sh MODULE_DIR TABLE
set -euo pipefail
module_dir=$1
table=$2
here=$(cd "$(dirname "$0")" && pwd)
export TZ='AEST-10AEDT,M10.1.0,M4.1.0/3'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -F'\t' '!/^#/ && NF >= 3 { printf "%s\tVESKIN(%s)\t%s\n", $1, $2, $3 }' "$table" >"$work/rows"
status=0
skipped=0
while IFS= read -r clock; do
  awk -F'\t' -v c="$clock" '$1 == c { print $2 "\t" $3 }' "$work/rows" >"$work/pairs"
  clock_command=(env)
  [ -z "$clock" ] || clock_command=(env FAKETIME_FMT=%s faketime -f "@$(date -u -d "$clock" +%s)")
  run_status=0
  "${clock_command[@]}" "$here/run.sh" "$module_dir" "$here/../docs/check_pairs.rexx" \
    "$work/pairs" >"$work/out" || run_status=$?
  case "$run_status" in
    0) ;;
    77) skipped=$((skipped + $(wc -l <"$work/pairs"))) ;;  # the clock cannot be moved here
    *) cat "$work/out"; echo "  (with the clock at ${clock:-the true time})"; status=1 ;;
  esac
done < <(cut -f1 "$work/rows" | sort -u)
rows=$(wc -l <"$work/rows")
note=""
[ "$skipped" -eq 0 ] || note=", $skipped skipped where the clock cannot be moved"
echo "call table: $((rows - skipped)) of $rows calls checked$note"
[ "$status" -eq 0 ] || exit 1
[ "$skipped" -lt "$rows" ] || exit 77
