// The calendar fields of a day, and filling a broken-down record from a day
// and a second of the day on the local clock.
#pragma once

#include <array>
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

constexpr DayFields compute_day_fields(std::int32_t day) {
  const YearDay year_day = year_day_of(day);
  const int leap = is_leap(year_day.year);
  const std::int32_t month =
      MonthOfYday[static_cast<std::size_t>(leap)][static_cast<std::size_t>(year_day.yday)];
  return {year_day.year, month, year_day.yday - DaysBeforeMonth[leap][month] + 1, year_day.yday,
          weekday_of_day(day)};
}

// The fields of every day a conversion can reach, 1970-01-01 to 2038-01-19,
// packed in 32 bits each: year - 1970 (7 bits), month (4), day of the month
// (5), day of the year (9) and weekday (3). Looking a day up is quicker than
// working it out.
inline constexpr std::int32_t table_days = 24856;

constexpr std::uint32_t pack_day_fields(const DayFields& f) {
  return static_cast<std::uint32_t>(f.year - 1970) | static_cast<std::uint32_t>(f.month) << 7 |
         static_cast<std::uint32_t>(f.mday) << 11 | static_cast<std::uint32_t>(f.yday) << 16 |
         static_cast<std::uint32_t>(f.wday) << 25;
}

inline constexpr auto DayTable = [] {
  std::array<std::uint32_t, table_days> table{};
  for (std::int32_t day = 0; day < table_days; ++day) {
    table[static_cast<std::size_t>(day)] = pack_day_fields(compute_day_fields(day));
  }
  return table;
}();

// The fields of day >= 0 counted from 1970-01-01.
inline DayFields day_fields(std::int32_t day) {
  if (day >= table_days) return compute_day_fields(day);
  const std::uint32_t p = DayTable[static_cast<std::size_t>(day)];
  return {static_cast<std::int32_t>(p & 0x7F) + 1970, static_cast<std::int32_t>(p >> 7 & 0xF),
          static_cast<std::int32_t>(p >> 11 & 0x1F), static_cast<std::int32_t>(p >> 16 & 0x1FF),
          static_cast<std::int32_t>(p >> 25 & 0x7)};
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
