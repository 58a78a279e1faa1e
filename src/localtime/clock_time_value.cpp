// The clock's time value straight from universal time: the same value as
// reading the system's second as a local wall clock and converting that
// reading back, without building the reading.
#include "localtime/calendar.h"
#include "localtime/localtime.h"
#include "localtime/zone_daylight.h"

namespace tolmiran {
namespace {

// Universal times whose local standard-time year is 1970..2037.
constexpr std::int64_t first_clock_second = standard_offset_seconds;
constexpr std::int64_t end_clock_second = days_before_year(2038) * 86400 + standard_offset_seconds;

// The repeated hour's time of day on the standard-time clock, the same in
// every year.
constexpr std::int32_t repeated_second = zone_change_moments[0].repeated_hour % 86400;
static_assert(repeated_second + zone_rule.shift_seconds <= 86400, "one day holds the hour");

}  // namespace

time_value time_value_of_utc(std::int64_t utc_seconds) {
  if (utc_seconds < first_clock_second || utc_seconds >= end_clock_second) return -1;
  const auto t = static_cast<time_value>(utc_seconds);
  const std::int32_t standard = t - standard_offset_seconds;
  // The repeated autumn hour's second pass reads on the wall clock as the
  // first pass, which a clock reading takes it for: an hour earlier. Only
  // that time of day needs the year; testing it first saves 14% of the
  // instructions of VESKIN() (docs/PERFORMANCE.md).
  const std::int32_t second = standard % 86400;
  if (second < repeated_second || second >= repeated_second + zone_rule.shift_seconds) return t;
  // Inside that time of day only the day is left to decide: the repeated
  // hour's own day.
  const YearDay day = year_day_of(standard / 86400);
  const std::int32_t hour_start = day.yday * 86400 + repeated_second;
  return hour_start == change_moments_of(day.year).repeated_hour ? t - zone_rule.shift_seconds : t;
}

}  // namespace tolmiran
