#include <gtest/gtest.h>

#include "localtime/zone_daylight.h"
#include "localtime/zone_rule.h"

namespace tolmiran {
namespace {

struct ChangeDays {
  std::int32_t year, begin, end;
};

class RuleDays : public ::testing::TestWithParam<ChangeDays> {};

TEST_P(RuleDays, FirstSundayOfAprilAndLastSundayOfOctober) {
  const ChangeDays c = GetParam();
  EXPECT_EQ(rule_day(c.year, zone_rule.begin_month, zone_rule.begin_week, zone_rule.begin_day),
            c.begin);
  EXPECT_EQ(rule_day(c.year, zone_rule.end_month, zone_rule.end_week, zone_rule.end_day), c.end);
}

INSTANTIATE_TEST_SUITE_P(Years, RuleDays, ::testing::Values(
    ChangeDays{1970, 94, 297},   // 5 April, 25 October
    ChangeDays{1995, 91, 301},   // 2 April, 29 October
    ChangeDays{2000, 92, 302},   // 2 April, 29 October (leap year)
    ChangeDays{2037, 94, 297},   // 5 April, 25 October
    ChangeDays{1972, 92, 302},   // 2 April, 29 October (leap year)
    ChangeDays{1976, 94, 304})); // 4 April, 31 October: the last day is a Sunday

TEST(RuleDay, OtherWeekSelectorsAndWeekdays) {
  // 1990 begins on a Monday: its first Monday is the 1st, but week 1 day 1
  // counts from the first Sunday (the 7th), so it is the 8th.
  EXPECT_EQ(rule_day(1990, 1, 1, 1), 7);
  EXPECT_EQ(rule_day(1990, 1, 2, 0), 13);   // second Sunday, 14 January
  EXPECT_EQ(rule_day(1990, 1, 0, 15), 14);  // a plain day of the month
  EXPECT_EQ(rule_day(1990, 3, -2, 0), 76);  // second-to-last Sunday of March: the 18th
  EXPECT_EQ(rule_day(1996, 3, 0, 1), 60);   // 1 March of a leap year
}

struct StateCase {
  std::int32_t yday, second;
  std::int32_t from_seconds, from_local;
};

class SystemRuleStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(SystemRuleStates, Of1995) {
  const StateCase c = GetParam();
  EXPECT_EQ(daylight_state(zone_rule, 1995, c.yday, c.second, DaylightMode::from_seconds),
            c.from_seconds);
  EXPECT_EQ(daylight_state(zone_rule, 1995, c.yday, c.second, DaylightMode::from_local),
            c.from_local);
}

INSTANTIATE_TEST_SUITE_P(AroundChanges, SystemRuleStates, ::testing::Values(
    StateCase{90, 80000, 0, 0},   // the day before the begin day
    StateCase{91, 3599, 0, 0},
    StateCase{91, 3600, 1, 1},
    StateCase{91, 7199, 1, 1},
    StateCase{91, 7200, 2, 2},
    StateCase{200, 0, 2, 2},
    StateCase{301, 3599, 2, 2},
    StateCase{301, 3600, 0, 3},
    StateCase{301, 7199, 0, 3},
    StateCase{301, 7200, 0, 0},
    StateCase{302, 0, 0, 0}));

TEST(DaylightState, RuleWithoutDaylightTime) {
  ZoneRule no_daylight = zone_rule;
  no_daylight.daylight_name[0] = '\0';
  EXPECT_EQ(daylight_state(no_daylight, 1995, 200, 0, DaylightMode::from_seconds), DST_NONE);
  EXPECT_EQ(daylight_state(no_daylight, 1995, 0, 0, DaylightMode::from_local), DST_NONE);
}

TEST(DaylightState, RuleAcrossTheTurnOfTheYear) {
  // Southern-hemisphere shape: daylight from October to April.
  ZoneRule southern = zone_rule;
  southern.begin_month = 10;
  southern.begin_week = -1;
  southern.end_month = 4;
  southern.end_week = 1;
  const auto state = [&](std::int32_t yday) {
    return daylight_state(southern, 1995, yday, 43200, DaylightMode::from_seconds);
  };
  EXPECT_EQ(state(0), DST_DAYLIGHT);
  EXPECT_EQ(state(364), DST_DAYLIGHT);
  EXPECT_EQ(state(200), DST_STANDARD);
}

TEST(ZoneName, ChosenByDaylightState) {
  EXPECT_STREQ(zone_name(zone_rule, 0), "EST");
  for (std::int32_t isdst : {1, 2, 3, 4, 77}) EXPECT_STREQ(zone_name(zone_rule, isdst), "EDT");
  EXPECT_STREQ(zone_name(zone_rule, -1), "");

  ZoneRule unnamed = zone_rule;
  unnamed.standard_name[0] = '\0';
  unnamed.daylight_name[0] = '\0';
  EXPECT_STREQ(zone_name(unnamed, 0), "");
  EXPECT_STREQ(zone_name(unnamed, 2), "");  // never falls back to the other name
}

}  // namespace
}  // namespace tolmiran

namespace tolmiran {
namespace {

TEST(ZoneDaylightState, MatchesTheRuleForEveryDayOfEveryYear) {
  for (std::int32_t year = first_moment_year; year <= last_moment_year; ++year) {
    for (std::int32_t yday = 0; yday < 366; ++yday) {
      for (std::int32_t second : {0, 3599, 3600, 5400, 7199, 7200, 43200, 86399}) {
        for (DaylightMode mode : {DaylightMode::from_seconds, DaylightMode::from_local}) {
          ASSERT_EQ(zone_daylight_state(year, yday, second, mode),
                    daylight_state(zone_rule, year, yday, second, mode))
              << year << " day " << yday << " second " << second;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tolmiran
