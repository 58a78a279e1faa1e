# The example calls of a Markdown page: each table row that holds an
# expression with a call `VESKIN(...)` in it, followed by its result (a code
# span, or *(empty)*). A cell before the call may hold the row's own clock
# (`1995-10-29 06:30:00 UTC`). Prints a line per example, separated by tabs:
# the clock (empty for the page's), the expression, the result, the line's
# number and the result's cell (as awk counts fields split at "|").
# usage: awk -f page_examples.awk PAGE.md
BEGIN { FS = "|" }
/VESKIN\(/ {
  clock = ""
  for (k = 2; k < NF; ++k) {
    cell = $k; gsub(/^ +| +$/, "", cell)
    if (cell ~ /^`[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9:]+ UTC`$/) {
      clock = substr(cell, 2, length(cell) - 6)
      continue
    }
    if (cell !~ /^`.*VESKIN\(.*`$/) continue
    result = $(k + 1); gsub(/^ +| +$/, "", result)
    if (result == "*(empty)*") result = ""
    else if (result ~ /^`.*`$/) result = substr(result, 2, length(result) - 2)
    else continue
    printf "%s\t%s\t%s\t%d\t%d\n", clock, substr(cell, 2, length(cell) - 2), result, NR, k + 1
    break
  }
}
