#!/usr/bin/env bash
# Shows that a reader of the call table stops on a row that does not split
# into its fields, naming the row's line. For each way a row is typed wrong
# it hands the reader a copy of the table with a row without a clock
# broken so:
#   a tab missing     the tab before the answer left out
#   spaces for a tab  the tab before the answer typed as four spaces (in a
#                     row with a note, so that the row still has 3 fields)
#   a stray quote     a quote after the call
# The check passes only when the reader fails on each copy and says
# "line N does not split into its fields", N being the broken row's.
# In COMMAND, "{table}" within any argument stands for the copy's path.
# usage: bad_row_noticed.sh TABLE COMMAND [ARGS...]
set -euo pipefail
table=$1
shift
work=
trap 'rm -rf "$work"' EXIT
work=$(mktemp -d)
[[ -r $table ]] || { echo "FAIL: no call table at $table" >&2; exit 1; }

failed=0
for way in "a tab missing" "spaces for a tab" "a stray quote"; do
  # The broken row: the third row without a clock that suits this way, or
  # for a stray quote the fifth, so that each way breaks a row of its own.
  rm -f "$work/line"
  awk -F'\t' -v OFS='\t' -v way="$way" -v line_file="$work/line" '
    !/^#/ && $1 == "" && NF >= 3 && !done {
      suits = way == "spaces for a tab" ? NF == 4 : way == "a tab missing" ? NF == 3 : 1
      if (suits && ++seen == (way == "a stray quote" ? 5 : 3)) {
        if (way == "a tab missing") $0 = $1 "\t" $2 $3
        else if (way == "spaces for a tab") $0 = $1 "\t" $2 "    " $3 "\t" $4
        else $2 = $2 "'\''"
        done = 1
        print FNR > line_file
      }
    }
    { print }' "$table" >"$work/copy"
  line=$(cat "$work/line" 2>/dev/null || true)
  [[ -n $line ]] || { echo "FAIL: no row of $table to break with $way" >&2; exit 1; }
  command=()
  for argument in "$@"; do command+=("${argument//\{table\}/$work/copy}"); done
  status=0
  "${command[@]}" >"$work/out" 2>&1 || status=$?
  saying="line $line does not split into its fields"
  if [[ $status != 0 && $status != 77 ]] && grep -qF "$saying" "$work/out"; then
    echo "$way: stopped, $(grep -F "$saying" "$work/out" | head -n 1)"
  else
    {
      cat "$work/out"
      echo "FAIL: given a row with $way (line $line: $(sed -n "${line}p" "$work/copy")),"
      echo "      the reader exited with $status; it must fail, saying '$saying'"
    } >&2
    failed=1
  fi
done
[[ $failed == 0 ]] || exit 1
