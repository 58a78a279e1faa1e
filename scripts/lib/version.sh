# Sourced by the scripts that name the module's version, which is written
# once: project(TOLMIRAN VERSION ...) in CMakeLists.txt.

# project_version: prints it, from the source tree the script runs in;
# fails where CMakeLists.txt writes none.
project_version() {
  local version
  version=$(sed -n 's/^project(TOLMIRAN VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  [[ -n $version ]] || { echo "FAIL: CMakeLists.txt names no project(TOLMIRAN VERSION ...)" >&2; return 1; }
  echo "$version"
}
