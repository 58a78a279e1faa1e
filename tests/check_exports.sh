#!/usr/bin/env bash
# Lists the dynamic symbols the module defines; only VESKIN may be there.
set -euo pipefail
symbols=$(nm -D --defined-only "$1" | awk '{print $NF}' | sort)
if [ "$symbols" != "VESKIN" ]; then
  echo "exported symbols other than VESKIN:"
  echo "$symbols"
  exit 1
fi
echo "exports: $symbols"
