#!/usr/bin/env bash
# Checks that a page quotes a program file word for word.
# usage: check_quoted.sh PAGE.md FILE
set -euo pipefail
if [[ "$(cat "$1")" != *"$(cat "$2")"* ]]; then
  echo "FAIL: $1 does not quote $2 as it stands" >&2
  exit 1
fi
echo "$(basename "$1") quotes $(basename "$2")"
