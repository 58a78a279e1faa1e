// The daylight-saving state under the library's own rule, from a table of
// its change moments: the conversions' fast path.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "localtime/zone_rule.h"

namespace tolmiran {

// A year's changes as seconds since the year began on the standard-time clock.
struct ChangeMoments {
  std::int32_t first_hour;      // daylight time begins: the skipped hour
  std::int32_t daylight;        // the skipped hour is over
  std::int32_t repeated_hour;   // daylight time ends: the hour that comes twice
  std::int32_t after_repeated;  // the repeated hour is over
};

// Every year a time value can fall in.
inline constexpr std::int32_t first_moment_year = 1970;
inline constexpr std::int32_t last_moment_year = 2038;

constexpr bool daylight_within_each_year() {
  for (std::int32_t year = first_moment_year; year <= last_moment_year; ++year) {
    const ChangeDays days = change_days_of(zone_rule, year);
    if (days.begin >= days.end) return false;
  }
  return true;
}
static_assert(daylight_within_each_year(), "the change moments assume begin before end");

// A table, not the rule worked out per call: daylight_state() made a date
// text 23% and a formatted call 24% slower (docs/PERFORMANCE.md).
inline constexpr auto zone_change_moments = [] {
  std::array<ChangeMoments, last_moment_year - first_moment_year + 1> moments{};
  for (std::int32_t year = first_moment_year; year <= last_moment_year; ++year) {
    const ChangeDays days = change_days_of(zone_rule, year);
    const std::int32_t begin = days.begin * 86400 + zone_rule.begin_seconds;
    const std::int32_t end = days.end * 86400 + zone_rule.end_seconds - zone_rule.shift_seconds;
    moments[static_cast<std::size_t>(year - first_moment_year)] = {
        begin, begin + zone_rule.shift_seconds, end, end + zone_rule.shift_seconds};
  }
  return moments;
}();

// The change moments of a year from 1970 to 2038, the local years of every
// time value: the callers convert time values or refuse other years first.
inline const ChangeMoments& change_moments_of(std::int32_t year) {
  return zone_change_moments[static_cast<std::size_t>(year - first_moment_year)];
}

// daylight_state(zone_rule, ...), by comparing one moment of a year from
// 1970 to 2038 with the year's change moments.
inline std::int32_t zone_daylight_state(std::int32_t year, std::int32_t yday, std::int32_t second,
                                        DaylightMode mode) {
  const ChangeMoments& m = change_moments_of(year);
  const std::int32_t moment = yday * 86400 + second;
  if (moment < m.first_hour) return DST_STANDARD;
  if (moment < m.daylight) return DST_FIRST_HOUR;
  if (moment < m.repeated_hour) return DST_DAYLIGHT;
  if (moment < m.after_repeated && mode == DaylightMode::from_local) return DST_REPEATED;
  return DST_STANDARD;
}

}  // namespace tolmiran
