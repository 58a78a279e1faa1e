// The operating system's side: the clock and the code page's lead bytes.
#pragma once

#include <cstdint>

#include "format/lead_bytes.h"
#include "localtime/localtime.h"

namespace tolmiran::platform {

// Seconds since 1970-01-01 00:00:00 universal time, from the system clock.
std::int64_t utc_seconds_now();

// The current time value: the system clock's second as time_value_of_utc
// maps it; -1 outside the local years 1970..2037.
time_value read_clock();

// The lead bytes of the process's code page, read once when the library
// was loaded.
const LeadByteSet* lead_bytes();

}  // namespace tolmiran::platform
