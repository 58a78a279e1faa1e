# Sourced by what reads a table (scripts/lib/*.tsv, tests/code_page.tsv): a
# file of rows whose fields are separated by tabs, lines starting with "#"
# comments, the first other line naming the columns. Columns are read by
# their names, so that a column added anywhere moves no reader; a row with
# another number of fields than the table has columns stops the reader,
# naming the file and the line, and gives no row. cmake/table.cmake is the
# same reader for CMake.

# table_check FILE COLUMN WHAT: fails, saying so, where FILE cannot be read
# or has no row (WHAT names what a row holds), so that whatever sources a
# reader of the table stops rather than loops over nothing.
table_check() {
  local rows
  rows=$(table_rows "$1" "$2") || return 1
  [[ -n "$rows" ]] || { echo "FAIL: $1 names no $3" >&2; return 1; }
}

# table_rows FILE COLUMN...: each row, its fields of those columns in that
# order, separated by tabs.
table_rows() {
  local file=$1
  shift
  table_rows_where "$file" "" "" "$@"
}

# table_rows_where FILE KEY VALUE COLUMN...: the same, of the rows whose
# column KEY holds VALUE (every row for an empty KEY).
table_rows_where() {
  local file=$1 key=$2 value=$3 wanted
  shift 3
  [[ -r $file ]] || { echo "FAIL: no table $file" >&2; return 1; }
  wanted=$(IFS=$'\t'; echo "$*")
  # Bytes, whatever the caller's locale (a test may run under Shift_JIS).
  LC_ALL=C awk -F'\t' -v file="$file" -v key="$key" -v value="$value" -v wanted="$wanted" '
    function refuse(why) { printf "FAIL: %s line %d: %s\n", file, FNR, why > "/dev/stderr"; bad = 1; exit }
    /^#/ || $0 == "" { next }
    !width {
      width = NF
      for (i = 1; i <= NF; ++i) at[$i] = i
      n = split(wanted, names, "\t")
      for (i = 1; i <= n; ++i) if (!(names[i] in at)) refuse("no column \"" names[i] "\" among " $0)
      if (key != "" && !(key in at)) refuse("no column \"" key "\" among " $0)
      next
    }
    NF != width { refuse(NF " fields where the table has " width " columns: " $0) }
    key != "" && $(at[key]) != value { next }
    {
      row = $(at[names[1]])
      for (i = 2; i <= n; ++i) row = row "\t" $(at[names[i]])
      rows[++count] = row
    }
    END {
      if (!bad && !width) { printf "FAIL: %s has no line naming its columns\n", file > "/dev/stderr"; bad = 1 }
      if (bad) exit 1
      for (i = 1; i <= count; ++i) print rows[i]
    }' "$file"
}
