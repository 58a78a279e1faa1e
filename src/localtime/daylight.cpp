// Days on which daylight time begins and ends, and the daylight-saving state
// of a moment on the standard-time clock.
#include "localtime/calendar.h"
#include "localtime/zone_rule.h"

namespace tolmiran {

std::int32_t rule_day(std::int32_t year, std::int32_t month, std::int32_t week, std::int32_t day) {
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

std::int32_t daylight_state(const ZoneRule& rule, std::int32_t year, std::int32_t yday,
                            std::int32_t second, DaylightMode mode) {
  if (rule.daylight_name[0] == '\0') return DST_NONE;
  const std::int32_t begin = rule_day(year, rule.begin_month, rule.begin_week, rule.begin_day);
  const std::int32_t end = rule_day(year, rule.end_month, rule.end_week, rule.end_day);
  const bool inside = begin <= end ? (begin < yday && yday < end) : (yday > begin || yday < end);
  const std::int32_t first_hour_end = rule.begin_seconds + rule.shift_seconds;
  const std::int32_t repeated_start = rule.end_seconds - rule.shift_seconds;

  if (inside) return DST_DAYLIGHT;
  if (yday == begin && second >= first_hour_end) return DST_DAYLIGHT;
  if (yday == end && second < repeated_start) return DST_DAYLIGHT;
  if (yday == begin && second >= rule.begin_seconds) return DST_FIRST_HOUR;
  if (yday == end && second < rule.end_seconds)
    return mode == DaylightMode::from_local ? DST_REPEATED : DST_STANDARD;
  return DST_STANDARD;
}

const char* zone_name(const ZoneRule& rule, std::int32_t isdst) {
  if (isdst > 0) return rule.daylight_name;
  if (isdst == 0) return rule.standard_name;
  return "";
}

}  // namespace tolmiran
