// The first argument of the date function: a day number, a date in
// month/day/year or year/month/day order, or a negative number.
#pragma once

#include <cstddef>

#include "localtime/localtime.h"

namespace tolmiran {

// Reads `text` up to its first zero byte, never past `length` bytes, and
// returns its time value. A missing field keeps today's value in its
// position before the fields are ordered: a month/day text takes today's
// year, but a year-first text with a field missing takes today's tm_year
// (126 in 2026) as its day. Only such a text reads `clock`. It reports no
// error of its own: -1 stands for a date outside the supported years, or for
// a missing field while the clock's time value has no local date.
time_value read_date_text(const char* text, std::size_t length, clock_source clock);

}  // namespace tolmiran
