#include "format/decimal.h"

namespace tolmiran {

std::uint32_t write_decimal_any(char* out, std::int64_t value, std::uint32_t min_digits) {
  // Magnitude as unsigned, so the most negative value has one too.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                      : static_cast<std::uint64_t>(value);
  char digits[20];
  std::uint32_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  const std::uint32_t room_for_digits = value < 0 ? 19 : 20;
  if (min_digits > room_for_digits) min_digits = room_for_digits;
  while (count < min_digits) digits[count++] = '0';

  std::uint32_t length = 0;
  if (value < 0) out[length++] = '-';
  while (count > 0) out[length++] = digits[--count];
  return length;
}

}  // namespace tolmiran
