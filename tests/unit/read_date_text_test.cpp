#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "date_text/read_date_text.h"

namespace tolmiran {
namespace {

// "Today" for every case: 2026-12-16 10:00 EST.
constexpr time_value today = 1797433200;

// The clock is a plain function: this one answers the time value last given
// to read_at.
time_value reading_clock_value = today;
time_value reading_clock() { return reading_clock_value; }

time_value read_at(const char* text, std::size_t length, time_value now) {
  reading_clock_value = now;
  return read_date_text(text, length, reading_clock);
}

struct TextCase {
  const char* text;
  time_value expected;
};

class ReadDateText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReadDateText, GivesTimeValue) {
  const char* text = GetParam().text;
  EXPECT_EQ(read_at(text, std::strlen(text), today), GetParam().expected)
      << '"' << text << '"';
}

INSTANTIATE_TEST_SUITE_P(SpellingsOfOneDate, ReadDateText, ::testing::Values(
    TextCase{"12/25/95", 819867600},
    TextCase{"12-25-1995", 819867600},
    TextCase{"1995/12/25", 819867600},
    TextCase{"95.12.25", 819867600},
    TextCase{"12/25/95 10:30", 819867600},  // the time of day is ignored
    TextCase{"  Dec 12 25 95", 819867600},  // bytes before the first field are skipped
    TextCase{"7/4/95", 804830400}));       // midnight daylight time

INSTANTIATE_TEST_SUITE_P(DayNumbers, ReadDateText, ::testing::Values(
    TextCase{"9489", 819892800},            // noon universal time
    TextCase{" 9489", 819892800},
    TextCase{"000000000000009489", 819892800},
    TextCase{"0", 0},
    TextCase{"abc", 0},
    TextCase{"1", 129600},
    TextCase{"24854", 2147428800},          // the last day whose noon fits
    TextCase{"24855", -1},
    TextCase{"2147483647", -1},
    TextCase{"2147483648", -1},             // passes the 32-bit range
    TextCase{"99999999999999999999", -1}));

INSTANTIATE_TEST_SUITE_P(NegativeNumbers, ReadDateText, ::testing::Values(
    TextCase{"-5", -5},
    TextCase{"-", 0},
    TextCase{"--5", 0},
    TextCase{"-12/25/95", -12},
    TextCase{"-2147483647", -2147483647},
    TextCase{"-2147483648", -1},            // its digits pass the 32-bit range
    TextCase{"-99999999999", -1}));

INSTANTIATE_TEST_SUITE_P(CarriedDates, ReadDateText, ::testing::Values(
    TextCase{"2/29/95", 794034000},         // 1 March 1995
    TextCase{"1/0/95", 788850000},          // 31 December 1994
    TextCase{"0/15/95", 787467600},         // 15 December 1994
    TextCase{"1995/13/1", 820472400},       // 1 January 1996
    TextCase{"25/12/95", 1772686800}));     // year 2025, month 12, day 95: 5 March 2026

INSTANTIATE_TEST_SUITE_P(YearBoundaries, ReadDateText, ::testing::Values(
    TextCase{"1/1/69", -1},                 // 2069
    TextCase{"1/1/1969", -1},
    TextCase{"1/1/38", -1},
    TextCase{"1/1/37", 2114398800},
    TextCase{"12/31/2037", 2145848400},
    TextCase{"1/1/70", 18000},
    TextCase{"1/1/100", 946702800},         // years since 1900: 2000
    TextCase{"1/1/1899", -1}));

INSTANTIATE_TEST_SUITE_P(MissingFieldsTakeToday, ReadDateText, ::testing::Values(
    TextCase{"12/25", 1798174800},          // this year
    TextCase{"5/", 1778904000},             // May, today's day, this year
    TextCase{"5x", 1778904000},
    TextCase{"12/16/", 1797397200},         // a present but empty year
    TextCase{"9489 ", -1},                  // read as a date with 9489 as its year
    // Year first with a field missing: today's tm_year (126) fills the third
    // position, which then becomes the day.
    TextCase{"1995/12", 828594000},         // day 126 of December 1995: 4 April 1996
    TextCase{"13/1", 1367812800}));         // day 126 of January 2013: 6 May 2013

INSTANTIATE_TEST_SUITE_P(FieldsPastTheRange, ReadDateText, ::testing::Values(
    TextCase{"1/1/99999999999", -1},
    TextCase{"99999999999/1/1", -1},
    TextCase{"1/99999999/95", -1},
    TextCase{"1/2147483647/95", -1},
    TextCase{"2147483647/12/25", -1},
    TextCase{"12/2147483647/2147483647", -1}));

TEST(ReadDateTextLimits, StopsAtZeroByteOrLength) {
  const char with_zero[] = "12/25/95\0/99";
  EXPECT_EQ(read_at(with_zero, sizeof with_zero - 1, today), 819867600);
  // The length ends the text even without a zero byte: "12/25" is this year's.
  EXPECT_EQ(read_at("12/25/95", 5, today), 1798174800);
  EXPECT_EQ(read_at("9489", 0, today), 0);
}

TEST(ReadDateTextLimits, LongInputIsReadSafelyAndLeftAlone) {
  std::string spaces(1 << 20, ' ');
  EXPECT_EQ(read_at(spaces.data(), spaces.size(), today), 0);
  std::string digits(1 << 20, '7');
  EXPECT_EQ(read_at(digits.data(), digits.size(), today), -1);
  std::string date = std::string(1 << 20, 'x') + "12/25/95" + std::string(1 << 20, 'y');
  const std::string before = date;
  EXPECT_EQ(read_at(date.data(), date.size(), today), 819867600);
  EXPECT_EQ(date, before);
}

TEST(ReadDateTextLimits, ClockOutOfRange) {
  // A date that names month, day and year and a day number need no today;
  // a date that leaves a field to today has no time value without one.
  struct { time_value clock; const char* text; time_value expected; } cases[] = {
      {-1, "12/25/95", 819867600},
      {-1, "1995/12/25", 819867600},
      {-1, "9489", 819892800},
      {-1, "12/25", -1},
      {-1, "5/", -1},
      {-1, "1995/12", -1},
      {10800, "12/25/95", 819867600},  // 1970-01-01 03:00 UTC: still 1969 locally
      {10800, "12/25", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read_at(c.text, std::strlen(c.text), c.clock), c.expected)
        << '"' << c.text << "\" with the clock at " << c.clock;
  }
}

}  // namespace
}  // namespace tolmiran
