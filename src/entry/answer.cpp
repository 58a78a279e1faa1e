#include "entry/answer.h"

#include <cstring>

#include "date_text/read_date_text.h"
#include "format/decimal.h"
#include "format/format_date.h"

namespace tolmiran {
namespace {

bool has_text(const CountedText& arg) { return arg.bytes != nullptr && arg.length != 0; }

// The result buffer, how many bytes of it may be written, and the length
// of the text written there.
struct ResultBuffer {
  char* bytes;
  std::uint32_t capacity;
  std::uint32_t length;
};

// Copies `length` bytes of text and a zero byte into the result when both
// fit; otherwise the result is empty.
void set_result(ResultBuffer& result, const char* text, std::uint32_t length) {
  if (length >= result.capacity) {
    if (result.capacity > 0) result.bytes[0] = '\0';
    result.length = 0;
    return;
  }
  std::memcpy(result.bytes, text, length);
  result.bytes[length] = '\0';
  result.length = length;
}

void answer_day_number(ResultBuffer& result, time_value t) {
  // A time value's day; a failure or a negative number comes back as it is.
  const std::int32_t day = t >= 0 ? t / 86400 : t;
  // Counted first, so the digits go straight into the result buffer: a work
  // buffer and a copy made VESKIN() 15% slower (docs/PERFORMANCE.md).
  const std::uint32_t length = decimal_length(day);
  if (length >= result.capacity) {
    set_result(result, "", 0);
    return;
  }
  write_decimal_exact(result.bytes, day, length);
  result.bytes[length] = '\0';
  result.length = length;
}

void answer_formatted(ResultBuffer& result, time_value t, const CountedText& pattern,
                      const LeadByteSet* lead_bytes) {
  tm local{};
  if (t <= 0 || !local_from_seconds(t, local)) {
    set_result(result, conversion_error_text, sizeof conversion_error_text - 1);
    return;
  }
  // An omitted pattern, and an expansion too long for the result buffer,
  // give an empty result like an empty pattern. The expansion is written in
  // place, never at or past the capacity.
  const std::uint32_t length =
      pattern.bytes == nullptr ? 0
                               : format_date(result.bytes, result.capacity, pattern.bytes,
                                             pattern.length, local, lead_bytes);
  if (length == 0) {
    set_result(result, "", 0);
  } else {
    result.length = length;
  }
}

}  // namespace

std::size_t answer_texts(const CallTexts& call, char* buffer, std::size_t capacity,
                         clock_source clock, const LeadByteSet* lead_bytes) {
  const time_value t = call.count >= 1 && has_text(call.date)
                           ? read_date_text(call.date.bytes, call.date.length, clock)
                           : clock();
  // Never past the length the result string arrives with, nor past the
  // interpreter's own buffer size, whichever is smaller.
  ResultBuffer result{buffer,
                      capacity < result_capacity ? static_cast<std::uint32_t>(capacity)
                                                 : result_capacity,
                      0};
  if (call.count >= 2) {
    answer_formatted(result, t, call.pattern, lead_bytes);
  } else {
    answer_day_number(result, t);
  }
  return result.length;
}

}  // namespace tolmiran
