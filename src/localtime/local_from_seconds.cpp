// Time value to broken-down local time.
#include "localtime/broken_down.h"
#include "localtime/calendar.h"
#include "localtime/localtime.h"
#include "localtime/zone_daylight.h"
#include "localtime/zone_rule.h"

namespace tolmiran {

bool local_from_seconds(time_value t, tm& out) {
  if (t < standard_offset_seconds) return false;  // before 1970 in local time
  const std::int32_t standard = t - standard_offset_seconds;
  std::int32_t day = standard / 86400;
  std::int32_t second = standard % 86400;
  YearDay year_day = year_day_of(day);
  const std::int32_t state =
      zone_daylight_state(year_day.year, year_day.yday, second, DaylightMode::from_seconds);
  second += zone_rule.shift_seconds * (state == DST_FIRST_HOUR || state == DST_DAYLIGHT);
  if (second >= 86400) {  // daylight time past midnight is the next date
    second -= 86400;
    year_day = year_day_of(++day);
  }
  fill_local_record(day, year_day, second, state, out);
  return true;
}

}  // namespace tolmiran
