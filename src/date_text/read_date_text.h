// The first argument of the date function: a day number, a date in
// month/day/year or year/month/day order, or a negative number.
#pragma once

#include <cstddef>

#include "localtime/localtime.h"

namespace tolmiran {

// Reads `text` up to its first zero byte, never past `length` bytes, and
// returns its time value. `now` is the current time value; a date without a
// year, month or day takes it from today's local date. Never fails: -1
// stands for a date outside the supported years.
time_value read_date_text(const char* text, std::size_t length, time_value now);

}  // namespace tolmiran
