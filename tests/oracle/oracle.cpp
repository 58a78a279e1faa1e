#include "oracle.h"

#include <stdlib.h>
#include <time.h>

#include <cstring>

#include "format/format_date.h"
#include "localtime/localtime.h"

namespace tolmiran::oracle {

void use_reference_zone() {
  // Daylight time from 01:00 standard time on the first Sunday of April to
  // 02:00 daylight time on the last Sunday of October.
  setenv("TZ", "EST5EDT,M4.1.0/1,M10.5.0/2", 1);
  tzset();
}

std::string compare_local_time(std::int32_t t) {
  const time_t when = t;
  struct ::tm expected{};
  if (localtime_r(&when, &expected) == nullptr) return "localtime_r failed";

  tolmiran::tm got{};
  if (!local_from_seconds(t, got)) return "no record";
  const bool same = got.tm_year == expected.tm_year && got.tm_mon == expected.tm_mon &&
                    got.tm_mday == expected.tm_mday && got.tm_hour == expected.tm_hour &&
                    got.tm_min == expected.tm_min && got.tm_sec == expected.tm_sec &&
                    got.tm_wday == expected.tm_wday && got.tm_yday == expected.tm_yday &&
                    (got.tm_isdst > 0) == (expected.tm_isdst > 0);
  if (!same) {
    char text[160];
    strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S wday %w yday %j dst", &expected);
    return "t=" + std::to_string(t) + " expected " + text + std::to_string(expected.tm_isdst) +
           " got " + std::to_string(got.tm_year + 1900) + "-" + std::to_string(got.tm_mon + 1) +
           "-" + std::to_string(got.tm_mday) + " " + std::to_string(got.tm_hour) + ":" +
           std::to_string(got.tm_min) + ":" + std::to_string(got.tm_sec) + " isdst " +
           std::to_string(got.tm_isdst);
  }

  // Reading the record back gives the same moment; local dates in 2038 are
  // past the years a local time is read in.
  if (got.tm_year + 1900 > 2037) return "";
  tolmiran::tm record = got;
  const time_value back = seconds_from_local(record);
  if (back != t) return "t=" + std::to_string(t) + " read back as " + std::to_string(back);
  return "";
}

std::string compare_formatting(std::int32_t t) {
  // Every directive but those whose texts the C locale writes otherwise
  // (%c, %p, %X: "Mon Dec 25 ...", "AM", 00:00:00 for midnight).
  static const std::string pattern = [] {
    std::string p;
    for (const char* letter = directive_letters; *letter != '\0'; ++letter) {
      if (std::strchr("cpX", *letter) == nullptr) p.append(p.empty() ? "%" : " %").push_back(*letter);
    }
    return p;
  }();
  const time_t when = t;
  struct ::tm c_time{};
  localtime_r(&when, &c_time);
  char expected[256];
  strftime(expected, sizeof expected, pattern.c_str(), &c_time);

  tolmiran::tm local{};
  if (!local_from_seconds(t, local)) return "no record";
  char got[256];
  format_date(got, sizeof got, pattern.c_str(), pattern.size(), local, nullptr);
  if (std::strcmp(got, expected) != 0) {
    return "t=" + std::to_string(t) + " expected \"" + expected + "\" got \"" + got + "\"";
  }
  return "";
}

}  // namespace tolmiran::oracle
