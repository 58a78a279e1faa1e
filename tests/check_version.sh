#!/usr/bin/env bash
# The project's version is the Debian changelog's newest and the RPM build
# file's, whose newest changelog entry names it too, and each page names it.
# usage: check_version.sh PROJECT_VERSION DEBIAN_CHANGELOG RPM_BUILD_FILE PAGE...
set -euo pipefail
version=$1
changelog=$2
rpm_build_file=$3
shift 3
status=0
agrees() {  # agrees WHERE VERSION
  [ "$2" = "$version" ] && return 0
  echo "FAIL: $1 says '$2', CMakeLists.txt says $version"
  status=1
}
agrees debian/changelog "$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$changelog")"
agrees "the RPM build file's Version" "$(sed -n 's/^Version: *//p' "$rpm_build_file")"
agrees "the RPM build file's %changelog" "$(sed -n '/^%changelog/{n;s/.* - \([^-]*\)-[^-]*$/\1/p;q}' "$rpm_build_file")"
for page in "$@"; do
  grep -q "version $version" "$page" || { echo "FAIL: $page does not say version $version"; status=1; }
done
[ "$status" -ne 0 ] || echo "one version: $version"
exit "$status"
