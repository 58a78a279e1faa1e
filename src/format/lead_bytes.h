// Lead bytes of the double-byte characters of the process's code page.
#pragma once

#include <cstdint>

namespace tolmiran {

// Pairs of inclusive byte ranges (first, last); the list ends at the first
// pair with a zero byte. An all-zero table holds no lead byte.
struct LeadByteRanges {
  std::uint8_t pairs[16];
};

// A null table (the code page could not be read) holds no lead byte either.
bool is_lead_byte(const LeadByteRanges* ranges, unsigned char byte);

// The ranges of a character set named as the C library names it (e.g.
// "SHIFT_JIS", "GBK", "EUC-KR"); all zero for a single-byte or unknown set,
// UTF-8 included.
LeadByteRanges lead_byte_ranges_for_charset(const char* charset);

}  // namespace tolmiran
