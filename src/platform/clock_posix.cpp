#include <time.h>

#include "platform/platform.h"

namespace tolmiran::platform {

// The kernel's current second, which it keeps at each timer tick: it can lag
// the true second by up to one tick just after the second turns, but costs a
// few nanoseconds where the precise clock costs tens. Where time_t is 32
// bits (Debian 12's i386, armhf, armel, mipsel) it answers -1 past
// 2038-01-19 03:14:07 UTC: a moment before 1970, no date, as past 2037.
std::int64_t utc_seconds_now() { return time(nullptr); }

}  // namespace tolmiran::platform
