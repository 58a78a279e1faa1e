#include "format/format_date.h"

#include <cstring>

#include "format/decimal.h"
#include "format/time_texts.h"
#include "localtime/zone_rule.h"

namespace tolmiran {
namespace {

struct Pattern {
  const char* bytes;
  std::size_t length;

  unsigned char at(std::size_t i) const {
    return i < length ? static_cast<unsigned char>(bytes[i]) : 0;
  }
};

// What one top-level expansion carries into its nested composites.
struct Expansion {
  const tm& time;
  const LeadByteRanges* lead_bytes;
  bool composite_active[3];  // %x, %X, %c: never nested in themselves
};

enum class Outcome { placed, not_directive, no_room };

struct Piece {
  Outcome outcome;
  std::uint32_t length;
};

constexpr Piece no_room{Outcome::no_room, 0};
constexpr Piece not_directive{Outcome::not_directive, 0};

std::uint32_t expand(char* out, std::uint32_t capacity, Pattern pattern, Expansion& expansion);

// Entry `index` of the group of `count` texts at `first`; a field outside
// its normal range gives no text rather than a read outside the group.
const char* time_text(int first, std::int64_t index, int count) {
  return index >= 0 && index < count ? TimeTexts[first + index] : "";
}

Piece expand_composite(char* out, std::uint32_t remaining, int which, Expansion& expansion) {
  static constexpr int patterns[3] = {date_pattern_text, time_pattern_text, date_time_pattern_text};
  if (expansion.composite_active[which]) return not_directive;
  expansion.composite_active[which] = true;
  const char* text = TimeTexts[patterns[which]];
  const std::uint32_t n = expand(out, remaining, Pattern{text, std::strlen(text)}, expansion);
  expansion.composite_active[which] = false;
  if (n == 0) return no_room;
  return {Outcome::placed, n};
}

// Renders a directive's text into `scratch` (20 bytes); returns its length,
// or -1 when `letter` names no such directive.
int render_directive(char* scratch, unsigned char letter, const tm& t) {
  const auto text = [&](const char* s) {
    const std::size_t n = std::strlen(s);
    std::memcpy(scratch, s, n);
    return static_cast<int>(n);
  };
  const auto digits = [&](std::int64_t value, std::uint32_t width) {
    return static_cast<int>(write_decimal(scratch, value, width));
  };
  const std::int64_t hour = t.tm_hour;
  switch (letter) {
    case 'a': return text(time_text(abbreviated_day_text, t.tm_wday, 7));
    case 'A': return text(time_text(full_day_text, t.tm_wday, 7));
    case 'b': return text(time_text(abbreviated_month_text, t.tm_mon, 12));
    case 'B': return text(time_text(full_month_text, t.tm_mon, 12));
    case 'd': return digits(t.tm_mday, 2);
    case 'H': return digits(hour, 2);
    case 'I': return digits(hour % 12 == 0 ? 12 : hour % 12, 2);
    case 'j': return digits(std::int64_t{t.tm_yday} + 1, 3);
    case 'm': return digits(std::int64_t{t.tm_mon} + 1, 2);
    case 'M': return digits(t.tm_min, 2);
    case 'p': return text(time_text(half_day_text, hour < 0 ? -1 : hour / 12, 2));
    case 'S': return digits(t.tm_sec, 2);
    case 'U': return digits((std::int64_t{t.tm_yday} + 7 - t.tm_wday) / 7, 2);
    case 'w': return digits(t.tm_wday, 1);
    case 'W': {
      const std::int64_t days_since_monday = t.tm_wday >= 1 && t.tm_wday <= 6 ? t.tm_wday - 1 : 6;
      return digits((std::int64_t{t.tm_yday} + 7 - days_since_monday) / 7, 2);
    }
    case 'y': return digits(t.tm_year % 100, 2);
    case 'Y': return digits(std::int64_t{t.tm_year} + 1900, 4);
    case 'Z': return text(zone_name(zone_rule, t.tm_isdst));
    default: return -1;
  }
}

Piece expand_directive(char* out, std::uint32_t remaining, unsigned char letter,
                       Expansion& expansion) {
  switch (letter) {
    case '%':
      out[0] = '%';  // remaining is at least 1 here
      return {Outcome::placed, 1};
    case 'x': return expand_composite(out, remaining, 0, expansion);
    case 'X': return expand_composite(out, remaining, 1, expansion);
    case 'c': return expand_composite(out, remaining, 2, expansion);
    default: break;
  }
  char scratch[20];
  const int n = render_directive(scratch, letter, expansion.time);
  if (n < 0) return not_directive;
  if (n == 0) return {Outcome::placed, 0};  // %Z without a name
  if (static_cast<std::uint32_t>(n) >= remaining) return no_room;
  std::memcpy(out, scratch, static_cast<std::size_t>(n));
  return {Outcome::placed, static_cast<std::uint32_t>(n)};
}

std::uint32_t expand(char* out, std::uint32_t capacity, Pattern pattern, Expansion& expansion) {
  std::uint32_t count = 0;
  std::size_t read = 0;
  for (;;) {
    if (count >= capacity) return 0;  // before the end test: the terminator needs a byte
    const unsigned char byte = pattern.at(read);
    if (byte == 0) {
      out[count] = '\0';
      return count;
    }
    if (is_lead_byte(expansion.lead_bytes, byte)) {
      // A double-byte character goes whole, its second byte never read as "%".
      do {
        if (capacity - count <= 2) return 0;
        const unsigned char second = pattern.at(read + 1);
        out[count] = static_cast<char>(pattern.at(read));
        out[count + 1] = static_cast<char>(second);
        if (second == 0) return count + 1;  // a lead byte ends the pattern
        count += 2;
        read += 2;
      } while (is_lead_byte(expansion.lead_bytes, pattern.at(read)));
      continue;
    }
    if (byte == '%') {
      const Piece piece = expand_directive(out + count, capacity - count, pattern.at(read + 1), expansion);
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
                          const LeadByteRanges* lead_bytes) {
  Expansion expansion{time, lead_bytes, {false, false, false}};
  return expand(buffer, capacity, Pattern{pattern, pattern_length}, expansion);
}

}  // namespace tolmiran
