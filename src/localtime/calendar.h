// Calendar arithmetic over 1970..2038: every fourth year is a leap year.
#pragma once

#include <cstdint>

namespace tolmiran {

// Days in the year before month m (0 = January); entry 12 is the year's length.
inline constexpr std::int32_t DaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

constexpr int is_leap(std::int64_t year) { return year % 4 == 0 ? 1 : 0; }

// Days from 1970-01-01 to 1 January of `year` (year >= 1970).
constexpr std::int64_t days_before_year(std::int64_t year) {
  return (year - 1970) * 365 + (year - 1969) / 4;
}

constexpr std::int32_t weekday_of_day(std::int64_t day) {
  return static_cast<std::int32_t>((day + 4) % 7);  // 1970-01-01 was a Thursday
}

struct YearDay {
  std::int32_t year;
  std::int32_t yday;
};

// Year and 0-based day of the year of day d >= 0 counted from 1970-01-01.
constexpr YearDay year_day_of(std::int64_t d) {
  // Four-year cycles starting 1970: 365, 365, 366, 365 days.
  const std::int64_t cycle = d / 1461;
  std::int64_t rest = d % 1461;
  std::int64_t year = 1970 + cycle * 4;
  if (rest >= 365) {
    rest -= 365;
    ++year;
    if (rest >= 365) {
      rest -= 365;
      ++year;
      if (rest >= 366) {
        rest -= 366;
        ++year;
      }
    }
  }
  return {static_cast<std::int32_t>(year), static_cast<std::int32_t>(rest)};
}

// Month (0 = January) holding day `yday` of a year.
constexpr std::int32_t month_of_yday(const std::int32_t* days_before, std::int32_t yday) {
  std::int32_t m = yday / 32;  // never past the right month
  while (days_before[m + 1] <= yday) ++m;
  return m;
}

}  // namespace tolmiran
