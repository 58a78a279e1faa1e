/*
 * Splits standard-time seconds into day and second of the day, applies the daylight shift, then
 * derives the date and clock fields from the shifted pair.
 */
#include "localtime/broken_down.h"

#include "localtime/calendar.h"
#include "localtime/zone_rule.h"

namespace tolmiran {

// standard_seconds must not be negative, since division truncates toward zero; state only fills
// tm_isdst.
void fill_local_record(std::int64_t standard_seconds, std::int32_t state, bool shifted, tm& out) {
  std::int64_t day = standard_seconds / 86400;
  std::int32_t second = static_cast<std::int32_t>(standard_seconds % 86400);
  if (shifted) {
    second += zone_rule.shift_seconds;
    // With a shift of 3600, second 84600 becomes 88200, then 1800 of the next day.
    if (second >= 86400) {  // daylight time past midnight is the next date
      second -= 86400;
      ++day;
    }
  }
  const YearDay yd = year_day_of(day);
  const std::int32_t* days_before = DaysBeforeMonth[is_leap(yd.year)];
  const std::int32_t month = month_of_yday(days_before, yd.yday);
  out.tm_sec = second % 60;
  out.tm_min = second / 60 % 60;
  out.tm_hour = second / 3600;
  out.tm_mday = yd.yday - days_before[month] + 1;
  out.tm_mon = month;
  out.tm_year = yd.year - 1900;
  out.tm_wday = weekday_of_day(day);
  out.tm_yday = yd.yday;
  out.tm_isdst = state;
}

}  // namespace tolmiran
