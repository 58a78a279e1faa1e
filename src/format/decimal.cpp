#include "format/decimal.h"

namespace tolmiran {

std::uint32_t write_decimal_any(char* out, std::int64_t value, std::uint32_t min_digits) {
  // Magnitude as unsigned, so the most negative value has one too.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                      : static_cast<std::uint64_t>(value);
  std::uint32_t digits = 1;
  for (std::uint64_t rest = magnitude / 10; rest != 0; rest /= 10) ++digits;
  const std::uint32_t room = value < 0 ? 19 : 20;  // out holds 20 bytes
  if (min_digits > room) min_digits = room;
  if (digits < min_digits) digits = min_digits;

  std::uint32_t length = 0;
  if (value < 0) out[length++] = '-';
  length += digits;
  for (std::uint32_t i = length; i > length - digits; --i) {
    out[i - 1] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  return length;
}

}  // namespace tolmiran
