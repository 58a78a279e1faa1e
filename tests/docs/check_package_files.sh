#!/usr/bin/env bash
# Checks a package against what docs/INSTALL.md says it installs: each path
# in the package's row of the table of where the files go is among the
# package's files (a path ending in / is a folder that holds some), and
# every link of the pages it installs leads to a file it installs
# (tests/docs/check_links.sh), the README being where the row says.
# usage: check_package_files.sh FILE_LIST ROW [FROM=TO...]
#   FILE_LIST  the package's files, one absolute path a line (folders may
#              end in /)
#   ROW        the row's first cell, such as "the Debian package"
#   FROM=TO    a replacement in the row's paths, such as another CPU's
#              library folder
set -euo pipefail
list=$1
row=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
page=$here/../../docs/INSTALL.md
paths=$(awk -F'|' -v row="$row" '
  { cell = $2; gsub(/^ +| +$/, "", cell) }
  cell == row { print }' "$page" | grep -o '`/[^`]*`' | tr -d '`' || true)
[[ -n $paths ]] || { echo "FAIL: INSTALL.md names no path for $row" >&2; exit 1; }
for replacement in "$@"; do
  paths=${paths//"${replacement%%=*}"/"${replacement#*=}"}
done
files=$(sed 's,/$,,' "$list")
status=0
while IFS= read -r path; do
  if [[ "$path" == */ ]]; then
    grep -q "^${path//./\\.}." <<<"$files" && continue
  else
    grep -qxF "$path" <<<"$files" && continue
  fi
  echo "FAIL: INSTALL.md says $row installs $path; it does not" >&2
  status=1
done <<<"$paths"
readme=$(grep '/README\.md$' <<<"$paths" | head -n 1 || true)
[[ -n $readme ]] || { echo "FAIL: INSTALL.md names no README.md for $row" >&2; exit 1; }
[[ $status != 0 ]] || echo "$row installs the $(wc -l <<<"$paths") paths INSTALL.md names"
bash "$here/check_links.sh" "$(dirname "$readme")" "$list" || status=1
exit "$status"
