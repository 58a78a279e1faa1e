// The clock as a local wall-clock reading and back: the slow, plain way to
// the time value of the clock, which the tests compare time_value_of_utc
// with over every second.
#pragma once

#include <cstdint>

#include "localtime/localtime.h"

namespace tolmiran {

// A local wall-clock reading as the operating system shows it.
struct ClockReading {
  std::int32_t year;  // full year, e.g. 1995
  std::int32_t month; // 1 = January
  std::int32_t day;
  std::int32_t hours;
  std::int32_t minutes;
  std::int32_t seconds;
};

// The time value of a clock reading: a reading inside the repeated autumn
// hour counts as daylight time, one inside the skipped spring hour as
// standard time. -1 for a year outside 1970..2037.
time_value seconds_from_clock_reading(const ClockReading& reading);

// The wall-clock reading under the fixed rule for a universal time given as
// seconds since 1970, over the whole 64-bit range.
ClockReading clock_reading_from_utc(std::int64_t utc_seconds);

}  // namespace tolmiran
