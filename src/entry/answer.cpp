#include "entry/answer.h"

#include <cstring>

#include "date_text/read_date_text.h"
#include "format/decimal.h"
#include "format/format_date.h"

namespace tolmiran {
namespace {

// The code below serves both string records, Regina's and the sized ones
// (answer.h): `Argument` and `Result` are an interpreter's argument and
// result records, each with strptr and strlength.

template <class Argument>
bool has_text(const Argument& arg) {
  return arg.strptr != nullptr && arg.strlength != 0;
}

// The result buffer and how many bytes of it may be written.
template <class Result>
struct ResultBuffer {
  Result& string;
  std::uint32_t capacity;
};

// Copies `length` bytes of text and a zero byte into the result when both
// fit; otherwise the result is empty.
template <class Result>
void set_result(ResultBuffer<Result> result, const char* text, std::uint32_t length) {
  if (length >= result.capacity) {
    if (result.capacity > 0) result.string.strptr[0] = '\0';
    result.string.strlength = 0;
    return;
  }
  std::memcpy(result.string.strptr, text, length);
  result.string.strptr[length] = '\0';
  result.string.strlength = length;
}

template <class Result>
void answer_day_number(ResultBuffer<Result> result, time_value t) {
  // A time value's day; a failure or a negative number comes back as it is.
  const std::int32_t day = t >= 0 ? t / 86400 : t;
  // Counted first, so the digits go straight into the result buffer: a work
  // buffer and a copy made VESKIN() 15% slower (docs/PERFORMANCE.md).
  const std::uint32_t length = decimal_length(day);
  if (length >= result.capacity) {
    set_result(result, "", 0);
    return;
  }
  write_decimal_exact(result.string.strptr, day, length);
  result.string.strptr[length] = '\0';
  result.string.strlength = length;
}

template <class Argument, class Result>
void answer_formatted(ResultBuffer<Result> result, time_value t, const Argument& pattern,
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
      pattern.strptr == nullptr ? 0
                                : format_date(result.string.strptr, result.capacity, pattern.strptr,
                                              pattern.strlength, local, lead_bytes);
  if (length == 0) {
    set_result(result, "", 0);
  } else {
    result.string.strlength = length;
  }
}

template <class Argument, class Result>
void answer_any(std::size_t argc, const Argument* argv, Result& result, clock_source clock,
                const LeadByteSet* lead_bytes) {
  if (argv == nullptr) argc = 0;
  const time_value t = argc >= 1 && has_text(argv[0])
                           ? read_date_text(argv[0].strptr, argv[0].strlength, clock)
                           : clock();
  // Never past the length the result string arrives with, nor past the
  // interpreter's own buffer size, whichever is smaller.
  const ResultBuffer<Result> buffer{
      result, result.strlength < result_capacity ? static_cast<std::uint32_t>(result.strlength)
                                                 : result_capacity};
  if (argc >= 2) {
    answer_formatted(buffer, t, argv[1], lead_bytes);
  } else {
    answer_day_number(buffer, t);
  }
}

}  // namespace

void answer_call(unsigned long argc, const RXSTRING* argv, RXSTRING& result, clock_source clock,
                 const LeadByteSet* lead_bytes) {
  answer_any(argc, argv, result, clock, lead_bytes);
}

void answer_call(std::size_t argc, const SizedText* argv, SizedBuffer& result, clock_source clock,
                 const LeadByteSet* lead_bytes) {
  answer_any(argc, argv, result, clock, lead_bytes);
}

}  // namespace tolmiran
