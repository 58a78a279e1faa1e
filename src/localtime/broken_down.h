// Filling a broken-down record from seconds on the standard-time clock.
#pragma once

#include <cstdint>

#include "localtime/localtime.h"

namespace tolmiran {

// Fills all nine fields from standard seconds s >= 0 (seconds since
// 1970-01-01 00:00:00 local standard time) and the daylight state, adding
// the daylight shift to the time of day when `shifted`.
void fill_local_record(std::int64_t standard_seconds, std::int32_t state, bool shifted, tm& out);

}  // namespace tolmiran
