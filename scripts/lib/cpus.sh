# Sourced by the scripts that need the facts of a CPU: reads
# scripts/lib/cpus.tsv.
# The libraries find each other by the path they were sourced by, without
# starting a program: every REXX program a test runs sources them.
source "${BASH_SOURCE[0]%/*}/table.sh" || return 1
cpus_table=${BASH_SOURCE[0]%/*}/cpus.tsv
table_check "$cpus_table" debian CPU || return 1

# cpu_facts DEBIAN_ARCH: sets cpu_multiarch, cpu_triple, cpu_qemu, cpu_rpm
# and cpu_regina from that CPU's row; fails for a CPU the table does not
# name.
cpu_facts() {
  local row
  row=$(table_rows_where "$cpus_table" debian "$1" multiarch triple qemu rpm regina) || return 1
  [[ -n "$row" ]] || { echo "FAIL: no CPU $1 in $cpus_table" >&2; return 1; }
  IFS=$'\t' read -r cpu_multiarch cpu_triple cpu_qemu cpu_rpm cpu_regina <<<"$row"
}

# cpu_native: this machine's CPU, as dpkg names it; its row is the one
# whose other names (RPM's, the triple's first part) stand for this machine.
cpu_native() {
  dpkg --print-architecture
}

# cpu_list [--foreign]: the table's CPUs, or all but this machine's, which
# the checks reach through qemu.
cpu_list() {
  local skip=""
  [[ "${1:-}" != --foreign ]] || skip=$(cpu_native)
  table_rows "$cpus_table" debian | awk -v skip="$skip" '$0 != skip'
}

# cpu_of_rpm RPM_ARCH: prints the CPU whose RPM architecture that is;
# fails where the table makes no RPM for it.
cpu_of_rpm() {
  table_rows_where "$cpus_table" rpm "$1" debian | grep .
}

# cpu_native_rpm: RPM's name of this machine's CPU, from its row.
cpu_native_rpm() {
  table_rows_where "$cpus_table" debian "$(cpu_native)" rpm
}

# rpm_top RPM_ARCH: the folder scripts/rpm.sh builds that CPU's RPMs in:
# build-rpm/ for this machine's, build-rpm-RPM_ARCH/ for another.
rpm_top() {
  if [[ "$1" == "$(cpu_native_rpm)" ]]; then echo build-rpm; else echo "build-rpm-$1"; fi
}

# cpu_packages ARCH: the CPU's own Regina, libfaketime and GoogleTest from
# Debian, unpacked into build-cross/ARCH/root (or $TOLMIRAN_CROSS/ARCH/root),
# where tests/rexx/hosts/qemu.sh runs that Regina and the cross build finds
# GoogleTest (cpu_gtest_dir). Fetched once.
cpu_packages() {
  cpu_facts "$1"
  local dir=${TOLMIRAN_CROSS:-$PWD/build-cross}/$1
  [[ -x "$dir/root/usr/bin/regina" ]] && [[ -d "$dir/root/usr/lib/$cpu_multiarch/faketime" ]] &&
    [[ -d "$(cpu_gtest_dir "$1")" ]] && return 0
  rm -rf "$dir/debs" "$dir/root"
  mkdir -p "$dir/debs"
  (cd "$dir/debs" && apt-get download -q=2 "regina-rexx:$1" "libregina3:$1" "libfaketime:$1" \
     "libgtest-dev:$1") \
    >"$dir/download.log" 2>&1 || { cat "$dir/download.log" >&2; echo "FAIL: fetching $1's packages" >&2; return 1; }
  local deb
  for deb in "$dir"/debs/*.deb; do dpkg-deb -x "$deb" "$dir/root"; done
}

# cpu_gtest_dir ARCH: the folder of GoogleTest's CMake package for that CPU,
# as cpu_packages unpacks it (cpu_facts ARCH first).
cpu_gtest_dir() {
  echo "${TOLMIRAN_CROSS:-$PWD/build-cross}/$1/root/usr/lib/$cpu_multiarch/cmake/GTest"
}
