// Lead bytes of the double-byte characters of the process's code page.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tolmiran {

// Pairs of inclusive byte ranges (first, last); the list ends at the first
// pair with a zero byte. An all-zero table holds no lead byte.
struct LeadByteRanges {
  std::uint8_t pairs[16];
};

// A null table (the code page could not be read) holds no lead byte either.
inline bool is_lead_byte(const LeadByteRanges* ranges, unsigned char byte) {
  if (byte == 0 || ranges == nullptr) return false;
  for (std::size_t i = 0; i + 1 < sizeof ranges->pairs; i += 2) {
    const std::uint8_t first = ranges->pairs[i];
    const std::uint8_t last = ranges->pairs[i + 1];
    if (first == 0 || last == 0) return false;
    if (first <= byte && byte <= last) return true;
  }
  return false;
}

// The ranges of a character set named as the C library names it (e.g.
// "SHIFT_JIS", "GBK", "EUC-KR"); all zero for a single-byte or unknown set,
// UTF-8 included.
LeadByteRanges lead_byte_ranges_for_charset(const char* charset);

}  // namespace tolmiran
