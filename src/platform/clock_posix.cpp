#include <time.h>

#include "platform/platform.h"

namespace tolmiran::platform {

std::int64_t utc_seconds_now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec;
}

}  // namespace tolmiran::platform
