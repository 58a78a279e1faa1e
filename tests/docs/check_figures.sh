#!/usr/bin/env bash
# Checks that a figure of speed (a time in ns, µs or ms, a percentage, a
# ratio such as 1.3x) stands only in a table the benchmark writes: between a
# page's lines "<!-- bench.sh writes NAME -->" and "<!-- end of NAME -->",
# which must pair up and hold a table. Everything else on the pages (and in
# code blocks) may not carry one, so that no copy can fall behind the
# benchmark's own.
# usage: check_figures.sh PAGE...
set -euo pipefail
(( $# > 0 )) || { echo "FAIL: no page given" >&2; exit 1; }
failed=0 tables=0 counts=""
trap 'rm -f "$counts"' EXIT
counts=$(mktemp)
for page in "$@"; do
  [[ -s "$page" ]] || { echo "FAIL: $page is missing or empty" >&2; failed=1; continue; }
  awk -v page="$page" '
    function fail(why) { print "FAIL: " page ":" FNR ": " why ": " $0 > "/dev/stderr"; bad = 1 }
    /^<!-- bench.sh writes [^ ]+ -->$/ {
      if (name != "") fail("a table begins inside " name)
      name = $4; rows = 0; next
    }
    /^<!-- end of [^ ]+ -->$/ {
      if ($4 != name) fail("this ends " $4 " where " (name == "" ? "no table" : name) " is open")
      else if (rows == 0) fail(name " holds no table: run scripts/bench.sh")
      else tables++
      name = ""; next
    }
    name != "" { if (/^\|/) rows++; next }
    /(^|[^0-9A-Za-z_.])[0-9]+(\.[0-9]+)?x([^0-9A-Za-z_]|$)|[0-9] ?%|[0-9] ?(ns|µs|ms)([^A-Za-z]|$)/ {
      fail("a figure outside the tables the benchmark writes")
    }
    END {
      if (name != "") { FNR = "end"; fail(name " is never ended") }
      print tables + 0 > tables_file
      exit bad
    }' tables_file="$counts" "$page" || failed=1
  tables=$((tables + $(<"$counts")))
done
(( failed == 0 )) || exit 1
(( tables > 0 )) || { echo "FAIL: no page holds a table the benchmark writes" >&2; exit 1; }
echo "no figure outside the $tables tables the benchmark writes, in $# pages"
