#!/usr/bin/env bash
# The project's version is the Debian changelog's newest and the RPM spec's,
# the spec's newest changelog entry names it, and each page names it.
# usage: check_version.sh PROJECT_VERSION debian/changelog rpm/tolmiran.spec PAGE...
set -euo pipefail
version=$1
changelog=$2
spec=$3
shift 3
status=0
agrees() {  # agrees WHERE VERSION
  [ "$2" = "$version" ] && return 0
  echo "FAIL: $1 says '$2', CMakeLists.txt says $version"
  status=1
}
agrees debian/changelog "$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$changelog")"
agrees "the spec's Version" "$(sed -n 's/^Version: *//p' "$spec")"
agrees "the spec's %changelog" "$(sed -n '/^%changelog/{n;s/.* - \([^-]*\)-[^-]*$/\1/p;q}' "$spec")"
for page in "$@"; do
  grep -q "version $version" "$page" || { echo "FAIL: $page does not say version $version"; status=1; }
done
[ "$status" -ne 0 ] || echo "one version: $version"
exit "$status"
