// Lead bytes of the double-byte characters of the process's code page.
#pragma once

#include <cstdint>

namespace tolmiran {

// Pairs of inclusive byte ranges (first, last); the list ends at the first
// pair with a zero byte. An all-zero table holds no lead byte.
struct LeadByteRanges {
  std::uint8_t pairs[16];
};

// The lead bytes as a set of 256 bits, for one look-up per pattern byte.
struct LeadByteSet {
  std::uint64_t words[4];

  bool contains(unsigned char byte) const { return (words[byte >> 6] >> (byte & 63)) & 1; }
};

// The set of a table. A null table holds no lead byte, nor is the zero byte
// ever one. (Where the code page cannot be read, the platforms pass an empty
// table rather than none.)
LeadByteSet lead_byte_set(const LeadByteRanges* ranges);

inline bool is_lead_byte(const LeadByteRanges* ranges, unsigned char byte) {
  return lead_byte_set(ranges).contains(byte);
}

// The ranges of a character set named as the C library names it (e.g.
// "SHIFT_JIS", "GBK", "EUC-KR"); all zero for a single-byte or unknown set,
// UTF-8 included.
LeadByteRanges lead_byte_ranges_for_charset(const char* charset);

}  // namespace tolmiran
