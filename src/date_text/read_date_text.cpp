#include "date_text/read_date_text.h"

#include <cstdint>
#include <limits>

namespace tolmiran {
namespace {

constexpr std::int32_t last_day_number = 24854;  // its noon is the last that fits

// A read-only view of the text that ends at its first zero byte or its length.
struct Text {
  const char* bytes;
  std::size_t length;

  unsigned char at(std::size_t i) const {
    return i < length ? static_cast<unsigned char>(bytes[i]) : 0;
  }
};

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// A run of digits [begin, end). Absent fields have present == false.
struct Field {
  bool present = false;
  std::size_t begin = 0;
  std::size_t end = 0;
  bool empty() const { return begin == end; }
};

// Skips non-digits from `from` and takes the digit run that follows.
Field digit_run_from(const Text& text, std::size_t from) {
  std::size_t i = from;
  while (text.at(i) != 0 && !is_digit(text.at(i))) ++i;
  Field field{true, i, i};
  while (is_digit(text.at(field.end))) ++field.end;
  return field;
}

// Value of a digit run; false when it passes the signed 32-bit range.
bool run_value(const Text& text, std::size_t begin, std::size_t end, std::int32_t& value) {
  std::int64_t v = 0;
  for (std::size_t i = begin; i < end; ++i) {
    v = v * 10 + (text.at(i) - '0');
    if (v > std::numeric_limits<std::int32_t>::max()) return false;
  }
  value = static_cast<std::int32_t>(v);
  return true;
}

time_value day_number_time(std::int32_t n) {
  if (n <= 0) return 0;
  if (n > last_day_number) return -1;
  return n * 86400 + 43200;  // noon universal time of day n
}

time_value date_time(const Text& text, const Field (&fields)[3], time_value now) {
  std::int32_t values[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    if (fields[k].present && !run_value(text, fields[k].begin, fields[k].end, values[k])) return -1;
  }
  tm local{};
  if (!local_from_seconds(now, local)) return -1;
  local.tm_sec = local.tm_min = local.tm_hour = 0;
  // A missing or empty field keeps today's value.
  if (!fields[0].empty()) local.tm_mon = values[0];
  if (!fields[1].empty()) local.tm_mday = values[1];
  if (fields[2].present && !fields[2].empty()) local.tm_year = values[2];
  if (local.tm_mon > 12) {  // the first value is a year: year/month/day
    const std::int32_t year = local.tm_mon;
    local.tm_mon = local.tm_mday;
    local.tm_mday = local.tm_year;
    local.tm_year = year;
  }
  local.tm_mon -= 1;
  if (local.tm_year < 70) local.tm_year += 100;         // 0..69 mean 2000..2069
  if (local.tm_year >= 1900) local.tm_year -= 1900;     // full years
  return seconds_from_local(local);
}

}  // namespace

time_value read_date_text(const char* text_bytes, std::size_t length, time_value now) {
  const Text text{text_bytes, length};
  if (text.at(0) == '-') {
    // A negative number comes back as given, with no conversion.
    std::size_t end = 1;
    while (is_digit(text.at(end))) ++end;
    std::int32_t value = 0;
    if (!run_value(text, 1, end, value)) return -1;
    return -value;
  }

  Field fields[3];
  fields[0] = digit_run_from(text, 0);
  if (text.at(fields[0].end) != 0) {
    // The byte after a field ends it; the next field starts after it.
    fields[1] = digit_run_from(text, fields[0].end + 1);
    if (text.at(fields[1].end) != 0) fields[2] = digit_run_from(text, fields[1].end + 1);
  }
  if (!fields[1].present) {
    std::int32_t n = 0;
    if (!run_value(text, fields[0].begin, fields[0].end, n)) return -1;
    return day_number_time(n);
  }
  return date_time(text, fields, now);
}

}  // namespace tolmiran
