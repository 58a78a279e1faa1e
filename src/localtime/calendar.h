// Calendar arithmetic over 1970..2038: every fourth year is a leap year.
#pragma once

#include <array>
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
constexpr YearDay year_day_of(std::int32_t d) {
  // Four-year cycles starting 1970: 365, 365, 366 and 365 days, so year k
  // of a cycle starts on day 365 * k, one day later for k = 3.
  const std::int32_t rest = d % 1461;
  const std::int32_t k = (rest >= 365) + (rest >= 730) + (rest >= 1096);
  return {1970 + d / 1461 * 4 + k, rest - 365 * k - (k == 3)};
}

// Month (0 = January) of each day of the year, for common and leap years.
inline constexpr auto MonthOfYday = [] {
  std::array<std::array<std::uint8_t, 366>, 2> months{};
  for (int leap = 0; leap < 2; ++leap) {
    for (std::uint8_t m = 0; m < 12; ++m) {
      for (std::int32_t d = DaysBeforeMonth[leap][m]; d < DaysBeforeMonth[leap][m + 1]; ++d) {
        months[static_cast<std::size_t>(leap)][static_cast<std::size_t>(d)] = m;
      }
    }
  }
  return months;
}();

}  // namespace tolmiran
