// Filling a broken-down record from a day and a second of the day on the
// local clock.
#pragma once

#include <cstdint>

#include "localtime/calendar.h"
#include "localtime/localtime.h"
#include "localtime/zone_rule.h"

namespace tolmiran {

// Fills all nine fields for `day` (counted from 1970-01-01, whose year and
// day of the year are `year_day`) and `second` of that day.
inline void fill_local_record(std::int32_t day, YearDay year_day, std::int32_t second,
                              std::int32_t state, tm& out) {
  const int leap = is_leap(year_day.year);
  const std::int32_t month = MonthOfYday[static_cast<std::size_t>(leap)][static_cast<std::size_t>(year_day.yday)];
  out.tm_sec = second % 60;
  out.tm_min = second / 60 % 60;
  out.tm_hour = second / 3600;
  out.tm_mday = year_day.yday - DaysBeforeMonth[leap][month] + 1;
  out.tm_mon = month;
  out.tm_year = year_day.year - 1900;
  out.tm_wday = weekday_of_day(day);
  out.tm_yday = year_day.yday;
  out.tm_isdst = state;
}

// Adds the daylight shift to the time of day, moving to the next day past
// midnight.
inline void shift_to_daylight(std::int32_t& day, YearDay& year_day, std::int32_t& second) {
  second += zone_rule.shift_seconds;
  if (second >= 86400) {
    second -= 86400;
    ++day;
    year_day = year_day_of(day);
  }
}

}  // namespace tolmiran
