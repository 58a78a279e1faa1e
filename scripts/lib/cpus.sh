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

# cpu_packages ARCH...: each CPU's own Regina, libfaketime and GoogleTest
# from Debian, unpacked into CPU_DIR/root (cpu_dir ARCH), where
# tests/rexx/hosts/qemu.sh runs that Regina and the cross build finds
# GoogleTest (cpu_gtest_dir), and its libc6 beside them in CPU_DIR/debs (for
# scripts/deb.sh). Fetched once, for all the CPUs not fetched yet, by
# cpu_apt: an apt start reads every package list it has (8 CPU-seconds for
# nine architectures where its cache is turned off, as in Debian's container
# images).
cpu_packages() {
  local arch dir deb wanted=() missing=()
  for arch in "$@"; do
    cpu_facts "$arch"
    dir=$(cpu_dir "$arch")
    [[ -x "$dir/root/usr/bin/regina" ]] && [[ -d "$dir/root/usr/lib/$cpu_multiarch/faketime" ]] &&
      [[ -d "$(cpu_gtest_dir "$arch")" ]] && [[ -n "$(ls "$dir"/debs/libc6_*.deb 2>/dev/null)" ]] &&
      continue
    missing+=("$arch")
    wanted+=("regina-rexx:$arch" "libregina3:$arch" "libfaketime:$arch" "libgtest-dev:$arch"
             "libc6:$arch")
  done
  (( ${#missing[@]} > 0 )) || return 0
  local fetched top
  fetched=$(mktemp -d)
  top=$(cpu_top)  # apt-get download writes where it runs: in $fetched
  if ! { cpu_apt "${missing[@]}" -- update -q=2 &&
         (cd "$fetched" && TOLMIRAN_CROSS=$top cpu_apt "${missing[@]}" -- download -q=2 "${wanted[@]}"); } \
       >"$fetched/download.log" 2>&1; then
    cat "$fetched/download.log" >&2
    rm -rf "$fetched"
    echo "FAIL: fetching the packages of ${missing[*]}" >&2
    return 1
  fi
  for arch in "${missing[@]}"; do
    dir=$(cpu_dir "$arch")
    rm -rf "$dir/debs" "$dir/root"
    mkdir -p "$dir/debs"
    mv "$fetched"/*_"$arch".deb "$dir/debs/"
    for deb in "$dir"/debs/*.deb; do
      [[ "$deb" == */libc6_* ]] || dpkg-deb -x "$deb" "$dir/root"
    done
  done
  rm -rf "$fetched"
}

# cpu_apt ARCH... -- APT_GET_ARGUMENT...: apt-get with package lists of its
# own, for these CPUs alone, in CPU_TOP/apt (cpu_top),
# from this machine's sources, as anyone may run it. This machine's apt is
# not given their architectures: each of its starts would read all their
# lists (`apt-get -s install hello`: 23 s with nine architectures, 4.2 s
# with two). apt fetches the lists of its own architecture beside those
# named: the first CPU stands for it, so that none of this machine's are
# fetched.
cpu_apt() {
  local arches=() top
  top=$(cpu_top)/apt
  while [[ "$1" != -- ]]; do arches+=("$1"); shift; done
  shift
  mkdir -p "$top/lists/partial" "$top/cache/archives/partial"
  apt-get -o Dir::State="$top" -o Dir::State::Lists="$top/lists" \
    -o Dir::State::status=/dev/null -o Dir::Cache="$top/cache" \
    -o APT::Architecture="${arches[0]}" -o APT::Architectures="$(IFS=,; echo "${arches[*]}")" \
    "$@"
}

# cpu_gtest_dir ARCH: the folder of GoogleTest's CMake package for that CPU,
# as cpu_packages unpacks it (cpu_facts ARCH first).
cpu_gtest_dir() {
  echo "$(cpu_dir "$1")/root/usr/lib/$cpu_multiarch/cmake/GTest"
}

# cpu_dir ARCH: the folder of that CPU's packages and builds, in cpu_top.
cpu_dir() {
  echo "$(cpu_top)/$1"
}

# cpu_top: the folder of the other CPUs' packages and builds, build-cross
# (or $TOLMIRAN_CROSS).
cpu_top() {
  echo "${TOLMIRAN_CROSS:-$PWD/build-cross}"
}
