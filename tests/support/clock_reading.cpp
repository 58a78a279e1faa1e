// The clock: universal time to a local wall-clock reading, and a reading
// back to a time value.
#include "support/clock_reading.h"

#include <limits>

#include "localtime/zone_rule.h"

namespace tolmiran {
namespace {

// Proleptic Gregorian date of a day counted from 1970-01-01, for any day.
ClockReading civil_from_days(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  year = year < lo ? lo : (year > hi ? hi : year);
  return {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
          static_cast<std::int32_t>(day), 0, 0, 0};
}

}  // namespace

ClockReading clock_reading_from_utc(std::int64_t utc_seconds) {
  if (utc_seconds >= std::numeric_limits<time_value>::min() &&
      utc_seconds <= std::numeric_limits<time_value>::max()) {
    tm local{};
    if (local_from_seconds(static_cast<time_value>(utc_seconds), local)) {
      return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
              local.tm_hour, local.tm_min, local.tm_sec};
    }
  }
  // Outside the time value's range the year is unsupported whatever the
  // daylight state; standard time gives the right date.
  constexpr std::int64_t limit = std::int64_t{1} << 62;  // keeps the arithmetic in range
  const std::int64_t clamped =
      utc_seconds < -limit ? -limit : (utc_seconds > limit ? limit : utc_seconds);
  const std::int64_t standard = clamped - standard_offset_seconds;
  const std::int64_t day = standard >= 0 ? standard / 86400 : -((-standard + 86399) / 86400);
  const std::int64_t second = standard - day * 86400;
  ClockReading reading = civil_from_days(day);
  reading.hours = static_cast<std::int32_t>(second / 3600);
  reading.minutes = static_cast<std::int32_t>(second / 60 % 60);
  reading.seconds = static_cast<std::int32_t>(second % 60);
  return reading;
}

time_value seconds_from_clock_reading(const ClockReading& reading) {
  if (reading.year < 1970 || reading.year > 2037) return -1;
  tm local{};
  local.tm_sec = reading.seconds;
  local.tm_min = reading.minutes;
  local.tm_hour = reading.hours;
  local.tm_mday = reading.day;
  local.tm_mon = reading.month - 1;
  local.tm_year = reading.year - 1900;
  local.tm_isdst = DST_CLOCK;
  return seconds_from_local(local);
}

}  // namespace tolmiran
