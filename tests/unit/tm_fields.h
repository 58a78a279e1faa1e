// Readable comparison of broken-down records in test tables.
#pragma once

#include <cstdint>
#include <ostream>

#include "localtime/localtime.h"

namespace tolmiran {

// Calendar fields as they are written down: full year, month 1..12.
struct Fields {
  std::int32_t year, month, day, hour, minute, second, wday, yday, isdst;
  bool operator==(const Fields&) const = default;
};

inline Fields fields_of(const tm& t) {
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
          t.tm_sec, t.tm_wday, t.tm_yday, t.tm_isdst};
}

inline tm local_record(std::int32_t year, std::int32_t month, std::int32_t day,
                       std::int32_t hour, std::int32_t minute, std::int32_t second,
                       std::int32_t isdst) {
  tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_wday = -99;  // ignored by the conversion; rewritten
  t.tm_yday = -99;
  t.tm_isdst = isdst;
  return t;
}

inline std::ostream& operator<<(std::ostream& os, const Fields& f) {
  return os << f.year << '-' << f.month << '-' << f.day << ' ' << f.hour << ':' << f.minute
            << ':' << f.second << " wday " << f.wday << " yday " << f.yday << " isdst "
            << f.isdst;
}

}  // namespace tolmiran
