#!/usr/bin/env bash
# Checks that every link in the Markdown pages of a folder leads somewhere:
# a relative link to a file that is there, and a link with #NAME to a
# heading of that page (named as GitHub names it). The pages are read from
# this source tree, which holds each page at the same place under its top
# as the folder does under DOCDIR; external links (http:, https:,
# mailto:) are not followed.
# usage: check_links.sh DOCDIR [FILE_LIST]
#   DOCDIR     the folder of README.md: this source tree, or where a package
#              installs the pages
#   FILE_LIST  the files there, one absolute path a line (a package's list,
#              folders ending in /); without it, the files found in DOCDIR
set -euo pipefail
docdir=${1%/}
top=$(cd "$(dirname "$0")/../.." && pwd)
work=
trap 'rm -rf "$work"' EXIT
work=$(mktemp -d)
if (( $# >= 2 )); then
  sed 's,/$,,' "$2" | sort -u >"$work/files"
else
  find "$docdir" \( -name '.git' -o -name 'build*' \) -prune -o -print | sort -u >"$work/files"
fi
grep -qxF "$docdir/README.md" "$work/files" ||
  { echo "FAIL: no $docdir/README.md among the files" >&2; exit 1; }

# The names GitHub gives a page's headings, one a line.
anchors() {
  awk '/^```/ { fenced = !fenced } !fenced && /^#+ / {
         sub(/^#+ +/, ""); name = tolower($0)
         gsub(/[^a-z0-9 _-]/, "", name); gsub(/ /, "-", name); print name }' "$1"
}

status=0
pages=0
while IFS= read -r page; do
  source_page=$top/${page#"$docdir"/}
  [[ -f $source_page ]] ||
    { echo "FAIL: $page is not ${source_page#"$top"/} of this source tree" >&2; status=1; continue; }
  pages=$((pages + 1))
  # Each link target outside code, "](target)".
  while IFS= read -r target; do
    case "$target" in http:* | https:* | mailto:*) continue ;; esac
    file=${target%%#*}
    anchor=""
    [[ $target != *#* ]] || anchor=${target#*#}
    linked=$page
    [[ -z $file ]] || linked=$(realpath -m -s "$(dirname "$page")/$file")
    if ! grep -qxF "$linked" "$work/files"; then
      echo "FAIL: ${page#"$docdir"/} links to $target, which is not there" >&2
      status=1
      continue
    fi
    if [[ -n $anchor ]] &&
       ! anchors "$top/${linked#"$docdir"/}" | grep -qxF "$anchor"; then
      echo "FAIL: ${page#"$docdir"/} links to $target, a heading its page has not" >&2
      status=1
    fi
  done < <(awk '/^```/ { fenced = !fenced; next } !fenced' "$source_page" |
           sed 's/`[^`]*`//g' | grep -o '\]([^)]*)' | sed 's/^](//; s/)$//' || true)
done < <(awk -v d="$docdir/" 'index($0, d) == 1 && /\.md$/' "$work/files")
(( pages > 0 )) || { echo "FAIL: no page under $docdir" >&2; exit 1; }
[[ $status != 0 ]] || echo "$pages pages under $docdir: every link leads somewhere"
exit "$status"
