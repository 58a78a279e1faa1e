// Conversions between time values and broken-down local times under the
// library's one fixed local-time rule.
#pragma once

#include <cstdint>

namespace tolmiran {

// Seconds since 1970-01-01 00:00:00 universal time; -1 marks a failure.
using time_value = std::int32_t;

// Broken-down local time. tm_isdst holds one of the DaylightState values.
struct tm {
  std::int32_t tm_sec;
  std::int32_t tm_min;
  std::int32_t tm_hour;
  std::int32_t tm_mday;  // 1 = first day of the month
  std::int32_t tm_mon;   // 0 = January
  std::int32_t tm_year;  // years since 1900
  std::int32_t tm_wday;  // 0 = Sunday
  std::int32_t tm_yday;  // 0 = 1 January
  std::int32_t tm_isdst;
};

// Fills `out` with the local time of t. Returns false, leaving `out`
// untouched, for t before 1970-01-01 00:00:00 local standard time.
bool local_from_seconds(time_value t, tm& out);

// Reads the record as a local time, normalises and rewrites it, and returns
// its time value; -1 for a year outside 1970..2037 or a total that is no
// time value.
time_value seconds_from_local(tm& local);

// The time value of the clock at a universal time given as seconds since
// 1970, as if its local wall-clock reading were converted back: the
// universal time itself, except in the repeated autumn hour's second pass,
// which reads as the first (an hour earlier), and -1 outside the local
// years 1970..2037.
time_value time_value_of_utc(std::int64_t utc_seconds);

// Where an answer gets the current time value; it is read only when the
// answer needs it.
using clock_source = time_value (*)();

}  // namespace tolmiran
