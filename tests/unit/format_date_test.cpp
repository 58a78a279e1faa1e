/*
 * Holds format_date and the lead-byte lookups to their exact output bytes. Most format tests go
 * through expand(), which runs the formatter into a buffer filled with '#' and folds its return
 * value, its zero byte and a write past the capacity into one string, so that a row can expect
 * "<no room>" like any other answer. Tests that need a pattern length of their own, or the raw
 * bytes left behind, call format_date directly. The records are filled by hand, weekday and day of
 * year included, so a test can set one field out of step with the others. The call table supplies
 * the answers for single directives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "format/format_date.h"
#include "support/call_table.h"
#include "tm_fields.h"

namespace tolmiran {
namespace {

// A Monday, with weekdays counted from Sunday as 0. The day of the year also counts from 0: 334
// days come before December 1995, so the 25th is 334 + 25 - 1 = 358.
tm christmas_1995() {
  tm t = local_record(1995, 12, 25, 0, 0, 0, 0);
  t.tm_wday = 1;
  t.tm_yday = 358;
  return t;
}

// Local midnight of a given date. The caller works out wday (0 is Sunday) and yday (0 is 1
// January) and must keep them in step with the date, since the week-number rows rest on them.
tm dated(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t wday,
         std::int32_t yday) {
  tm t = local_record(year, month, day, 0, 0, 0, 0);
  t.tm_wday = wday;
  t.tm_yday = yday;
  return t;
}

// Expands into a 256-byte buffer with the given capacity; "<no room>" when the
// result is 0 and the buffer does not start with a zero byte.
std::string expand(const char* pattern, const tm& t, std::uint32_t capacity = 256,
                   const LeadByteRanges* lead = nullptr) {
  std::array<char, 300> buffer;
  buffer.fill('#');
  const LeadByteSet set = lead_byte_set(lead);
  const std::uint32_t n =
      format_date(buffer.data(), capacity, pattern, std::strlen(pattern), t, &set);
  // The array is larger than the largest capacity used, so the bytes from capacity on serve as a
  // guard. They are looked at before the result, so that an overrun shows even when the text
  // itself is right.
  for (std::size_t i = capacity; i < buffer.size(); ++i) {
    if (buffer[i] != '#') return "<wrote past capacity>";
  }
  // A return of 0 means either an empty text or a failure; only the first byte tells them apart,
  // which is why the buffer must not start out zeroed.
  if (n == 0) return buffer[0] == '\0' ? "" : "<no room>";
  // The strlen comparison also catches a zero byte inside the text, which the check at position n
  // alone would miss.
  if (buffer[n] != '\0' || std::strlen(buffer.data()) != n) return "<bad terminator>";
  return std::string(buffer.data(), n);
}

struct DirectiveCase {
  const char* pattern;
  const char* expected;
};

class ChristmasDirectives : public ::testing::TestWithParam<DirectiveCase> {};

TEST_P(ChristmasDirectives, Expand) {
  EXPECT_EQ(expand(GetParam().pattern, christmas_1995()), GetParam().expected)
      << GetParam().pattern;
}

// Midnight reads 12:00:00 because %X uses the twelve-hour clock.
INSTANTIATE_TEST_SUITE_P(Composed, ChristmasDirectives, ::testing::Values(
    DirectiveCase{"%x %X %Z", "12/25/95 12:00:00 EST"}));

INSTANTIATE_TEST_SUITE_P(NotDirectives, ChristmasDirectives, ::testing::Values(
    DirectiveCase{"%%d", "%d"}, DirectiveCase{"%q", "q"}, DirectiveCase{"%E", "E"},
    DirectiveCase{"%C%D%e%F%h%n%r%R%t%T%z", "CDeFhnrRtTz"}, DirectiveCase{"%5", "5"},
    DirectiveCase{"100%", "100"}, DirectiveCase{"%", ""}, DirectiveCase{"", ""},
    DirectiveCase{"plain text", "plain text"}));

// Each directive alone, on 25 December 1995 at local midnight, gives the
// call table's answer for VESKIN('12/25/95', '%L'): the table holds a row for
// every letter of the list.
TEST(FormatDate, EachDirectiveAsTheCallTableAnswers) {
  const std::vector<call_table::Row> rows = call_table::read(TOLMIRAN_CALL_TABLE);
  for (const char* letter = directive_letters; *letter != '\0'; ++letter) {
    const std::string pattern = std::string("%") + *letter;
    const std::string call = "'12/25/95', '" + pattern + "'";
    // The text must match the row's call exactly, down to the quotes and the single space after
    // the comma.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const call_table::Row& r) {
      return r.clock.empty() && r.call == call;
    });
    if (row == rows.end()) {
      // Going on to the next letter reports every missing row in one run, and keeps the end
      // iterator from being dereferenced below.
      ADD_FAILURE() << "no clockless row VESKIN(" << call << ") in the call table";
      continue;
    }
    EXPECT_EQ(expand(pattern.c_str(), christmas_1995()), row->answer) << pattern;
  }
}

// After "%", the listed letters are replaced and every other byte stands
// for itself: the list and the formatter agree on every byte value.
TEST(FormatDate, ExactlyTheListedLettersAreDirectives) {
  const std::string letters = directive_letters;
  // Byte 0 is left out because it would end the pattern.
  for (int byte = 1; byte <= 255; ++byte) {
    const char c = static_cast<char>(byte);
    const char pattern[] = {'%', c, '\0'};
    const std::string got = expand(pattern, christmas_1995());
    // "%%" needs a branch of its own: its expansion equals the byte after the percent sign, which
    // elsewhere means that the byte was merely copied.
    if (c == '%') {
      EXPECT_EQ(got, "%");
    } else if (letters.find(c) != std::string::npos) {
      EXPECT_NE(got, std::string(1, c)) << "%" << c << " is listed but copied";
      EXPECT_FALSE(got.empty()) << "%" << c;
    } else {
      EXPECT_EQ(got, std::string(1, c)) << "byte " << byte << " after % is no directive";
    }
  }
}

TEST(FormatDate, HoursOnTheTwelveHourClock) {
  struct { std::int32_t hour; const char* expected; } cases[] = {
      {0, "12 am 00"}, {11, "11 am 11"}, {12, "12 pm 12"}, {13, "01 pm 13"}, {23, "11 pm 23"}};
  for (const auto& c : cases) {
    tm t = christmas_1995();
    t.tm_hour = c.hour;
    EXPECT_EQ(expand("%I %p %H", t), c.expected) << c.hour;
  }
}

// %U counts weeks from Sunday and %W from Monday; days before the year's first such day are week
// 0. Each number is (yday + 7 - days since the week began) / 7, rounded down. Monday 31 December
// 1990 has yday 364, so %U is 370 / 7 = 52 and %W is 371 / 7 = 53.
TEST(FormatDate, WeekNumbers) {
  struct { tm t; const char* expected; } cases[] = {
      {dated(1995, 1, 1, 0, 0), "U01 W00 j001"},    // a Sunday
      {dated(1990, 1, 6, 6, 5), "U00 W01 j006"},    // year begins on a Monday
      {dated(1990, 1, 7, 0, 6), "U01 W01 j007"},    // its first Sunday
      {dated(1990, 12, 31, 1, 364), "U52 W53 j365"},
      {dated(1991, 1, 6, 0, 5), "U01 W00 j006"},    // year begins on a Tuesday
      {dated(1991, 1, 7, 1, 6), "U01 W01 j007"},    // its first Monday
      {dated(2000, 12, 31, 0, 365), "U53 W52 j366"},
  };
  for (const auto& c : cases) EXPECT_EQ(expand("U%U W%W j%j", c.t), c.expected) << c.expected;
}

TEST(FormatDate, ZoneNameByDaylightState) {
  tm t = christmas_1995();
  struct { std::int32_t isdst; const char* expected; } cases[] = {
      {0, "EST"}, {1, "EDT"}, {2, "EDT"}, {3, "EDT"}, {-1, ""}};
  for (const auto& c : cases) {
    t.tm_isdst = c.isdst;
    EXPECT_EQ(expand("%Z", t), c.expected) << c.isdst;
    // The brackets show that expansion carries on after an empty name.
    EXPECT_EQ(expand("<%Z>", t), std::string("<") + c.expected + ">") << c.isdst;
  }
}

// The padding width is a minimum, so longer numbers come out whole. A minus sign stands before the
// padded digits and is not counted in the width: year -5 gives -0005 for %Y, and -05 for its last
// two digits.
TEST(FormatDate, NumbersWiderThanTheirPaddingAndNegative) {
  tm t = christmas_1995();
  t.tm_year = 12345 - 1900;
  EXPECT_EQ(expand("%Y", t), "12345");
  t.tm_mday = 123;
  EXPECT_EQ(expand("%d", t), "123");
  t.tm_mday = -5;
  EXPECT_EQ(expand("%d", t), "-05");
  t.tm_year = -1905;  // year -5
  EXPECT_EQ(expand("%Y %y", t), "-0005 -05");
}

// A weekday, month or hour without a text expands to nothing and does not fail the call, so the
// brackets around it remain.
TEST(FormatDate, FieldsOutsideTheTextTableGiveNoText) {
  tm t = christmas_1995();
  t.tm_wday = 9;
  t.tm_mon = -3;
  t.tm_hour = 99;
  EXPECT_EQ(expand("[%a][%B][%p]", t), "[][][]");
}

struct CapacityCase {
  std::string pattern;
  std::uint32_t capacity;
  std::string expected;
};

class Capacity : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(Capacity, NeverWritesAtOrBeyondIt) {
  EXPECT_EQ(expand(GetParam().pattern.c_str(), christmas_1995(), GetParam().capacity),
            GetParam().expected)
      << GetParam().pattern << " / " << GetParam().capacity;
}

// The capacity includes the closing zero byte, so each pair of rows sits on either side of length
// + 1: %x gives 8 characters and needs 9, %c gives 17 and needs 18.
INSTANTIATE_TEST_SUITE_P(Limits, Capacity, ::testing::Values(
    CapacityCase{std::string(255, 'a'), 256, std::string(255, 'a')},
    CapacityCase{std::string(256, 'a'), 256, "<no room>"},
    CapacityCase{"%x", 9, "12/25/95"},
    CapacityCase{"%x", 8, "<no room>"},
    CapacityCase{"%%", 1, "<no room>"},
    CapacityCase{"%%", 2, "%"},
    CapacityCase{"%A", 7, "Monday"},
    CapacityCase{"%A", 6, "<no room>"},   // never copied in part
    CapacityCase{"ab%A", 8, "<no room>"},
    CapacityCase{"%c", 18, "95/12/25 12:00:00"},
    CapacityCase{"%c", 17, "<no room>"},
    CapacityCase{"", 1, ""},
    CapacityCase{"x", 1, "<no room>"}));

TEST(FormatDate, CapacityZeroLeavesTheBufferUntouched) {
  char buffer[4] = {'#', '#', '#', '#'};
  EXPECT_EQ(format_date(buffer, 0, "%Y", 2, christmas_1995(), nullptr), 0u);
  EXPECT_EQ(std::string(buffer, 4), "####");
}

// Success with nothing to write also returns 0, but sets the first byte to zero. A caller has to
// look at that byte to tell it from a lack of room.
TEST(FormatDate, EmptyExpansionIsAnEmptyText) {
  tm t = christmas_1995();
  t.tm_isdst = -1;
  char buffer[8] = {'#', '#', '#', '#', '#', '#', '#', '#'};
  EXPECT_EQ(format_date(buffer, 8, "%Z", 2, t, nullptr), 0u);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[1], '#');
}

TEST(FormatDate, PatternEndsAtZeroByteOrLength) {
  char buffer[32];
  EXPECT_EQ(format_date(buffer, 32, "%Y%m", 2, christmas_1995(), nullptr), 4u);
  EXPECT_STREQ(buffer, "1995");
  EXPECT_EQ(format_date(buffer, 32, "%Y\0%m", 5, christmas_1995(), nullptr), 4u);
  EXPECT_STREQ(buffer, "1995");
  // Length 4 takes in the literal's own zero byte, so here the last percent sign is followed by a
  // zero byte instead of the end of the length. It is dropped all the same.
  EXPECT_EQ(format_date(buffer, 32, "%Y%", 4, christmas_1995(), nullptr), 4u);
  EXPECT_STREQ(buffer, "1995");
}

// A table with the lead bytes 0x81..0x9F and 0xE0..0xFC.
constexpr LeadByteRanges shift_jis{{0x81, 0x9F, 0xE0, 0xFC}};

TEST(FormatDateDoubleByte, SecondByteIsNeverADirective) {
  // 0x83 0x25 is one character whose second byte equals "%".
  EXPECT_EQ(expand("\x83%d", christmas_1995(), 256, &shift_jis), "\x83%d");
  // Two double-byte characters, each ending in a percent byte, come before a real %d. Pairing the
  // bytes wrongly at either one would change where the directive starts.
  EXPECT_EQ(expand("\x83%\x83%%d", christmas_1995(), 256, &shift_jis), "\x83%\x83%25");
  // Without lead bytes the same pattern expands %d.
  EXPECT_EQ(expand("\x83%d", christmas_1995(), 256, nullptr), "\x83" "25");
  constexpr LeadByteRanges none{};
  // The expected text is split in two because a hex escape takes in every hex digit after it, and
  // "\x8325" would be one escape.
  EXPECT_EQ(expand("\x83%d", christmas_1995(), 256, &none), "\x83" "25");
}

TEST(FormatDateDoubleByte, PercentBeforeACharacterIsDropped) {
  EXPECT_EQ(expand("%\x83\x40", christmas_1995(), 256, &shift_jis), "\x83\x40");
}

// A double-byte character needs two bytes and the closing zero byte one more, so one character
// needs 3 and two need 5.
TEST(FormatDateDoubleByte, CapacityForWholeCharacters) {
  EXPECT_EQ(expand("\x83\x40", christmas_1995(), 3, &shift_jis), "\x83\x40");
  EXPECT_EQ(expand("\x83\x40", christmas_1995(), 2, &shift_jis), "<no room>");
  EXPECT_EQ(expand("a\x83\x40", christmas_1995(), 3, &shift_jis), "<no room>");
  EXPECT_EQ(expand("\x83\x40\xE0\x40", christmas_1995(), 5, &shift_jis), "\x83\x40\xE0\x40");
  EXPECT_EQ(expand("\x83\x40\xE0\x40", christmas_1995(), 4, &shift_jis), "<no room>");
  // A lead byte ending the pattern needs the room of a whole character,
  // though it and its zero byte take two bytes.
  EXPECT_EQ(expand("ab\x83", christmas_1995(), 5, &shift_jis), "ab\x83");
  EXPECT_EQ(expand("ab\x83", christmas_1995(), 4, &shift_jis), "<no room>");
}

TEST(FormatDateDoubleByte, LeadByteAsLastPatternByte) {
  char buffer[8];
  std::memset(buffer, '#', sizeof buffer);
  const LeadByteSet set = lead_byte_set(&shift_jis);
  EXPECT_EQ(format_date(buffer, 8, "ab\x83", 3, christmas_1995(), &set), 3u);
  // The lone lead byte counts as one. The zero byte follows it at index 3, and the '#' at index 4
  // shows that no second byte was made up for it. The explicit length is needed to compare past
  // the zero byte.
  EXPECT_EQ(std::string(buffer, 5), std::string("ab\x83\0#", 5));
}

TEST(LeadBytes, RangesEndAtFirstZeroPair) {
  constexpr LeadByteRanges gap{{0x81, 0x9F, 0x00, 0x00, 0xE0, 0xFC}};
  EXPECT_TRUE(is_lead_byte(&gap, 0x81));
  EXPECT_TRUE(is_lead_byte(&gap, 0x9F));
  EXPECT_FALSE(is_lead_byte(&gap, 0xE0));  // after the terminating pair
  EXPECT_FALSE(is_lead_byte(&gap, 0x80));
  EXPECT_FALSE(is_lead_byte(&gap, 0x00));
  EXPECT_FALSE(is_lead_byte(nullptr, 0x81));
  constexpr LeadByteRanges full{{1, 255}};
  EXPECT_FALSE(is_lead_byte(&full, 0));
  EXPECT_TRUE(is_lead_byte(&full, 255));
}

// Names match in either case but only as a whole, so "SHIFT_JISX" finds nothing. An unknown, empty
// or null name gives a table without lead bytes, and so does UTF-8, although its characters can
// take several bytes.
TEST(LeadBytes, CharsetNames) {
  struct { const char* charset; unsigned char lead; bool expected; } cases[] = {
      {"SHIFT_JIS", 0x81, true}, {"sjis", 0xFC, true}, {"CP932", 0xA0, false},
      {"GBK", 0xFE, true}, {"CP936", 0x80, false}, {"BIG5", 0x81, true},
      {"CP950", 0xA4, true}, {"UHC", 0x81, true}, {"CP949", 0xFE, true},
      {"EUC-JP", 0x8E, true}, {"eucJP", 0xA1, true}, {"EUC-JP", 0x8F, false},
      {"EUC-KR", 0xB0, true}, {"EUC-KR", 0x81, false},
      {"UTF-8", 0xC3, false}, {"ANSI_X3.4-1968", 0x81, false}, {"ISO-8859-1", 0xE0, false},
      {"", 0x81, false}, {"SHIFT_JISX", 0x81, false}};
  for (const auto& c : cases) {
    const LeadByteRanges ranges = lead_byte_ranges_for_charset(c.charset);
    EXPECT_EQ(is_lead_byte(&ranges, c.lead), c.expected) << c.charset << ' ' << int(c.lead);
  }
  const LeadByteRanges none = lead_byte_ranges_for_charset(nullptr);
  EXPECT_FALSE(is_lead_byte(&none, 0x81));
}

// Every byte of each code page the module knows, against the lead-byte
// ranges that code page defines: the first and last byte of each range
// count, the bytes beside them do not.
TEST(LeadBytes, EachCodePageRangeToItsEnds) {
  struct { const char* charsets; std::vector<std::pair<int, int>> ranges; } pages[] = {
      {"SHIFT_JIS SJIS CP932 WINDOWS-31J", {{0x81, 0x9F}, {0xE0, 0xFC}}},
      {"GBK CP936 BIG5 CP950 UHC CP949", {{0x81, 0xFE}}},
      {"EUC-JP", {{0x8E, 0x8E}, {0xA1, 0xFE}}},
      {"EUC-KR", {{0xA1, 0xFE}}}};
  for (const auto& page : pages) {
    std::istringstream names(page.charsets);
    for (std::string name; names >> name;) {
      const LeadByteRanges ranges = lead_byte_ranges_for_charset(name.c_str());
      for (int byte = 0; byte < 256; ++byte) {
        bool expected = false;
        // A byte counts if it falls in at least one range, ends included. For EUC-JP that is 0x8E
        // alone and then 0xA1 to 0xFE, so 0x8F to 0xA0 must be refused.
        for (const auto& [first, last] : page.ranges) expected |= byte >= first && byte <= last;
        EXPECT_EQ(is_lead_byte(&ranges, static_cast<unsigned char>(byte)), expected)
            << name << " byte " << std::hex << byte;
      }
    }
  }
}

}  // namespace
}  // namespace tolmiran
