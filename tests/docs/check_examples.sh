#!/usr/bin/env bash
# Checks every example call written in a Markdown page: each table row that
# holds a call `VESKIN(...)` followed by its result (a code span, or
# *(empty)*) is run through regina with the clock fixed at the page's instant.
# usage: check_examples.sh MODULE_DIR PAGE.md EPOCH_SECONDS
set -euo pipefail
module_dir=$1
page=$2
epoch=$3
here=$(cd "$(dirname "$0")" && pwd)
pairs=$(mktemp)
trap 'rm -f "$pairs"' EXIT

awk -F'|' '
  /`VESKIN\(/ {
    for (k = 2; k < NF; ++k) {
      call = $k; gsub(/^ +| +$/, "", call)
      if (call !~ /^`VESKIN\(.*`$/) continue
      result = $(k + 1); gsub(/^ +| +$/, "", result)
      if (result == "*(empty)*") result = ""
      else if (result ~ /^`.*`$/) result = substr(result, 2, length(result) - 2)
      else continue
      printf "%s\t%s\n", substr(call, 2, length(call) - 2), result
      break
    }
  }' "$page" >"$pairs"

count=$(wc -l <"$pairs")
if [ "$count" -lt 1 ]; then
  echo "only $count examples found in $page"
  exit 1
fi
FAKETIME_FMT=%s faketime -f "@$epoch" \
  "$here/../rexx/run.sh" "$module_dir" "$here/check_pairs.rexx" "$pairs"
