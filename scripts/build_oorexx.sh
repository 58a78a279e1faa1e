#!/usr/bin/env bash
# Builds Open Object Rexx from the source kept beside the project and installs
# it under its own prefix, never /usr or /usr/local, so that Regina's `rexx`
# stays the one on PATH. An install of the same version is reused.
# What its build needs (a compiler, CMake, ncurses' headers) is installed
# first where missing: it may start on a machine that has none, beside
# scripts/setup.sh.
# usage: build_oorexx.sh    prints the prefix's rexx when done
# The version, the archive's checksum and the prefix ($OOREXX_PREFIX sets
# another) are the row of scripts/lib/installs.tsv.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/installs.sh
source scripts/lib/packages.sh
source scripts/lib/rxapi.sh
version=$oorexx_version
prefix=$oorexx_prefix
sha256=$oorexx_sha256
source_archive=$(ls ../shared/vendor/oorexx-$version-*.tar.gz 2>/dev/null | head -n 1 || true)

installed_version() {
  [[ -x "$prefix/bin/rexx" ]] || return 1
  # `rexx -v` starts no daemon: it prints the version and stops.
  "$prefix/bin/rexx" -v 2>/dev/null | grep -q "Open Object Rexx Version $version"
}

if ! installed_version; then
  need_packages g++ cmake make libncurses-dev
  [[ -n "$source_archive" ]] || { echo "FAIL: no ooRexx $version source in ../shared/vendor" >&2; exit 1; }
  echo "$sha256  $source_archive" | sha256sum -c --quiet ||
    { echo "FAIL: $source_archive: sha256 differs" >&2; exit 1; }
  work=
  trap 'rm -rf "$work"' EXIT
  work=$(mktemp -d)
  tar -xzf "$source_archive" -C "$work"
  cmake -S "$work"/oorexx-$version-* -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" >"$work/configure.log" 2>&1 ||
    { tail -n 30 "$work/configure.log" >&2; echo "FAIL: configuring ooRexx" >&2; exit 1; }
  # The build runs the new interpreter, which starts a daemon: it gets a
  # runtime folder of its own, so that the one it starts can be stopped.
  mkdir -p "$work/runtime"
  XDG_RUNTIME_DIR=$work/runtime cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 ||
    { stop_rxapi "$work/runtime"; tail -n 30 "$work/build.log" >&2; echo "FAIL: building ooRexx" >&2; exit 1; }
  stop_rxapi "$work/runtime"
  cmake --install "$work/build" >/dev/null
  installed_version || { echo "FAIL: ooRexx $version did not install under $prefix" >&2; exit 1; }
fi
echo "$prefix/bin/rexx"
