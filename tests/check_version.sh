#!/usr/bin/env bash
# The project's version is the Debian changelog's newest and the RPM build
# file's, whose newest changelog entry names it too; each page names it, and
# each module carries it: libTOLMIRAN.so as the text "TOLMIRAN version V",
# TOLMIRAN.DLL in its version resource (UTF-16 strings, as Windows shows them
# in the file's properties).
# usage: check_version.sh PROJECT_VERSION DEBIAN_CHANGELOG RPM_BUILD_FILE
#          PAGE.md|MODULE...
set -euo pipefail
version=$1
changelog=$2
rpm_build_file=$3
shift 3
status=0
agrees() {  # agrees WHERE VERSION
  [[ $2 == "$version" ]] && return 0
  echo "FAIL: $1 says '$2', CMakeLists.txt says $version" >&2
  status=1
}
agrees debian/changelog "$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$changelog")"
agrees "the RPM build file's Version" "$(sed -n 's/^Version: *//p' "$rpm_build_file")"
agrees "the RPM build file's %changelog" "$(sed -n '/^%changelog/{n;s/.* - \([^-]*\)-[^-]*$/\1/p;q}' "$rpm_build_file")"
for file in "$@"; do
  case $file in
    *.md) grep -q "version $version" "$file" ||
            { echo "FAIL: $file does not say version $version" >&2; status=1; } ;;
    *.DLL)
      for name in FileVersion ProductVersion; do
        agrees "$file's $name" "$(strings -el "$file" | sed -n "/^$name\$/{n;p;q}")"
      done ;;
    *) strings "$file" | grep -x "TOLMIRAN version $version" >/dev/null ||
         { echo "FAIL: $file carries no text 'TOLMIRAN version $version'" >&2; status=1; } ;;
  esac
done
[[ $status != 0 ]] || echo "one version: $version"
exit "$status"
