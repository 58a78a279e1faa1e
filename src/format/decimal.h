// Decimal text of whole numbers, without the C library's formatted output.
#pragma once

#include <cstdint>

namespace tolmiran {

// Any value: see write_decimal.
std::uint32_t write_decimal_any(char* out, std::int64_t value, std::uint32_t min_digits);

// Writes value with at least `min_digits` digits (zero-padded), "-" before
// the magnitude of a negative value. `out` must hold 20 bytes. Returns the
// length; writes no terminator.
inline std::uint32_t write_decimal(char* out, std::int64_t value, std::uint32_t min_digits) {
  // Most fields of a date: two digits, or a year of four.
  if (min_digits == 2 && value >= 0 && value < 100) {
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return 2;
  }
  if (min_digits == 4 && value >= 1000 && value < 10000) {
    const auto v = static_cast<std::uint32_t>(value);
    out[0] = static_cast<char>('0' + v / 1000);
    out[1] = static_cast<char>('0' + v / 100 % 10);
    out[2] = static_cast<char>('0' + v / 10 % 10);
    out[3] = static_cast<char>('0' + v % 10);
    return 4;
  }
  return write_decimal_any(out, value, min_digits);
}

}  // namespace tolmiran
