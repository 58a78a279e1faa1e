#include "date_text/read_date_text.h"

#include <cstdint>
#include <limits>

#include "text/counted_text.h"

namespace tolmiran {
namespace {

constexpr std::int32_t last_day_number = 24854;  // its noon is the last that fits
constexpr std::uint64_t largest_value = std::numeric_limits<std::int32_t>::max();

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// A run of digits and its value. A field that is not there has present false.
struct Field {
  bool present = false;
  bool empty = true;
  bool too_large = false;  // past the signed 32-bit range
  std::int32_t value = 0;
  std::size_t end = 0;     // the byte after the run
};

// Reads the digit run that starts at `from`. This and next_field are always
// inlined: left to the compiler they become calls, which cost about an
// eighth of a whole call of the date function.
[[gnu::always_inline]] inline Field digit_run_at(const CountedText& text, std::size_t from) {
  Field field;
  field.present = true;
  std::uint64_t value = 0;
  std::size_t i = from;
  for (unsigned char c = text.at(i); is_digit(c); c = text.at(++i)) {
    value = value * 10 + (c - '0');
    if (value > largest_value) {  // stays past the range whatever follows
      field.too_large = true;
      value = largest_value;
    }
  }
  field.empty = i == from;
  field.value = static_cast<std::int32_t>(value);
  field.end = i;
  return field;
}

// Skips bytes that are not digits from `from`, then reads the run there.
[[gnu::always_inline]] inline Field next_field(const CountedText& text, std::size_t from) {
  std::size_t i = from;
  for (unsigned char c = text.at(i); c != 0 && !is_digit(c); c = text.at(++i)) {
  }
  return digit_run_at(text, i);
}

time_value day_number_time(const Field& field) {
  if (field.too_large || field.value > last_day_number) return -1;
  if (field.value <= 0) return 0;
  return field.value * 86400 + 43200;  // noon universal time of day n
}

time_value date_time(const Field (&fields)[3], clock_source clock) {
  for (const Field& field : fields) {
    if (field.too_large) return -1;
  }
  const bool has_year = fields[2].present && !fields[2].empty;
  // A text that names month, day and year replaces today's date whole, and
  // at midnight the daylight state it would have kept never matters: such a
  // date needs no clock. Only a text that leaves a field to today reads it.
  tm local{};
  const bool complete = !fields[0].empty && !fields[1].empty && has_year;
  if (!complete && !local_from_seconds(clock(), local)) return -1;
  local.tm_sec = local.tm_min = local.tm_hour = 0;
  // A missing or empty field keeps today's value.
  if (!fields[0].empty) local.tm_mon = fields[0].value;
  if (!fields[1].empty) local.tm_mday = fields[1].value;
  if (has_year) local.tm_year = fields[2].value;
  if (local.tm_mon > 12) {  // the first value is a year: year/month/day
    const std::int32_t year = local.tm_mon;
    local.tm_mon = local.tm_mday;
    local.tm_mday = local.tm_year;
    local.tm_year = year;
  }
  local.tm_mon -= 1;
  if (local.tm_year < 70) local.tm_year += 100;      // 0..69 mean 2000..2069
  if (local.tm_year >= 1900) local.tm_year -= 1900;  // full years
  return seconds_from_local(local);
}

}  // namespace

time_value read_date_text(const char* text_bytes, std::size_t length, clock_source clock) {
  const CountedText text{text_bytes, length};
  if (text.at(0) == '-') {
    // A negative number comes back as given, with no conversion.
    const Field number = digit_run_at(text, 1);
    return number.too_large ? -1 : -number.value;
  }

  Field fields[3];
  fields[0] = next_field(text, 0);
  if (text.at(fields[0].end) != 0) {
    // The byte after a field ends it; the next field starts after it.
    fields[1] = next_field(text, fields[0].end + 1);
    if (text.at(fields[1].end) != 0) fields[2] = next_field(text, fields[1].end + 1);
  }
  if (!fields[1].present) return day_number_time(fields[0]);
  return date_time(fields, clock);
}

}  // namespace tolmiran
