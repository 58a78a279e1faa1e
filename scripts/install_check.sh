#!/usr/bin/env bash
# As root: installs the module the two ways a user would, the install tree
# and the Debian package, and runs a REXX program against each with no
# environment set up; removes both afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "install check needs root"; exit 1; }
build_dir=${BUILD_DIR:-build}
program=$(mktemp -d)/check.rexx
cat >"$program" <<'REXX'
if RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN') <> 0 then exit 1
if VESKIN('12/25/95', '%d %B %Y') \== '25 December 1995' then exit 2
say 'found' VESKIN('12/25/95', '%A, %B %d, %Y')
REXX
clean_env=(env -i PATH=/usr/bin:/bin HOME=/tmp)

check() {  # check WHAT
  if ! (cd / && "${clean_env[@]}" regina "$program"); then
    echo "FAIL: regina could not use the module after: $1"
    exit 1
  fi
}

echo "== cmake --install (prefix /usr/local)"
cmake --install "$build_dir" --prefix /usr/local >/dev/null
check "cmake --install"
rm -f /usr/local/lib/libTOLMIRAN.so
rm -rf /usr/local/share/doc/tolmiran
ldconfig

echo "== Debian package"
(cd "$build_dir" && cpack -G DEB >/dev/null)
package=$(ls "$build_dir"/tolmiran_*.deb | head -n 1)
dpkg-deb --contents "$package" | awk '{print $NF}'
apt-get install -y -qq "./$package" >/dev/null 2>&1 || dpkg -i "$package" >/dev/null
check "installing $package"
dpkg -r tolmiran >/dev/null
echo "install check: passed"
