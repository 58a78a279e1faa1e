#include "format/format_date.h"

#include <cstring>
#include <string_view>

#include "text/counted_text.h"
#include "format/decimal.h"
#include "format/time_texts.h"
#include "localtime/zone_rule.h"

namespace tolmiran {
namespace {

// What one top-level expansion carries into its nested composites.
struct Expansion {
  tm time;
  const LeadByteSet& lead_bytes;
  bool composite_active[3];  // %x, %X, %c: never nested in themselves
};

enum class Outcome { placed, not_directive, no_room };

struct Piece {
  Outcome outcome;
  std::uint32_t length;
};

constexpr Piece no_room{Outcome::no_room, 0};
constexpr Piece not_directive{Outcome::not_directive, 0};

std::uint32_t expand(char* out, std::uint32_t capacity, CountedText pattern, Expansion& expansion);

// Entry `index` of the group of `count` texts at `first`; a field outside
// its normal range gives no text rather than a read outside the group.
std::string_view time_text(int first, std::int64_t index, int count) {
  return index >= 0 && index < count ? TimeTexts[first + index] : std::string_view{};
}

// The longest number a directive writes: a sign and 19 digits.
constexpr std::uint32_t max_number_length = 20;

// A piece is placed whole, with a byte left for the terminator, or not at all.
Piece place_text(char* out, std::uint32_t remaining, std::string_view text) {
  if (text.empty()) return {Outcome::placed, 0};  // %Z without a name
  if (text.size() >= remaining) return no_room;
  std::memcpy(out, text.data(), text.size());
  return {Outcome::placed, static_cast<std::uint32_t>(text.size())};
}

Piece place_number(char* out, std::uint32_t remaining, std::int64_t value,
                   std::uint32_t digits) {
  if (remaining > max_number_length) {  // fits whatever the value: no scratch copy
    return {Outcome::placed, write_decimal(out, value, digits)};
  }
  char scratch[max_number_length];
  const std::uint32_t n = write_decimal(scratch, value, digits);
  return place_text(out, remaining, std::string_view(scratch, n));
}

Piece expand_composite(char* out, std::uint32_t remaining, int which, Expansion& expansion) {
  static constexpr int patterns[3] = {date_pattern_text, time_pattern_text, date_time_pattern_text};
  if (expansion.composite_active[which]) return not_directive;
  expansion.composite_active[which] = true;
  const std::string_view text = TimeTexts[patterns[which]];
  const std::uint32_t n = expand(out, remaining, CountedText{text.data(), text.size()}, expansion);
  expansion.composite_active[which] = false;
  if (n == 0) return no_room;
  return {Outcome::placed, n};
}

Piece expand_directive(char* out, std::uint32_t remaining, unsigned char letter,
                       Expansion& expansion) {
  const tm& t = expansion.time;
  const std::int64_t hour = t.tm_hour;
  switch (letter) {
    case '%':
      out[0] = '%';  // remaining is at least 1 here
      return {Outcome::placed, 1};
    case 'x': return expand_composite(out, remaining, 0, expansion);
    case 'X': return expand_composite(out, remaining, 1, expansion);
    case 'c': return expand_composite(out, remaining, 2, expansion);
    case 'a': return place_text(out, remaining, time_text(abbreviated_day_text, t.tm_wday, 7));
    case 'A': return place_text(out, remaining, time_text(full_day_text, t.tm_wday, 7));
    case 'b': return place_text(out, remaining, time_text(abbreviated_month_text, t.tm_mon, 12));
    case 'B': return place_text(out, remaining, time_text(full_month_text, t.tm_mon, 12));
    case 'p':
      return place_text(out, remaining, time_text(half_day_text, hour < 0 ? -1 : hour / 12, 2));
    case 'Z': return place_text(out, remaining, zone_name(zone_rule, t.tm_isdst));
    case 'd': return place_number(out, remaining, t.tm_mday, 2);
    case 'H': return place_number(out, remaining, hour, 2);
    case 'I': return place_number(out, remaining, hour % 12 == 0 ? 12 : hour % 12, 2);
    case 'j': return place_number(out, remaining, std::int64_t{t.tm_yday} + 1, 3);
    case 'm': return place_number(out, remaining, std::int64_t{t.tm_mon} + 1, 2);
    case 'M': return place_number(out, remaining, t.tm_min, 2);
    case 'S': return place_number(out, remaining, t.tm_sec, 2);
    case 'U':
      return place_number(out, remaining, (std::int64_t{t.tm_yday} + 7 - t.tm_wday) / 7, 2);
    case 'w': return place_number(out, remaining, t.tm_wday, 1);
    case 'W': {
      const std::int64_t since_monday = t.tm_wday >= 1 && t.tm_wday <= 6 ? t.tm_wday - 1 : 6;
      return place_number(out, remaining, (std::int64_t{t.tm_yday} + 7 - since_monday) / 7, 2);
    }
    case 'y': return place_number(out, remaining, t.tm_year % 100, 2);
    case 'Y': return place_number(out, remaining, std::int64_t{t.tm_year} + 1900, 4);
    default: return not_directive;
  }
}

std::uint32_t expand(char* out, std::uint32_t capacity, CountedText pattern, Expansion& expansion) {
  std::uint32_t count = 0;
  std::size_t read = 0;
  for (;;) {
    if (count >= capacity) return 0;  // before the end test: the terminator needs a byte
    const unsigned char byte = pattern.at(read);
    if (byte == 0) {
      out[count] = '\0';
      return count;
    }
    if (expansion.lead_bytes.contains(byte)) {
      // A double-byte character goes whole, its second byte never read as "%".
      do {
        if (capacity - count <= 2) return 0;
        const unsigned char second = pattern.at(read + 1);
        out[count] = static_cast<char>(pattern.at(read));
        out[count + 1] = static_cast<char>(second);
        if (second == 0) return count + 1;  // a lead byte ends the pattern
        count += 2;
        read += 2;
      } while (expansion.lead_bytes.contains(pattern.at(read)));
      continue;
    }
    if (byte == '%') {
      const Piece piece =
          expand_directive(out + count, capacity - count, pattern.at(read + 1), expansion);
      if (piece.outcome == Outcome::no_room) return 0;
      if (piece.outcome == Outcome::not_directive) {
        ++read;  // drop the "%"; the letter is handled as a pattern byte
        continue;
      }
      read += 2;
      count += piece.length;
      continue;
    }
    out[count++] = static_cast<char>(byte);
    ++read;
  }
}

}  // namespace

std::uint32_t format_date(char* buffer, std::uint32_t capacity, const char* pattern,
                          std::size_t pattern_length, const tm& time,
                          const LeadByteSet* lead_bytes) {
  static constexpr LeadByteSet no_lead_bytes{};
  Expansion expansion{time, lead_bytes != nullptr ? *lead_bytes : no_lead_bytes,
                      {false, false, false}};
  return expand(buffer, capacity, CountedText{pattern, pattern_length}, expansion);
}

}  // namespace tolmiran
