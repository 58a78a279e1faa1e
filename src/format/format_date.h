// Expansion of a strftime-like pattern for one broken-down local time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/lead_bytes.h"
#include "localtime/localtime.h"

namespace tolmiran {

// The bytes that format_date replaces when they follow "%"; after "%", any
// other byte stands for itself. Tests, the fuzz seeds and the REXX checks
// enumerate this list, and a unit test holds format_date to it.
inline constexpr char directive_letters[] = "aAbBcdHIjmMpSUwWxXyYZ%";

// Expands `pattern` (read up to its first zero byte, never past
// `pattern_length` bytes) for `time` into `buffer` of `capacity` bytes.
// Returns the text's length with a zero byte after it, or 0 when the text is
// empty (the buffer then starts with a zero byte) or did not fit (the buffer
// is then no text). Nothing is written at or beyond `capacity`. Double-byte
// characters are recognised by `lead_bytes` (null: none).
std::uint32_t format_date(char* buffer, std::uint32_t capacity, const char* pattern,
                          std::size_t pattern_length, const tm& time,
                          const LeadByteSet* lead_bytes);

}  // namespace tolmiran
