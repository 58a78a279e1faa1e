#!/usr/bin/env bash
# Runs a routine a page shows: the ```rexx block holding the label, appended
# to tests/rexx/check_calls.rexx, which makes each call of CASES (a line
# "call<TAB>answer" each, the routine's calls) and compares its answer.
# usage: run_snippet.sh MODULE_DIR PAGE.md LABEL CASES
set -euo pipefail
module_dir=$1
page=$2
label=$3
cases=$4
here=$(cd "$(dirname "$0")" && pwd)
work=
trap 'rm -rf "$work"' EXIT
work=$(mktemp -d)
awk -v label="$label:" '
  /^```rexx$/ { inside = 1; block = ""; next }
  inside && /^```$/ { inside = 0; if (block ~ ("(^|\n)" label)) printf "%s", block; next }
  inside { block = block $0 "\n" }' "$page" >"$work/snippet"
[[ -s $work/snippet ]] || { echo "FAIL: $page shows no routine $label" >&2; exit 1; }
cat "$here/../rexx/check_calls.rexx" "$work/snippet" >"$work/program.rexx"
"$here/../rexx/rexx.sh" "$module_dir" "$work/program.rexx" "$cases"
