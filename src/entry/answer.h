// The date function's answer to one call, apart from the operating system:
// the clock's time value and the lead-byte table come in as arguments.
#pragma once

#define INCL_RXFUNC
#include <rexxsaa.h>

#include <cstdint>

#include "format/lead_bytes.h"
#include "localtime/localtime.h"

namespace tolmiran {

// The interpreter's result buffer holds this many bytes.
inline constexpr std::uint32_t result_capacity = 256;

inline constexpr char conversion_error_text[] = "Error converting date";

// Writes the answer for `argc` arguments `argv` (null when argc is 0) into
// `result`, whose strptr points to a buffer of result_capacity bytes, and
// sets its strlength. `now` is the clock's time value.
void answer_call(unsigned long argc, const RXSTRING* argv, RXSTRING& result, time_value now,
                 const LeadByteRanges* lead_bytes);

}  // namespace tolmiran
