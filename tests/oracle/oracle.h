// Compares the library's conversions and formatter with the C library's
// under the POSIX zone rule that describes the same local time.
#pragma once

#include <cstdint>
#include <string>

namespace tolmiran::oracle {

// Sets TZ for this process only. Call once before any comparison.
void use_reference_zone();

// Empty when the library and the C library agree on t; otherwise a
// description of the first difference.
std::string compare_local_time(std::int32_t t);

// The same for the formatter's output for the local time of t.
std::string compare_formatting(std::int32_t t);

}  // namespace tolmiran::oracle
