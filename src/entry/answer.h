// The date function's answer to one call, apart from the operating system:
// the clock and the lead-byte set come in as arguments.
#pragma once

#define INCL_RXFUNC
#include <rexxsaa.h>

#include <cstddef>
#include <cstdint>

#include "format/lead_bytes.h"
#include "localtime/localtime.h"
#include "text/counted_text.h"

namespace tolmiran {

// The interpreter's default result buffer holds this many bytes; no result
// is longer than fits in it, whatever the interpreter offers.
inline constexpr std::uint32_t result_capacity = RXAUTOBUFLEN;

inline constexpr char conversion_error_text[] = "Error converting date";

// One call's arguments as the interpreter passed them: how many there were,
// and the first two as counted texts (null bytes for one left out or not
// passed). Each interpreter's entry fills it from its own string records.
struct CallTexts {
  std::size_t count;
  CountedText date;
  CountedText pattern;
};

// Writes the answer to `call` into `buffer`, which holds `capacity` bytes,
// and returns its length. At most the smaller of `capacity` and
// result_capacity bytes are written, and an answer that does not fit with
// its zero byte gives an empty result. `clock` is read only when the answer
// needs today: for no date text, or for a text with a field missing.
// Double-byte characters of the pattern are recognised by `lead_bytes`
// (null: none).
std::size_t answer_texts(const CallTexts& call, char* buffer, std::size_t capacity,
                         clock_source clock, const LeadByteSet* lead_bytes);

// The same for `argc` arguments `argv` (null when argc is 0) in the records
// of rexxsaa.h, writing into `result` and setting its strlength. The result
// arrives with strptr pointing to a buffer of strlength bytes.
inline void answer_call(unsigned long argc, const RXSTRING* argv, RXSTRING& result,
                        clock_source clock, const LeadByteSet* lead_bytes) {
  if (argv == nullptr) argc = 0;
  const CallTexts call{argc, argc >= 1 ? CountedText{argv[0].strptr, argv[0].strlength} : CountedText{},
                       argc >= 2 ? CountedText{argv[1].strptr, argv[1].strlength} : CountedText{}};
  // The length is below result_capacity, so it fits any ULONG.
  result.strlength =
      static_cast<ULONG>(answer_texts(call, result.strptr, result.strlength, clock, lead_bytes));
}

}  // namespace tolmiran
