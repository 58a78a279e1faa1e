// Decimal text of whole numbers, without the C library's formatted output.
#pragma once

#include <cstdint>

namespace tolmiran {

// Writes value with at least `min_digits` digits (zero-padded), "-" before
// the magnitude of a negative value. `out` must hold 21 bytes. Returns the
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

  // Magnitude as unsigned, so the most negative value has one too.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                      : static_cast<std::uint64_t>(value);
  char digits[20];
  std::uint32_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (min_digits > sizeof digits) min_digits = sizeof digits;
  while (count < min_digits) digits[count++] = '0';

  std::uint32_t length = 0;
  if (value < 0) out[length++] = '-';
  while (count > 0) out[length++] = digits[--count];
  return length;
}

}  // namespace tolmiran
