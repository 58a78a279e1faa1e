// The calendar fields of a day, and filling a broken-down record from a day
// and a second of the day on the local clock.
#pragma once

#include <cstddef>
#include <cstdint>

#include "localtime/calendar.h"
#include "localtime/localtime.h"
#include "localtime/zone_rule.h"

namespace tolmiran {

struct DayFields {
  std::int32_t year;   // full year
  std::int32_t month;  // 0 = January
  std::int32_t mday;
  std::int32_t yday;
  std::int32_t wday;
};

// The fields of day >= 0 counted from 1970-01-01. Four-year cycles and a
// month-of-day table: the general Gregorian algorithm made a formatted call
// 11% to 20% slower (docs/PERFORMANCE.md).
constexpr DayFields day_fields(std::int32_t day) {
  const YearDay year_day = year_day_of(day);
  const int leap = is_leap(year_day.year);
  const std::int32_t month =
      MonthOfYday[static_cast<std::size_t>(leap)][static_cast<std::size_t>(year_day.yday)];
  return {year_day.year, month, year_day.yday - DaysBeforeMonth[leap][month] + 1, year_day.yday,
          weekday_of_day(day)};
}

// Fills all nine fields for a day and a second of that day.
inline void fill_local_record(const DayFields& f, std::int32_t second, std::int32_t state,
                              tm& out) {
  out.tm_sec = second % 60;
  out.tm_min = second / 60 % 60;
  out.tm_hour = second / 3600;
  out.tm_mday = f.mday;
  out.tm_mon = f.month;
  out.tm_year = f.year - 1900;
  out.tm_wday = f.wday;
  out.tm_yday = f.yday;
  out.tm_isdst = state;
}

// Adds `shift` seconds to the time of day, moving to the next day past
// midnight.
inline void shift_time_of_day(std::int32_t& day, DayFields& fields, std::int32_t& second,
                              std::int32_t shift) {
  second += shift;
  if (second >= 86400) {
    second -= 86400;
    fields = day_fields(++day);
  }
}

}  // namespace tolmiran
