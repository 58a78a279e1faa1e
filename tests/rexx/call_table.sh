#!/usr/bin/env bash
# Runs every call of the call table (tests/calls.tsv) through the
# interpreter and compares each answer. A row with a clock runs with the
# clock at that instant (libfaketime); one without runs at the true clock,
# which its answer must not depend on. Every run is made in a time zone far
# from the fixed rule's, to show that the machine's zone is never read: ten
# hours east of UTC with daylight time in the southern summer, a POSIX rule
# that needs no time-zone data.
# Where the interpreter cannot run under a moved clock (32-bit Wine), the
# rows with a clock run once at the true clock instead, and CALL_CASES (the
# call-cases program of this machine's build) holds each answer to the
# core's at some second of the host's clock during that run, and the
# table's answer to the core's at the row's clock.
# usage: call_table.sh MODULE_DIR TABLE [CALL_CASES]
# With TOLMIRAN_CLOCK_ROWS=skip only the rows without a clock run (a
# package build, which has no libfaketime). A table with no row, a row that
# does not split into its fields (tests/support/call_rows.awk), or a run
# that checked none, fails.
set -euo pipefail
module_dir=$1
table=$2
core=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
export TZ='AEST-10AEDT,M10.1.0,M4.1.0/3'
work=
trap 'rm -rf "$work"' EXIT
work=$(mktemp -d)

[[ -r $table ]] || { echo "FAIL: no call table at $table" >&2; exit 1; }
awk -f "$here/../support/call_rows.awk" "$table" >"$work/numbered" || exit 1
cut -f1-3 "$work/numbered" >"$work/rows"
rows=$(wc -l <"$work/rows")
(( rows > 0 )) || { echo "FAIL: no call in $table" >&2; exit 1; }
status=0
skipped=0
left_out=0
while IFS= read -r clock; do
  awk -F'\t' -v c="$clock" '$1 == c { print $2 "\t" $3 }' "$work/rows" >"$work/pairs"
  clock_command=(env)
  if [[ -n $clock ]]; then
    if [[ ${TOLMIRAN_CLOCK_ROWS:-} == skip ]]; then
      left_out=$((left_out + $(wc -l <"$work/pairs")))
      continue
    fi
    clock_command=("$here/at_clock.sh" "$(date -u -d "$clock" +%s)")
  fi
  run_status=0
  "${clock_command[@]}" "$here/rexx.sh" "$module_dir" "$here/check_calls.rexx" \
    "$work/pairs" >"$work/out" || run_status=$?
  case "$run_status" in
    0) ;;
    77) # the clock cannot be moved here: kept with its clock for below
        awk -v c="$clock" '{ print c "\t" $0 }' "$work/pairs" >>"$work/unmoved" ;;
    *) cat "$work/out"; echo "  (with the clock at ${clock:-the true time})"; status=1 ;;
  esac
done < <(cut -f1 "$work/rows" | sort -u)
if [[ -s $work/unmoved ]]; then
  skipped=$(wc -l <"$work/unmoved")
  if [[ -n $core ]]; then
    before=$(date +%s)
    cut -f2,3 "$work/unmoved" >"$work/unmoved_pairs"
    "$here/rexx.sh" "$module_dir" "$here/check_calls.rexx" "$work/unmoved_pairs" answers \
      >"$work/answers" || { cat "$work/answers"; status=1; }
    after=$(date +%s)
    # The arguments between VESKIN's parentheses, the answer given, and the
    # row's clock and answer, which the core must give at that clock.
    cut -f2 "$work/unmoved" | sed 's/^VESKIN(\(.*\))$/\1/' |
      paste - "$work/answers" <(cut -f1,3 "$work/unmoved") >"$work/held"
    if "$core" --core "$before" "$after" "$work/held"; then
      echo "call table: $skipped calls with a clock checked at the true clock against the core"
      skipped=0
    else
      status=1
    fi
  fi
fi
checked=$((rows - skipped - left_out))
note=""
[[ $skipped == 0 ]] || note=", $skipped skipped where the clock cannot be moved"
[[ $left_out == 0 ]] || note="$note, $left_out with a clock left out"
echo "call table: $checked of $rows calls checked$note"
[[ $status == 0 ]] || exit 1
(( checked > 0 )) && exit 0
(( skipped > 0 )) && exit 77
echo "FAIL: no call checked" >&2
exit 1
