// The date function's answer to one call, apart from the operating system:
// the clock and the lead-byte set come in as arguments.
#pragma once

#define INCL_RXFUNC
#include <rexxsaa.h>

#include <cstddef>
#include <cstdint>

#include "text/lead_bytes.h"
#include "localtime/localtime.h"

namespace tolmiran {

// The interpreter's default result buffer holds this many bytes; no result
// is longer than fits in it, whatever the interpreter offers.
inline constexpr std::uint32_t result_capacity = RXAUTOBUFLEN;

inline constexpr char conversion_error_text[] = "Error converting date";

// Writes the answer for `argc` arguments `argv` (null when argc is 0) into
// `result` and sets its strlength. The result arrives with strptr pointing
// to a buffer of strlength bytes; at most the smaller of that and
// result_capacity is written, and an answer that does not fit with its zero
// byte gives an empty result. `clock` is read only when the answer needs
// today: for no date text, or for a text with a field missing. Double-byte
// characters of the pattern are recognised by `lead_bytes` (null: none).
void answer_call(unsigned long argc, const RXSTRING* argv, RXSTRING& result, clock_source clock,
                 const LeadByteSet* lead_bytes);

// A text and a result buffer with a size_t length, which the routine that
// the package table names VESKIN makes of what ooRexx passes it
// (src/entry/package.cpp). Regina's RXSTRING has an unsigned long length,
// which is 32 bits on 64-bit Windows.
struct SizedText {
  std::size_t strlength;
  const char* strptr;
};
struct SizedBuffer {
  std::size_t strlength;
  char* strptr;
};

// The same answer, from and into those records.
void answer_call(std::size_t argc, const SizedText* argv, SizedBuffer& result, clock_source clock,
                 const LeadByteSet* lead_bytes);

}  // namespace tolmiran
