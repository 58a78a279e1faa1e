#!/usr/bin/env bash
# Checks the Windows zip: one folder named for it, holding each architecture's
# DLL (built for that machine) in a folder of its own, the README, every
# page of docs/, the licence and every example program, and nothing else;
# and every link of the pages leads to a file of the zip.
# usage: check_zip.sh TOLMIRAN-VERSION-windows.zip
set -euo pipefail
zip_file=$1
top=$(basename "$zip_file" .zip)
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/scripts/lib/windows.sh"
expected=$( {
  windows_targets | sed "s|.*|$top/&/TOLMIRAN.DLL|"
  printf '%s\n' "$top/README.md" "$top/LICENSE"
  for f in "$here"/docs/*.md; do echo "$top/docs/$(basename "$f")"; done
  for f in "$here"/examples/*; do echo "$top/examples/$(basename "$f")"; done
} | sort)
listed=$(unzip -Z1 "$zip_file" | grep -v '/$' | sort)
if [[ $listed != "$expected" ]]; then
  echo "FAIL: $zip_file holds:" >&2
  diff <(echo "$expected") <(echo "$listed") >&2 || true
  exit 1
fi
work=
trap 'rm -rf "$work"' EXIT
work=$(mktemp -d)
unzip -q "$zip_file" -d "$work"
for arch in $(windows_targets); do
  windows_facts "$arch"
  if ! objdump -f "$work/$top/$arch/TOLMIRAN.DLL" | grep -q "file format $windows_format"; then
    echo "FAIL: $arch/TOLMIRAN.DLL is not a $windows_format DLL" >&2
    exit 1
  fi
done
cmp -s "$work/$top/LICENSE" "$here/LICENSE" || { echo "FAIL: the licence differs" >&2; exit 1; }
bash "$here/tests/docs/check_links.sh" "$work/$top"
echo "$(basename "$zip_file"): $(echo "$listed" | wc -l) files, as expected"
unzip -Z1 "$zip_file" | grep -v '/$' | sed 's/^/  /'
