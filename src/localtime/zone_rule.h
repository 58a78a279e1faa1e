// The fixed local-time rule and the daylight-saving states it produces.
#pragma once

#include <cstdint>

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
  DST_FIRST_HOUR = 1,  // the hour the spring change skips on the local clock
  DST_DAYLIGHT = 2,
  DST_REPEATED = 3,    // a local time in the repeated autumn hour, read as daylight
  DST_CLOCK = 4,       // input marker of a clock reading
};

// The two conversions classify the repeated autumn hour differently.
enum class DaylightMode { from_seconds, from_local };

// Day of the year (0-based) that a begin or end rule names in `year`.
std::int32_t rule_day(std::int32_t year, std::int32_t month, std::int32_t week, std::int32_t day);

// State of a moment given on the standard-time clock as year, day of the
// year and second of the day.
std::int32_t daylight_state(const ZoneRule& rule, std::int32_t year, std::int32_t yday,
                            std::int32_t second, DaylightMode mode);

// The zone name for a tm_isdst value, or "" when none applies.
const char* zone_name(const ZoneRule& rule, std::int32_t isdst);

}  // namespace tolmiran
