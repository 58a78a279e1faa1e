#include <gtest/gtest.h>

#include <cstdint>

#include "localtime/localtime.h"
#include "support/clock_reading.h"

namespace tolmiran {
namespace {

struct ReadingCase {
  ClockReading reading;
  time_value expected;
};

class ClockReadingToSeconds : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ClockReadingToSeconds, ReadsLocalWallClock) {
  EXPECT_EQ(seconds_from_clock_reading(GetParam().reading), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Readings, ClockReadingToSeconds, ::testing::Values(
    ReadingCase{{1995, 12, 25, 0, 0, 0}, 819867600},
    // The repeated autumn hour counts as daylight time.
    ReadingCase{{1995, 10, 29, 1, 0, 0}, 814942800},
    ReadingCase{{1995, 10, 29, 1, 59, 59}, 814946399},
    ReadingCase{{1995, 10, 29, 2, 0, 0}, 814950000},
    // The skipped spring hour counts as standard time.
    ReadingCase{{1995, 4, 2, 1, 0, 0}, 796802400},
    ReadingCase{{1995, 4, 2, 2, 0, 0}, 796802400},
    ReadingCase{{1995, 4, 2, 1, 59, 59}, 796805999},
    ReadingCase{{1969, 12, 31, 23, 0, 0}, -1},
    ReadingCase{{2038, 1, 1, 0, 0, 0}, -1},
    ReadingCase{{30000, 1, 1, 0, 0, 0}, -1}));

TEST(ClockReadingFromUtc, FollowsTheFixedRule) {
  const auto same = [](ClockReading a, ClockReading b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hours == b.hours &&
           a.minutes == b.minutes && a.seconds == b.seconds;
  };
  // 00:30 UTC on 26 December 1995 is 19:30 EST on the 25th.
  EXPECT_TRUE(same(clock_reading_from_utc(819937800), {1995, 12, 25, 19, 30, 0}));
  EXPECT_TRUE(same(clock_reading_from_utc(804859200), {1995, 7, 4, 8, 0, 0}));
  // Beyond the time value's range the date still comes out right.
  EXPECT_TRUE(same(clock_reading_from_utc(2147483648), {2038, 1, 18, 22, 14, 8}));
  EXPECT_TRUE(same(clock_reading_from_utc(4102462800), {2100, 1, 1, 0, 0, 0}));
  EXPECT_TRUE(same(clock_reading_from_utc(0), {1969, 12, 31, 19, 0, 0}));
  EXPECT_TRUE(same(clock_reading_from_utc(-86400), {1969, 12, 30, 19, 0, 0}));
}

TEST(ClockReadingFromUtc, RoundTripsThroughTheReading) {
  // Every hour of 1995 outside the repeated autumn hour maps back to itself.
  for (time_value t = 788936400; t < 820472400; t += 3600) {
    if (t == 814946400) continue;  // 01:00 standard time: read as the daylight 01:00
    EXPECT_EQ(seconds_from_clock_reading(clock_reading_from_utc(t)), t) << t;
  }
  EXPECT_EQ(seconds_from_clock_reading(clock_reading_from_utc(814946400)), 814942800);
  EXPECT_EQ(seconds_from_clock_reading(clock_reading_from_utc(4102462800)), -1);
}

TEST(TimeValueOfUtc, ChangesAndEnds) {
  struct { std::int64_t utc; time_value expected; } cases[] = {
      // The repeated hour of 29 October 1995: 05:00 to 06:00 UTC is its
      // first pass (daylight), 06:00 to 07:00 UTC its second, read as the first.
      {814942799, 814942799},
      {814942800, 814942800},
      {814946399, 814946399},
      {814946400, 814942800},
      {814949999, 814946399},
      {814950000, 814950000},
      // Around the skipped hour of 2 April 1995 (06:00 UTC) nothing moves.
      {796802399, 796802399},
      {796802400, 796802400},
      // 1970-01-01 00:00 EST is the first second, 2037-12-31 23:59:59 EST the last.
      {17999, -1},
      {18000, 18000},
      {2145934799, 2145934799},
      {2145934800, -1},
      {2147483647, -1},
      {-1, -1},
      {INT64_MIN, -1},
      {INT64_MAX, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(time_value_of_utc(c.utc), c.expected) << c.utc;
    EXPECT_EQ(time_value_of_utc(c.utc), seconds_from_clock_reading(clock_reading_from_utc(c.utc)))
        << c.utc;
  }
}

}  // namespace
}  // namespace tolmiran
