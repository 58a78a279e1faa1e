/*
 * Reads the system clock as a time value, -1 outside local years 1970..2037.
 */
#include "platform/platform.h"

namespace tolmiran::platform {

time_value read_clock() { return time_value_of_utc(utc_seconds_now()); }

}  // namespace tolmiran::platform
