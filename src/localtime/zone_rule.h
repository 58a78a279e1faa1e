// The fixed local-time rule and the daylight-saving states it produces.
#pragma once

#include <cstdint>

#include "localtime/calendar.h"

namespace tolmiran {

struct ZoneRule {
  std::int32_t west_minutes;   // standard time = universal time - this * 60 s
  char standard_name[4];       // empty: no name
  std::int32_t begin_month;    // 1 = January
  std::int32_t end_month;
  std::int32_t begin_week;     // 0: begin_day is a day of the month;
  std::int32_t end_week;       // n > 0: n-th week; n < 0: n-th from the end
  std::int32_t begin_day;      // day of the month, or weekday 0 = Sunday
  std::int32_t end_day;
  std::int32_t begin_seconds;  // on the standard-time clock
  std::int32_t end_seconds;    // on the daylight-time clock
  std::int32_t shift_seconds;
  char daylight_name[4];       // empty: the rule has no daylight time
};

// EST five hours behind universal time; EDT from 01:00 standard time on the
// first Sunday of April to 02:00 daylight time on the last Sunday of October.
inline constexpr ZoneRule zone_rule{300, "EST", 4, 10, 1, -1, 0, 0, 3600, 7200, 3600, "EDT"};

inline constexpr std::int32_t standard_offset_seconds = zone_rule.west_minutes * 60;

// Values of tm_isdst.
enum DaylightState : std::int32_t {
  DST_NONE = -1,       // the rule has no daylight time
  DST_STANDARD = 0,
  DST_FIRST_HOUR = 1,  // daylight time's first hour: 02:00-02:59 EDT from a time
                       // value, the skipped 01:00-01:59 read as a local time
  DST_DAYLIGHT = 2,
  DST_REPEATED = 3,    // a local time in the repeated autumn hour, read as daylight
  DST_CLOCK = 4,       // input marker of a clock reading
};

// The two conversions classify the repeated autumn hour differently.
enum class DaylightMode { from_seconds, from_local };

// Day of the year (0-based) that a begin or end rule names in `year`.
constexpr std::int32_t rule_day(std::int32_t year, std::int32_t month, std::int32_t week,
                                std::int32_t day) {
  const std::int32_t* days_before = DaysBeforeMonth[is_leap(year)];
  if (week == 0) return days_before[month - 1] + day - 1;
  const std::int64_t year_start = days_before_year(year);
  if (week > 0) {
    const std::int32_t first = days_before[month - 1];
    const std::int32_t first_sunday = first + (7 - weekday_of_day(year_start + first)) % 7;
    return first_sunday + 7 * (week - 1) + day;
  }
  const std::int32_t last = days_before[month] - 1;
  const std::int32_t last_sunday = last - weekday_of_day(year_start + last);
  return last_sunday - 7 * (-week - 1) + day;
}

struct ChangeDays {
  std::int32_t begin;  // days of the year
  std::int32_t end;
};

constexpr ChangeDays change_days_of(const ZoneRule& rule, std::int32_t year) {
  return {rule_day(year, rule.begin_month, rule.begin_week, rule.begin_day),
          rule_day(year, rule.end_month, rule.end_week, rule.end_day)};
}

// State of a moment given on the standard-time clock as year, day of the
// year and second of the day.
std::int32_t daylight_state(const ZoneRule& rule, std::int32_t year, std::int32_t yday,
                            std::int32_t second, DaylightMode mode);

// The zone name for a tm_isdst value, or "" when none applies.
const char* zone_name(const ZoneRule& rule, std::int32_t isdst);

}  // namespace tolmiran
