#!/usr/bin/env bash
# Lists the dynamic symbols the module defines: VESKIN, and RexxGetPackage
# (the package table ooRexx reads for `::requires 'TOLMIRAN' LIBRARY`), and
# nothing else.
set -euo pipefail
expected=$(printf '%s\n' RexxGetPackage VESKIN | LC_ALL=C sort)
symbols=$(nm -D --defined-only "$1" | awk '{print $NF}' | LC_ALL=C sort)
if [[ $symbols != "$expected" ]]; then
  echo "FAIL: exported symbols other than VESKIN and RexxGetPackage:" >&2
  echo "$symbols" >&2
  exit 1
fi
echo "exports:" $symbols
