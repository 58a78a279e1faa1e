#include <time.h>

#include "platform/platform.h"

namespace tolmiran::platform {

// The kernel's current second, which it keeps at each timer tick: it can lag
// the true second by up to one tick just after the second turns, but costs a
// few nanoseconds where the precise clock costs tens.
std::int64_t utc_seconds_now() { return time(nullptr); }

}  // namespace tolmiran::platform
