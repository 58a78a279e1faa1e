#!/usr/bin/env bash
# As root: installs the module the two ways a user would, `cmake --install`
# and the Debian package (built by scripts/deb.sh), and runs a REXX program
# against each with nothing set up, under regina and, where it is built,
# ooRexx, and the package's autopkgtest against the installed package. Each
# puts its files where INSTALL.md says; its removal steps, and removing the
# package, must leave none of them behind. Whatever was
# installed before is put back afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $(id -u) == 0 ]] || { echo "FAIL: the install check needs root" >&2; exit 1; }
source tests/rexx/interpreters.sh
source scripts/lib/packages.sh
# The interpreters that check the installed module: regina, and ooRexx
# where it is built.
interpreters=$(installed_interpreters installed)
[[ -n "$interpreters" ]] || { echo "FAIL: no interpreter to check the installed module with" >&2; exit 1; }
build_dir=${BUILD_DIR:-build}
work=
trap 'rm -rf "$work"' EXIT
work=$(mktemp -d)
saved=$work/saved
mkdir -p "$saved"

# What was there before: a module installed by hand, and the package.
local_module=/usr/local/lib/libTOLMIRAN.so
local_docs=/usr/local/share/doc/tolmiran
[[ -e "$local_module" ]] && cp -a "$local_module" "$saved/"
[[ -d "$local_docs" ]] && cp -a "$local_docs" "$saved/docs"
package_before=$(package_installed tolmiran && echo yes || true)
if [[ -n "$package_before" ]]; then
  (cd "$saved" && dpkg-repack tolmiran >/dev/null)
fi

put_back() {
  rm -f "$local_module"
  rm -rf "$local_docs"
  [[ -e "$saved/libTOLMIRAN.so" ]] && cp -a "$saved/libTOLMIRAN.so" "$local_module"
  [[ -d "$saved/docs" ]] && cp -a "$saved/docs" "$local_docs"
  if package_installed tolmiran; then
    dpkg -r tolmiran >/dev/null
  fi
  if [[ -n "$package_before" ]]; then
    dpkg -i "$saved"/tolmiran_*.deb >/dev/null
  fi
  ldconfig
  rm -rf "$work"
}
trap put_back EXIT  # from here on, it removes the folder too

# Readable by everyone, as check() runs it from / with a bare environment.
cp examples/check_install.rexx "$work/check.rexx"
chmod -R a+rX "$work"

check() {  # check WHAT: the installed module, found with nothing set up
  local interpreter
  for interpreter in $interpreters; do
    local runner=(env "TOLMIRAN_INTERPRETER=$interpreter" bash "$PWD/tests/rexx/rexx.sh" -)
    if ! (cd / && env -i PATH=/usr/bin:/bin HOME=/tmp "${runner[@]}" "$work/check.rexx"); then
      echo "FAIL: $interpreter could not use the module after $1" >&2
      exit 1
    fi
  done
  echo "$1: the module found by" $interpreters
}

echo "== cmake --install (prefix /usr/local)"
rm -f "$local_module"
rm -rf "$local_docs"
cmake --install "$build_dir" --prefix /usr/local >/dev/null
check "cmake --install"
# The files where INSTALL.md says, the pages' links whole; then its removal
# steps, which must leave no folder of the install behind.
tests/docs/check_package_files.sh "$build_dir/install_manifest.txt" '`cmake --install`'
xargs rm -f <"$build_dir/install_manifest.txt"
rmdir "$local_docs/docs" "$local_docs/examples" "$local_docs"
ldconfig
if [[ -e "$local_module" ]] || [[ -e "$local_docs" ]]; then
  echo "FAIL: INSTALL.md's removal steps left $local_module or $local_docs behind" >&2
  exit 1
fi

echo "== Debian package"
package=$(bash scripts/deb.sh)
[[ -n "$package_before" ]] && dpkg -r tolmiran >/dev/null
apt-get install -y -qq "$package" >/dev/null 2>&1
check "apt-get install $(basename "$package")"
# The package's own test (debian/tests/installed: the call table's rows
# without a clock and the examples), run by Debian's autopkgtest against the
# package as installed, from the commit's clean tree.
mkdir -p "$work/source"
git archive HEAD | tar -xf - -C "$work/source"
autopkgtest --no-built-binaries "$work/source" -- null >"$work/autopkgtest.log" 2>&1 ||
  { cat "$work/autopkgtest.log" >&2; echo "FAIL: the package's autopkgtest" >&2; exit 1; }
grep -E '^(call table|examples):|^installed +PASS' "$work/autopkgtest.log" | sort -u
files=$(dpkg -L tolmiran | while read -r f; do [[ -d "$f" ]] || echo "$f"; done)
apt-get remove -y -qq tolmiran >/dev/null 2>&1
left=$(for f in $files; do [[ -e "$f" ]] && echo "$f"; done || true)
if [[ -n "$left" ]]; then
  echo "FAIL: apt-get remove left behind: $left" >&2
  exit 1
fi
echo "apt-get remove left none of its $(echo "$files" | wc -l) files"
echo "install check: passed"
