#!/usr/bin/env bash
# Runs a routine a page shows: the ```rexx block holding the label, appended
# to a program that calls it with cases and checks its answers.
# usage: run_snippet.sh MODULE_DIR PAGE.md LABEL CASES_PROGRAM
set -euo pipefail
module_dir=$1
page=$2
label=$3
cases=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v label="$label:" '
  /^```rexx$/ { inside = 1; block = ""; next }
  inside && /^```$/ { inside = 0; if (block ~ ("(^|\n)" label)) printf "%s", block; next }
  inside { block = block $0 "\n" }' "$page" >"$work/snippet"
[[ -s $work/snippet ]] || { echo "FAIL: $page shows no routine $label"; exit 1; }
cat "$cases" "$work/snippet" >"$work/program.rexx"
"$here/../rexx/rexx.sh" "$module_dir" "$work/program.rexx"
