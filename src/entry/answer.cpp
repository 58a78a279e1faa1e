#include "entry/answer.h"

#include <cstring>

#include "date_text/read_date_text.h"
#include "format/decimal.h"
#include "format/format_date.h"

namespace tolmiran {
namespace {

bool has_text(const RXSTRING& arg) { return arg.strptr != nullptr && arg.strlength != 0; }

// Copies `length` bytes of text and a zero byte into the result.
void set_result(RXSTRING& result, const char* text, std::uint32_t length) {
  std::memcpy(result.strptr, text, length);
  result.strptr[length] = '\0';
  result.strlength = length;
}

void answer_day_number(RXSTRING& result, time_value t) {
  // A time value's day; a failure or a negative number comes back as it is.
  const std::int32_t day = t >= 0 ? t / 86400 : t;
  char digits[20];
  set_result(result, digits, write_decimal(digits, day, 1));
}

void answer_formatted(RXSTRING& result, time_value t, const RXSTRING& pattern,
                      const LeadByteRanges* lead_bytes) {
  tm local{};
  if (t <= 0 || !local_from_seconds(t, local)) {
    set_result(result, conversion_error_text, sizeof conversion_error_text - 1);
    return;
  }
  // An omitted pattern, and an expansion too long for the result buffer,
  // give an empty result like an empty pattern.
  if (pattern.strptr == nullptr) {
    set_result(result, "", 0);
    return;
  }
  char work[result_capacity];
  const std::uint32_t length =
      format_date(work, result_capacity, pattern.strptr, pattern.strlength, local, lead_bytes);
  set_result(result, length == 0 ? "" : work, length);
}

}  // namespace

void answer_call(unsigned long argc, const RXSTRING* argv, RXSTRING& result, time_value now,
                 const LeadByteRanges* lead_bytes) {
  if (argv == nullptr) argc = 0;
  const time_value t = argc >= 1 && has_text(argv[0])
                           ? read_date_text(argv[0].strptr, argv[0].strlength, now)
                           : now;
  if (argc >= 2) {
    answer_formatted(result, t, argv[1], lead_bytes);
  } else {
    answer_day_number(result, t);
  }
}

}  // namespace tolmiran
