#!/usr/bin/env bash
# ooRexx loading the module as a package: the program runs as a copy of
# itself with `::requires 'TOLMIRAN' LIBRARY` added at its end, so that
# VESKIN comes from the module's package table, which ooRexx searches before
# any function registered with RxFuncAdd. A program's own RxFuncAdd of
# VESKIN then answers 0 and changes nothing. The copy sits in a folder of
# its own and runs from the caller's folder, so that the program reads the
# same files; it runs through oorexx.sh, with a daemon of its own.
# Where no module can be found (MODULE_DIR "-" with none installed), a
# program that requires it stops before its first line: that run means
# nothing here and is skipped (77).
# usage: oorexx_requires.sh REXX MODULE_DIR PROGRAM [ARGS...]
set -euo pipefail
rexx=$1 module_dir=$2 program=$3
shift 3
if [[ $module_dir == - ]] && ! ldconfig -p | grep -q 'libTOLMIRAN\.so'; then
  echo "skipped: without the module a program that requires it does not start"
  exit 77
fi
copy=
trap 'rm -rf "$copy"' EXIT
copy=$(mktemp -d /tmp/tolmiran-requires.XXXXXX)
target=$copy/$(basename "$program")
{ cat "$program"; printf "\n::requires 'TOLMIRAN' LIBRARY\n"; } >"$target"
status=0
"$(dirname "$0")/oorexx.sh" "$rexx" "$module_dir" "$target" "$@" || status=$?
exit "$status"
