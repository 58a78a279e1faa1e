// Time value to broken-down local time.
#include "localtime/broken_down.h"
#include "localtime/localtime.h"
#include "localtime/zone_daylight.h"
#include "localtime/zone_rule.h"

namespace tolmiran {

bool local_from_seconds(time_value t, tm& out) {
  // The bound also keeps the difference below from going negative, so / and % give a real day and
  // second of day.
  if (t < standard_offset_seconds) return false;  // before 1970 in local time
  const std::int32_t standard = t - standard_offset_seconds;
  std::int32_t day = standard / 86400;
  std::int32_t second = standard % 86400;
  DayFields fields = day_fields(day);
  const std::int32_t state =
      zone_daylight_state(fields.year, fields.yday, second, DaylightMode::from_seconds);
  // The state is judged on the standard-time clock, so the shift has to follow it: 23:30 standard
  // time in July becomes 00:30 the next day.
  if (state == DST_FIRST_HOUR || state == DST_DAYLIGHT) {
    shift_time_of_day(day, fields, second, zone_rule.shift_seconds);
  }
  fill_local_record(fields, second, state, out);
  return true;
}

}  // namespace tolmiran
