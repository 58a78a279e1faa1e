/*
 * Turns the Windows system time into whole seconds since 1970.
 */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/platform.h"

namespace tolmiran::platform {

std::int64_t utc_seconds_now() {
  // 100-nanosecond intervals since 1601-01-01, which is 11644473600 s
  // before 1970-01-01.
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const std::uint64_t intervals =
      (std::uint64_t{now.dwHighDateTime} << 32) | std::uint64_t{now.dwLowDateTime};
  // Made signed before the subtraction, so a clock set before 1970 gives a negative count.
  return static_cast<std::int64_t>(intervals / 10000000) - 11644473600;
}

}  // namespace tolmiran::platform
