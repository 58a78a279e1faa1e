# Sourced by the scripts that need the facts of a CPU: reads scripts/cpus.tsv.
cpus_table=$(dirname "${BASH_SOURCE[0]}")/cpus.tsv

# cpu_facts DEBIAN_ARCH: sets cpu_multiarch, cpu_triple, cpu_qemu and
# cpu_rpm from that CPU's row; fails for a CPU the table does not name.
cpu_facts() {
  local row
  row=$(awk -F'\t' -v a="$1" '!/^#/ && $1 == a' "$cpus_table")
  [ -n "$row" ] || { echo "no CPU $1 in $cpus_table" >&2; return 1; }
  IFS=$'\t' read -r _ cpu_multiarch cpu_triple cpu_qemu cpu_rpm <<<"$row"
}

# The table's CPUs: cpu_list (every one) or cpu_list --foreign (all but
# the first, the machine the checks run on).
cpu_list() {
  awk -F'\t' -v skip="$([ "${1:-}" = --foreign ] && echo 1 || echo 0)" \
    '!/^#/ && $1 != "debian" && ++n > skip { print $1 }' "$cpus_table"
}

# cpu_of_rpm RPM_ARCH: prints the CPU whose RPM architecture that is;
# fails where the table makes no RPM for it.
cpu_of_rpm() {
  awk -F'\t' -v r="$1" '!/^#/ && $5 == r { print $1; found = 1 } END { exit !found }' "$cpus_table"
}
