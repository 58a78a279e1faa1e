#!/usr/bin/env bash
# Builds Open Object Rexx from the source kept beside the project and installs
# it under its own prefix, never /usr or /usr/local, so that Regina's `rexx`
# stays the one on PATH. An install of the same version is reused.
# usage: oorexx.sh              prints the prefix's rexx when done
#        oorexx.sh --installed  prints it if this version is installed, else
#                               fails; builds nothing
# The prefix is $OOREXX_PREFIX, or /opt/oorexx-5.3.0.
set -euo pipefail
cd "$(dirname "$0")/.."
version=5.3.0
prefix=${OOREXX_PREFIX:-/opt/oorexx-$version}
source_archive=$(ls ../shared/vendor/oorexx-$version-*.tar.gz 2>/dev/null | head -n 1 || true)

installed_version() {
  [ -x "$prefix/bin/rexx" ] || return 1
  # `rexx -v` starts no daemon: it prints the version and stops.
  "$prefix/bin/rexx" -v 2>/dev/null | grep -q "Open Object Rexx Version $version"
}

if [ "${1:-}" = --installed ]; then
  installed_version && echo "$prefix/bin/rexx"
  exit
fi
if ! installed_version; then
  [ -n "$source_archive" ] || { echo "no ooRexx $version source in ../shared/vendor" >&2; exit 1; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  tar -xzf "$source_archive" -C "$work"
  cmake -S "$work"/oorexx-$version-* -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" >"$work/configure.log" 2>&1 ||
    { tail -n 30 "$work/configure.log"; exit 1; }
  # The build runs the new interpreter, which starts a daemon: it gets a
  # runtime folder of its own, so that the one it starts can be stopped.
  mkdir -p "$work/runtime"
  XDG_RUNTIME_DIR=$work/runtime cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 ||
    { bash scripts/stop_rxapi.sh "$work/runtime"; tail -n 30 "$work/build.log"; exit 1; }
  bash scripts/stop_rxapi.sh "$work/runtime"
  cmake --install "$work/build" >/dev/null
  installed_version || { echo "ooRexx $version did not install under $prefix" >&2; exit 1; }
fi
echo "$prefix/bin/rexx"
