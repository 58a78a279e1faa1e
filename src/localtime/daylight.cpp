// The daylight-saving state of a moment on the standard-time clock under any
// ZoneRule, worked out from the rule itself, and the rule's zone names.
#include "localtime/calendar.h"
#include "localtime/zone_rule.h"

namespace tolmiran {
namespace {

std::int32_t classify(const ZoneRule& rule, ChangeDays change, std::int32_t yday,
                      std::int32_t second, DaylightMode mode) {
  const bool inside = change.begin <= change.end ? (change.begin < yday && yday < change.end)
                                                 : (yday > change.begin || yday < change.end);
  if (inside) return DST_DAYLIGHT;
  const std::int32_t first_hour_end = rule.begin_seconds + rule.shift_seconds;
  if (yday == change.begin && second >= first_hour_end) return DST_DAYLIGHT;
  if (yday == change.end && second < rule.end_seconds - rule.shift_seconds) return DST_DAYLIGHT;
  if (yday == change.begin && second >= rule.begin_seconds) return DST_FIRST_HOUR;
  if (yday == change.end && second < rule.end_seconds) {
    // The repeated hour: its first pass when reading a local time, the
    // second (standard) pass when converting a moment.
    return mode == DaylightMode::from_local ? DST_REPEATED : DST_STANDARD;
  }
  return DST_STANDARD;
}

}  // namespace

std::int32_t daylight_state(const ZoneRule& rule, std::int32_t year, std::int32_t yday,
                            std::int32_t second, DaylightMode mode) {
  if (rule.daylight_name[0] == '\0') return DST_NONE;
  return classify(rule, change_days_of(rule, year), yday, second, mode);
}

const char* zone_name(const ZoneRule& rule, std::int32_t isdst) {
  if (isdst > 0) return rule.daylight_name;
  if (isdst == 0) return rule.standard_name;
  return "";
}

}  // namespace tolmiran
