#include "text/lead_bytes.h"

#include <cstddef>

namespace tolmiran {
namespace {

struct CharsetRanges {
  const char* name;  // upper case, without '-' and '_'
  LeadByteRanges ranges;
};

constexpr CharsetRanges known_charsets[] = {
    {"SHIFTJIS", {{0x81, 0x9F, 0xE0, 0xFC}}},
    {"SJIS", {{0x81, 0x9F, 0xE0, 0xFC}}},
    {"CP932", {{0x81, 0x9F, 0xE0, 0xFC}}},
    {"WINDOWS31J", {{0x81, 0x9F, 0xE0, 0xFC}}},
    {"GBK", {{0x81, 0xFE}}},
    {"CP936", {{0x81, 0xFE}}},
    {"BIG5", {{0x81, 0xFE}}},
    {"CP950", {{0x81, 0xFE}}},
    {"UHC", {{0x81, 0xFE}}},
    {"CP949", {{0x81, 0xFE}}},
    {"EUCJP", {{0x8E, 0x8E, 0xA1, 0xFE}}},
    {"EUCKR", {{0xA1, 0xFE}}},
};

// Compares a charset name with a table name, ignoring case, '-' and '_'.
bool same_charset(const char* given, const char* known) {
  for (;; ++given) {
    char c = *given;
    if (c == '-' || c == '_') continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != *known) return false;
    if (c == '\0') return true;
    ++known;
  }
}

}  // namespace

LeadByteSet lead_byte_set(const LeadByteRanges* ranges) {
  LeadByteSet set{};
  if (ranges == nullptr) return set;
  // The pairs up to the first one with a zero byte, which ends the list.
  for (std::size_t i = 0; i + 1 < sizeof ranges->pairs; i += 2) {
    const unsigned first = ranges->pairs[i];
    const unsigned last = ranges->pairs[i + 1];
    if (first == 0 || last == 0) break;
    for (unsigned byte = first; byte <= last; ++byte) {
      set.words[byte >> 6] |= std::uint64_t{1} << (byte & 63);
    }
  }
  return set;
}

LeadByteRanges lead_byte_ranges_for_charset(const char* charset) {
  if (charset != nullptr) {
    for (const CharsetRanges& known : known_charsets) {
      if (same_charset(charset, known.name)) return known.ranges;
    }
  }
  return LeadByteRanges{};
}

}  // namespace tolmiran
