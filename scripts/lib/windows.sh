# Sourced by what builds, packs or runs the Windows DLL: reads
# scripts/lib/windows.tsv.
windows_table=$(dirname "${BASH_SOURCE[0]}")/windows.tsv
# A missing or empty table stops whatever sources this, rather than
# leaving its loops over the targets to run nothing.
[[ -n "$(awk -F'\t' '!/^#/ && $1 != "arch"' "$windows_table" 2>/dev/null)" ]] ||
  { echo "FAIL: $windows_table names no Windows target" >&2; return 1; }

# windows_targets: the table's targets, one a line.
windows_targets() {
  awk -F'\t' '!/^#/ && $1 != "arch" { print $1 }' "$windows_table"
}

# windows_facts ARCH: sets windows_bits, windows_folder, windows_wine,
# windows_format, windows_packages (an array) and windows_moved_clock (""
# for -) from that target's row; fails for a target the table does not
# name.
windows_facts() {
  local row packages
  row=$(awk -F'\t' -v a="$1" '!/^#/ && $1 == a' "$windows_table")
  [[ -n "$row" ]] || { echo "FAIL: no Windows target $1 in $windows_table" >&2; return 1; }
  IFS=$'\t' read -r _ windows_bits windows_folder windows_wine windows_format packages \
    windows_moved_clock <<<"$row"
  IFS=, read -ra windows_packages <<<"$packages"
  [[ "$windows_moved_clock" != - ]] || windows_moved_clock=""
}
