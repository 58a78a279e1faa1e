#include "platform/platform.h"

namespace tolmiran::platform {

// The system's universal time read as the local wall clock of the fixed
// rule, then taken back to a time value as any clock reading is.
time_value read_clock() {
  return seconds_from_clock_reading(clock_reading_from_utc(utc_seconds_now()));
}

}  // namespace tolmiran::platform
