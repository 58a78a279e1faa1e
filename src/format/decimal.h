// Decimal text of whole numbers, without the C library's formatted output.
#pragma once

#include <cstdint>

namespace tolmiran {

// Writes value with at least `min_digits` digits (zero-padded), "-" before
// the magnitude of a negative value. `out` must hold 21 bytes. Returns the
// length; writes no terminator.
std::uint32_t write_decimal(char* out, std::int64_t value, std::uint32_t min_digits);

}  // namespace tolmiran
