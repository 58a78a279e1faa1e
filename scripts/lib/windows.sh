# Sourced by what builds, packs or runs the Windows DLL: reads
# scripts/lib/windows.tsv.
source "${BASH_SOURCE[0]%/*}/table.sh" || return 1
windows_table=${BASH_SOURCE[0]%/*}/windows.tsv
table_check "$windows_table" arch "Windows target" || return 1

# Wine's server, which every loader of the table starts and shares within a
# prefix: the checks end it and wait for it through this.
windows_wineserver=/usr/lib/wine/wineserver

# windows_targets: the table's targets, one a line.
windows_targets() {
  table_rows "$windows_table" arch
}

# windows_facts ARCH: sets windows_bits, windows_folder, windows_wine,
# windows_format, windows_packages (an array) and windows_moved_clock (""
# for -) from that target's row; fails for a target the table does not
# name.
windows_facts() {
  local row packages
  row=$(table_rows_where "$windows_table" arch "$1" bits folder wine format packages \
        "moved clock") || return 1
  [[ -n "$row" ]] || { echo "FAIL: no Windows target $1 in $windows_table" >&2; return 1; }
  IFS=$'\t' read -r windows_bits windows_folder windows_wine windows_format packages \
    windows_moved_clock <<<"$row"
  IFS=, read -ra windows_packages <<<"$packages"
  [[ "$windows_moved_clock" != - ]] || windows_moved_clock=""
}
