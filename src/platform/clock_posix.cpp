#include <time.h>

#include "platform/platform.h"

namespace tolmiran::platform {

std::int64_t utc_seconds_now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec;
}

time_value read_clock() { return seconds_from_clock_reading(clock_reading_from_utc(utc_seconds_now())); }

}  // namespace tolmiran::platform
