# Sourced by the scripts that look for or install Debian packages (setup.sh,
# the install check, and an interpreter's install script for what its build
# needs).

# package_installed PACKAGE: dpkg has it installed.
package_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# need_packages [--upgrade] PACKAGE...: installs those of the packages that
# are not installed (with --upgrade, all of them, at the version apt
# prefers), which takes root; fails, naming them, for anyone else. Calls
# made at once (the interpreters' builds beside scripts/setup.sh) take
# turns, each installing while no other does.
need_packages() {
  local package missing=() upgrade=""
  [[ "${1:-}" != --upgrade ]] || { upgrade=yes; shift; }
  for package in "$@"; do
    [[ -z $upgrade ]] && package_installed "$package" || missing+=("$package")
  done
  (( ${#missing[@]} > 0 )) || return 0
  if [[ $(id -u) != 0 ]]; then
    echo "FAIL: missing packages: ${missing[*]} (run as root to install them)" >&2
    return 1
  fi
  (
    flock 9
    DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
  ) 9>/run/lock/tolmiran-packages
}
