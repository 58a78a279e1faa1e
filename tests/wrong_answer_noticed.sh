#!/usr/bin/env bash
# Shows that a checker of answers fails on a wrong one. It hands the
# checker a copy of a file of calls and answers in which two answers are
# wrong: that of the first call that needs no clock, and that of the first
# call with a clock of its own. The copy keeps only the calls at those two
# clocks, so that it costs two interpreter starts. The check passes only
# when the checker fails and names both calls.
#   KIND table: the call table (tests/calls.tsv); a call is named
#               VESKIN(arguments); a row that does not split into its
#               fields stops this check (tests/support/call_rows.awk)
#   KIND page:  a Markdown page whose table rows the page checker runs
#               (tests/docs/page_examples.awk); a call is named as written
# In COMMAND, "{file}" within any argument stands for the copy's path. A
# checker that cannot run here (status 77) skips this check too.
# usage: wrong_answer_noticed.sh table|page FILE COMMAND [ARGS...]
set -euo pipefail
kind=$1
file=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
planted='planted wrong answer'
[ -r "$file" ] || { echo "FAIL: no file $file"; exit 1; }

# One line per call: clock, name, answer, line number, the answer's field.
case "$kind" in
  table)
    separator=$'\t'
    awk -f "$here/support/call_rows.awk" "$file" >"$work/rows" || exit 1
    awk -F'\t' -v OFS='\t' '{ print $0, 3 }' "$work/rows" >"$work/calls" ;;
  page)
    separator='|'
    awk -f "$here/docs/page_examples.awk" "$file" >"$work/calls" ;;
  *) echo "usage: wrong_answer_noticed.sh table|page FILE COMMAND [ARGS...]" >&2; exit 2 ;;
esac
clockless=$(awk -F'\t' '$1 == "" { print; exit }' "$work/calls")
clocked=$(awk -F'\t' '$1 != "" { print; exit }' "$work/calls")
[ -n "$clockless" ] || { echo "FAIL: $file has no call without a clock of its own"; exit 1; }
[ -n "$clocked" ] || { echo "FAIL: $file has no call with a clock of its own"; exit 1; }

# The copy: the calls at the two clocks, the two answers replaced.
# (A tab is blank to `read`, which would skip an empty first field: the
# fields are split at the unit separator instead.)
us=$'\x1f'
IFS=$us read -r _ name1 answer1 line1 field1 <<<"${clockless//$'\t'/$us}"
IFS=$us read -r clock2 name2 answer2 line2 field2 <<<"${clocked//$'\t'/$us}"
cell=$planted
[ "$kind" = table ] || cell=" \`$planted\` "
awk -F'\t' -v c="$clock2" '$1 == "" || $1 == c { print $4 }' "$work/calls" >"$work/kept"
awk -v FS="$separator" -v OFS="$separator" -v cell="$cell" \
    -v l1="$line1" -v f1="$field1" -v l2="$line2" -v f2="$field2" '
  FNR == NR { kept[$1] = 1; next }
  FNR in kept {
    if (FNR == l1) $f1 = cell
    if (FNR == l2) $f2 = cell
    print
  }' "$work/kept" "$file" >"$work/copy"

command=()
for argument in "$@"; do command+=("${argument//\{file\}/$work/copy}"); done
status=0
"${command[@]}" >"$work/out" 2>&1 || status=$?
if [ "$status" -eq 77 ]; then
  cat "$work/out"
  exit 77
fi
missing=()
# A call is named when a line holds its name followed by ":" or " at" (the
# checkers' ways), so that a call is not taken for a longer one it begins.
named() { grep -qF -e "$1:" -e "$1 at" "$work/out"; }
named "$name1" || missing+=("$name1 (answer $answer1)")
named "$name2" || missing+=("$name2 at $clock2 (answer $answer2)")
if [ "$status" -eq 0 ] || [ "${#missing[@]}" -gt 0 ]; then
  cat "$work/out"
  echo "FAIL: given two wrong answers, the checker exited with $status"
  [ "${#missing[@]}" -eq 0 ] || printf '  and did not name %s\n' "${missing[@]}"
  exit 1
fi
echo "wrong answers noticed: $name1 and $name2 at $clock2 (status $status)"
