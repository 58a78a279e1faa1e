// What a call takes from the process: the clock and the code page's lead
// bytes, from the platform's raw readings.
#pragma once

#include "localtime/localtime.h"
#include "text/lead_bytes.h"

namespace tolmiran {

// The current time value: the system clock's second as time_value_of_utc
// maps it; -1 outside the local years 1970..2037.
time_value read_clock();

// The lead bytes of the process's code page, read when the library was
// loaded.
const LeadByteSet* process_lead_bytes();

}  // namespace tolmiran
