#!/usr/bin/env bash
# Shows that a checker of answers fails on a wrong one, and compares
# strictly. It hands the checker a copy of a file of calls and answers with
# answers planted wrong:
#   - that of the first call that needs no clock, and that of the first call
#     with a clock of its own, replaced by a text no call answers;
#   - among the other calls without a clock, a number with a leading zero,
#     a number written another way (".0" after it), a text with a leading
#     blank and one with a trailing blank; among the other calls at that
#     clock, a trailing blank. A loose comparison (REXX's "=", or one that
#     trims blanks or reads numbers) takes each of these for the answer.
# The copy keeps only the calls at those two clocks, so that it costs two
# interpreter starts. The check passes only when the checker fails and names
# every planted call.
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
work=
trap 'rm -rf "$work"' EXIT
work=$(mktemp -d)
[[ -r $file ]] || { echo "FAIL: no file $file" >&2; exit 1; }

# One line per call: clock, name, answer, line number, the answer's field.
case "$kind" in
  table)
    separator=$'\t'
    page=0
    awk -f "$here/support/call_rows.awk" "$file" >"$work/rows" || exit 1
    awk -F'\t' -v OFS='\t' '{ print $0, 3 }' "$work/rows" >"$work/calls" ;;
  page)
    separator='|'
    page=1
    awk -f "$here/docs/page_examples.awk" "$file" >"$work/calls" ;;
  *) echo "usage: wrong_answer_noticed.sh table|page FILE COMMAND [ARGS...]" >&2; exit 2 ;;
esac

# The planted answers, a line each: line number, field, planted answer, the
# call's name, its clock and what was planted, separated by the unit
# separator (a tab is blank to `read`, which would skip an empty clock).
# No two planted calls share a name, so that each is told from the others.
# Both plants at a clock are at the first clock with two calls or more.
awk -F'\t' -v planted='planted wrong answer' -v file="$file" '
  function plant(what, answer) {
    printf "%d\037%d\037%s\037%s\037%s\037%s\n", $4, $5, answer, $2, $1, what
    used[$2] = 1
    done[what] = 1
  }
  function wanted(what) { return !(what in done) }
  FNR == NR { if ($1 != "") rows[$1]++; next }
  $2 in used { next }
  $1 == "" && wanted("a wrong answer") { plant("a wrong answer", planted); next }
  $1 == "" && wanted("a leading zero") && $3 ~ /^[0-9]+$/ { plant("a leading zero", "0" $3); next }
  $1 == "" && wanted("a number written another way") && $3 ~ /^-?[0-9]+$/ {
    plant("a number written another way", $3 ".0"); next
  }
  $1 == "" && wanted("a leading blank") && $3 ~ /[^-0-9]/ { plant("a leading blank", " " $3); next }
  $1 == "" && wanted("a trailing blank") && $3 ~ /[^-0-9]/ { plant("a trailing blank", $3 " "); next }
  $1 == "" { next }
  clock == "" && rows[$1] > 1 { clock = $1; plant("a wrong answer at a clock", planted); next }
  $1 == clock && $3 != "" && wanted("a trailing blank at a clock") {
    plant("a trailing blank at a clock", $3 " ")
  }
  END {
    split("a wrong answer|a leading zero|a number written another way|a leading blank|" \
          "a trailing blank|a wrong answer at a clock|a trailing blank at a clock", all, "|")
    for (k = 1; k in all; ++k) {
      if (wanted(all[k])) { print "FAIL: no call in " file " to plant " all[k] " in"; bad = 1 }
    }
    exit bad
  }' "$work/calls" "$work/calls" >"$work/plants" || { grep '^FAIL' "$work/plants" >&2; exit 1; }
clock=$(awk -F'\037' '$5 != "" { print $5; exit }' "$work/plants")

# The copy: the calls at the two clocks, the planted answers in place.
awk -F'\t' -v c="$clock" '$1 == "" || $1 == c { print $4 }' "$work/calls" >"$work/kept"
awk -v FS="$separator" -v OFS="$separator" -v page="$page" '
  FILENAME == ARGV[1] { kept[$0] = 1; next }
  FILENAME == ARGV[2] {
    split($0, p, "\037")
    cell[p[1]] = p[2]
    answer[p[1]] = page ? " `" p[3] "` " : p[3]
    next
  }
  FNR in kept {
    if (FNR in cell) $(cell[FNR]) = answer[FNR]
    print
  }' "$work/kept" "$work/plants" "$file" >"$work/copy"

command=()
for argument in "$@"; do command+=("${argument//\{file\}/$work/copy}"); done
status=0
"${command[@]}" >"$work/out" 2>&1 || status=$?
if [[ $status == 77 ]]; then
  cat "$work/out"
  exit 77
fi
# A call is named when a line holds its name followed by ":" or " at" (the
# checkers' ways), so that a call is not taken for a longer one it begins.
missing=()
noticed=()
while IFS=$'\037' read -r _ _ answer name at what; do
  called=$name${at:+ at $at}
  if grep -qF -e "$name:" -e "$name at" "$work/out"; then
    noticed+=("$called ($what)")
  else
    missing+=("$called ($what: [$answer])")
  fi
done <"$work/plants"
if [[ $status != 0 && ${#missing[@]} == 0 && ${#noticed[@]} != 0 ]]; then
  echo "wrong answers noticed (status $status):"
  printf '  %s\n' "${noticed[@]}"
  exit 0
fi
cat "$work/out" >&2
echo "FAIL: given answers planted wrong, the checker exited with $status" >&2
[[ ${#missing[@]} == 0 ]] || printf '  and did not name %s\n' "${missing[@]}" >&2
exit 1
