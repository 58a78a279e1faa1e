#!/usr/bin/env bash
# Releases this checkout's commit twice with scripts/release.sh --quick (the
# source tarball and the musl module's, the files of a release that no other
# step of the test command makes), in two folders, the second time under
# another umask, time zone and locale, and checks that both give the same
# SHA256SUMS. The other files are built by the other steps through the
# scripts a release calls; the zip is packed twice there too.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/version.sh
version=$(project_version)
work=
trap 'rm -rf "$work"' EXIT
work=$(mktemp -d)
release() {  # release NAME: releases into $work/NAME, its output in $work/NAME.log
  bash scripts/release.sh --quick --out "$work/$1" >"$work/$1.log" 2>&1 ||
    { cat "$work/$1.log" >&2; echo "FAIL: the release ($1) failed" >&2; exit 1; }
}
release one
(umask 077; export TZ=Pacific/Chatham LC_ALL=C; release two)
one=$work/one/$version/SHA256SUMS
two=$work/two/$version/SHA256SUMS
[[ $(wc -l <"$one") == 2 ]] ||
  { cat "$one" >&2; echo "FAIL: the release made other files than the two tarballs" >&2; exit 1; }
diff "$one" "$two" >&2 || { echo "FAIL: the same commit released twice differs" >&2; exit 1; }
echo "released twice, the second time under umask 077, TZ=Pacific/Chatham, LC_ALL=C: the same SHA256SUMS"
sed -n '/made /,$p' "$work/one.log"
cat "$one"
