# The rows of the call table (tests/calls.tsv), for the shell's readers:
# a line per row, separated by tabs, with the clock, the call named
# VESKIN(arguments), the answer and the row's line number. A row that does
# not split into its fields (a tab missing or typed as spaces, a stray
# quote in the call) is named with its line number and the reader stops:
# dropped, its answer would never be checked. tests/support/call_table.h
# holds the C++ readers to the same rows.
# usage: awk -f call_rows.awk TABLE
BEGIN { FS = "\t" }

# Whether CALL is arguments as REXX writes them: each a quoted text (its
# quote doubled inside), a plain word or nothing, separated by commas.
function well_formed(call,    rest, quote, i) {
  rest = call
  for (;;) {
    sub(/^ +/, "", rest)
    quote = substr(rest, 1, 1)
    if (quote == "'" || quote == "\"") {
      for (i = 2; i <= length(rest); ++i) {
        if (substr(rest, i, 1) != quote) continue
        if (substr(rest, i + 1, 1) != quote) break
        ++i  # a doubled quote stands for one
      }
      if (i > length(rest)) return 0  # never closed
      rest = substr(rest, i + 1)
    } else if (match(rest, /^[^ ,'"]+/)) {
      rest = substr(rest, RLENGTH + 1)
    }
    sub(/^ +/, "", rest)
    if (rest == "") return 1
    if (substr(rest, 1, 1) != ",") return 0
    rest = substr(rest, 2)
  }
}

function refuse(why) {
  printf "FAIL: %s line %d does not split into its fields: %s: %s\n", FILENAME, FNR, why, $0 \
    > "/dev/stderr"
  refused = 1
}

/^#/ || $0 == "" { next }
NF < 3 || NF > 4 {
  refuse("not 3 or 4 fields separated by tabs (a clock, call, answer and note)"); next
}
$1 != "" && $1 !~ /^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]$/ {
  refuse("the clock is neither empty nor YYYY-MM-DD HH:MM:SS"); next
}
!well_formed($2) { refuse("the call is not quoted texts and plain words between commas"); next }
{ printf "%s\tVESKIN(%s)\t%s\t%d\n", $1, $2, $3, FNR }
END { exit refused }
