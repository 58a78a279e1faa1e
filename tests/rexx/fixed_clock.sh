#!/usr/bin/env bash
# Runs VESKIN through regina with the clock set to chosen instants by
# libfaketime, in a time zone far from the fixed rule's to show it is unused.
# The zone is a POSIX rule string, which needs no time-zone data on the machine:
# ten hours east of UTC with daylight time in the southern summer.
# usage: fixed_clock.sh MODULE_DIR REXX_DIR
set -euo pipefail
module_dir=$1
rexx_dir=$2
other_zone='AEST-10AEDT,M10.1.0,M4.1.0/3'
failures=0

expect() {  # expect INSTANT_UTC EXPECTED REXX_EXPRESSION
  local got epoch
  epoch=$(date -u -d "$1" +%s)
  got=$(FAKETIME_FMT=%s TZ=$other_zone faketime -f "@$epoch" \
        "$rexx_dir/run.sh" "$module_dir" "$rexx_dir/print.rexx" "$3")
  if [ "$got" != "$2" ]; then
    echo "FAIL at $1 UTC: $3 gave '$got', expected '$2'"
    failures=$((failures + 1))
  fi
}

expect "1995-12-26 00:30:00" 9490 "VESKIN()"                 # 19:30 EST on the 25th
expect "1995-12-26 00:30:00" 9489 "VESKIN('12/25/95')"
expect "1995-12-26 00:30:00" "12/25/95 07:30:00 pm EST" "VESKIN(, '%x %X %p %Z')"
expect "1995-07-04 12:00:00" "08:00 EDT" "VESKIN(, '%H:%M %Z')"
# The repeated hour: a clock reading in it counts as its first, daylight pass.
expect "1995-10-29 05:30:00" "01:30:00 am EDT" "VESKIN(, '%X %p %Z')"
expect "1995-10-29 06:30:00" "01:30:00 am EDT" "VESKIN(, '%X %p %Z')"
expect "1995-10-29 06:30:00" 9432 "VESKIN()"
expect "1970-01-01 03:00:00" -1 "VESKIN()"                   # still 1969 in local time
expect "2038-06-01 00:00:00" -1 "VESKIN()"
expect "2038-06-01 00:00:00" "Error converting date" "VESKIN(, '%Y')"
# A date that names month, day and year needs no clock; one without a year does.
expect "2038-01-02 00:00:00" 9489 "VESKIN('12/25/95')"
expect "2038-01-02 00:00:00" "12/25/95" "VESKIN('12/25/95', '%x')"
expect "2038-01-02 00:00:00" -1 "VESKIN('12/25')"
expect "2038-01-02 00:00:00" "Error converting date" "VESKIN('12/25', '%x')"
expect "2037-12-31 23:00:00" 24836 "VESKIN()"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "fixed clock: all passed"
