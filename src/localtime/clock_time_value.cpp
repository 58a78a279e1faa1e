// The clock's time value straight from universal time: the same value as
// reading the system's second as a local wall clock and converting that
// reading back, without building the reading.
#include "localtime/calendar.h"
#include "localtime/localtime.h"
#include "localtime/zone_rule.h"

namespace tolmiran {
namespace {

// Universal times whose local standard-time year is 1970..2037.
constexpr std::int64_t first_clock_second = standard_offset_seconds;
constexpr std::int64_t end_clock_second = days_before_year(2038) * 86400 + standard_offset_seconds;

// The repeated autumn hour's second pass, as seconds of the change day on
// the standard-time clock: its wall-clock reading is the same as an hour
// earlier, and a reading in that hour is taken as daylight time.
constexpr std::int32_t repeated_from = zone_rule.end_seconds - zone_rule.shift_seconds;
constexpr std::int32_t repeated_to = zone_rule.end_seconds;

}  // namespace

time_value time_value_of_utc(std::int64_t utc_seconds) {
  if (utc_seconds < first_clock_second || utc_seconds >= end_clock_second) return -1;
  const auto t = static_cast<time_value>(utc_seconds);
  const std::int32_t standard = t - standard_offset_seconds;
  const std::int32_t second = standard % 86400;
  if (second < repeated_from || second >= repeated_to) return t;
  const YearDay day = year_day_of(standard / 86400);
  if (day.yday != change_days_of(zone_rule, day.year).end) return t;
  return t - zone_rule.shift_seconds;
}

}  // namespace tolmiran
