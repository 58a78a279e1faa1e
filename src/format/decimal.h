// Decimal text of whole numbers, without the C library's formatted output.
#pragma once

#include <cstdint>

namespace tolmiran {

// The length of the decimal text of a 32-bit value, "-" included.
inline std::uint32_t decimal_length(std::int32_t value) {
  std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value)
                                      : static_cast<std::uint32_t>(value);
  std::uint32_t length = value < 0 ? 2 : 1;
  // Day numbers have at most five digits: four comparisons count them, which
  // saves 10% of VESKIN() against the division loop (docs/PERFORMANCE.md).
  if (magnitude < 100000) {
    return length + (magnitude >= 10) + (magnitude >= 100) + (magnitude >= 1000) +
           (magnitude >= 10000);
  }
  for (magnitude /= 10; magnitude != 0; magnitude /= 10) ++length;
  return length;
}

// Writes the `length` bytes of the decimal text of value, as decimal_length
// counted them; no terminator.
inline void write_decimal_exact(char* out, std::int32_t value, std::uint32_t length) {
  std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value)
                                      : static_cast<std::uint32_t>(value);
  if (value < 0) out[0] = '-';
  do {
    out[--length] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
}

// Any value: see write_decimal.
std::uint32_t write_decimal_any(char* out, std::int64_t value, std::uint32_t min_digits);

// Writes value with at least `min_digits` digits (zero-padded), "-" before
// the magnitude of a negative value. `out` must hold 20 bytes. Returns the
// length; writes no terminator.
inline std::uint32_t write_decimal(char* out, std::int64_t value, std::uint32_t min_digits) {
  // Most fields of a date: two digits, or a year of four. Each path saves
  // about 11% of a formatted call (docs/PERFORMANCE.md).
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
