// The operating system's side, and nothing above it: the clock's reading
// and the code page as the system names it. What they mean to a call (the
// time value, the lead bytes) is worked out in entry/process_inputs.
#pragma once

#include <cstdint>

namespace tolmiran::platform {

// Seconds since 1970-01-01 00:00:00 universal time, from the system clock.
std::int64_t utc_seconds_now();

// The process's code page as the system reports it now: a POSIX system
// names its character set, Windows lists the lead bytes' ranges itself.
// Unknown: an empty name and no range.
struct CodePage {
  char charset[40];                  // the C library's name, e.g. "SHIFT_JIS"; "" if none
  std::uint8_t lead_byte_pairs[12];  // (first, last) ranges, ended by a zero pair
};

CodePage read_code_page();

}  // namespace tolmiran::platform
