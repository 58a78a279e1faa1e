#!/usr/bin/env bash
# The Debian changelog's newest version is the project's version.
# usage: check_version.sh debian/changelog PROJECT_VERSION
set -euo pipefail
changelog_version=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$1")
if [ "$changelog_version" != "$2" ]; then
  echo "FAIL: debian/changelog says $changelog_version, CMakeLists.txt says $2"
  exit 1
fi
echo "one version: $2"
