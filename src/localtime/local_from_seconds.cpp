// Time value to broken-down local time.
#include "localtime/broken_down.h"
#include "localtime/calendar.h"
#include "localtime/localtime.h"
#include "localtime/zone_rule.h"

namespace tolmiran {

bool local_from_seconds(time_value t, tm& out) {
  const std::int64_t standard = std::int64_t{t} - standard_offset_seconds;
  if (standard < 0) return false;
  const YearDay yd = year_day_of(standard / 86400);
  const std::int32_t state = daylight_state(zone_rule, yd.year, yd.yday,
                                            static_cast<std::int32_t>(standard % 86400),
                                            DaylightMode::from_seconds);
  fill_local_record(standard, state, state == DST_FIRST_HOUR || state == DST_DAYLIGHT, out);
  return true;
}

}  // namespace tolmiran
