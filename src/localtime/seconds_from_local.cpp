// Broken-down local time to time value, with normalisation of the record.
#include <limits>

#include "localtime/broken_down.h"
#include "localtime/calendar.h"
#include "localtime/localtime.h"
#include "localtime/zone_daylight.h"
#include "localtime/zone_rule.h"

namespace tolmiran {
namespace {

std::int32_t saturate(std::int64_t v) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

// Whether the day and time of day need no carrying.
bool fields_in_range(const tm& local, std::int32_t days_in_month) {
  return local.tm_mday >= 1 && local.tm_mday <= days_in_month && local.tm_hour >= 0 &&
         local.tm_hour < 24 && local.tm_min >= 0 && local.tm_min < 60 && local.tm_sec >= 0 &&
         local.tm_sec < 60;
}

}  // namespace

time_value seconds_from_local(tm& local) {
  // Months outside 0..11 move into neighbouring years (floor division).
  std::int64_t year = local.tm_year;
  std::int64_t month = local.tm_mon;
  if (month < 0) {
    const std::int64_t k = -month;
    year -= k / 12 + (k % 12 == 0 ? 0 : 1);
    month = k % 12 == 0 ? 0 : 12 - k % 12;
  } else if (month > 11) {
    year += month / 12;
    month %= 12;
  }
  local.tm_mon = static_cast<std::int32_t>(month);
  local.tm_year = saturate(year);  // out of range anyway when it saturates

  const std::int64_t full_year = year + 1900;
  if (full_year < 1970 || full_year > 2037) return -1;

  // Day and time fields have no range test: they carry into neighbours.
  const std::int32_t* days_before = DaysBeforeMonth[is_leap(full_year)];
  std::int32_t day;
  std::int32_t second;
  DayFields fields;
  std::int64_t total;
  // Two paths: one for every record made a date text 26% and a formatted
  // call 15% slower (docs/PERFORMANCE.md).
  const bool in_range = fields_in_range(local, days_before[month + 1] - days_before[month]);
  if (in_range) {
    // Nothing carries: the date and time are the record's own.
    const std::int32_t yday = days_before[month] + local.tm_mday - 1;
    day = static_cast<std::int32_t>(days_before_year(full_year)) + yday;
    fields = {static_cast<std::int32_t>(full_year), static_cast<std::int32_t>(month), local.tm_mday,
              yday, weekday_of_day(day)};
    second = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    total = std::int64_t{day} * 86400 + second + standard_offset_seconds;
  } else {
    const std::int64_t days =
        days_before_year(full_year) + days_before[month] + std::int64_t{local.tm_mday} - 1;
    total = days * 86400 + std::int64_t{local.tm_hour} * 3600 + std::int64_t{local.tm_min} * 60 +
            local.tm_sec + standard_offset_seconds;
    // Before 1970-01-01 00:00 standard time, or beyond the last time value.
    if (total < standard_offset_seconds || total > std::numeric_limits<time_value>::max()) {
      return -1;
    }
    const std::int32_t standard = static_cast<std::int32_t>(total - standard_offset_seconds);
    day = standard / 86400;
    second = standard % 86400;
    fields = day_fields(day);
  }

  const std::int32_t incoming = local.tm_isdst;
  const std::int32_t state =
      zone_daylight_state(fields.year, fields.yday, second, DaylightMode::from_local);
  if (state == DST_FIRST_HOUR) shift_time_of_day(day, fields, second, zone_rule.shift_seconds);
  if (in_range && state != DST_FIRST_HOUR) {
    // The record already shows this date and time: only what follows from
    // them is written.
    local.tm_wday = fields.wday;
    local.tm_yday = fields.yday;
    local.tm_isdst = state;
  } else {
    fill_local_record(fields, second, state, local);
  }

  // Daylight time, and the repeated hour unless the caller asks for its
  // later, standard-time pass, are read on the daylight clock. The skipped
  // spring hour stays read as standard time.
  if (state == DST_REPEATED) {
    local.tm_isdst = incoming == DST_STANDARD ? DST_STANDARD
                     : incoming == DST_CLOCK  ? DST_DAYLIGHT
                                              : DST_REPEATED;
  }
  if (state == DST_DAYLIGHT || (state == DST_REPEATED && incoming != DST_STANDARD)) {
    total -= zone_rule.shift_seconds;
  }
  return total >= 0 ? static_cast<time_value>(total) : -1;
}

}  // namespace tolmiran
