// The library against the C library over a dense sample of 1970..2038.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include <time.h>

#include "localtime/localtime.h"
#include "oracle.h"

namespace tolmiran::oracle {
namespace {

// The upper end is the largest 32-bit signed value, so the narrowing casts to int32_t lose
// nothing, and the 64-bit loop counters can step past it without overflowing.
constexpr std::int64_t first_time = 18000;
constexpr std::int64_t last_time = 2147483647;

class Oracle : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { use_reference_zone(); }

  // Checks t, stopping the test after a handful of differences.
  void check(std::int64_t t) {
    const std::string difference = compare_local_time(static_cast<std::int32_t>(t));
    if (!difference.empty()) {
      ADD_FAILURE() << difference;
      ++failures_;
    }
    ++checked_;
  }
  // ADD_FAILURE does not end a test, so each loop that calls check has to ask this itself; it
  // turns true at the eleventh difference.
  bool too_many_failures() const { return failures_ > 10; }

  std::int64_t checked_ = 0;
  int failures_ = 0;
};

TEST_F(Oracle, EveryHourOfTheRange) {
  for (std::int64_t t = first_time; t <= last_time && !too_many_failures(); t += 3600) check(t);
  // The hourly steps end at 2147482800, 847 seconds short of the limit, so the last two hours are
  // checked second by second.
  for (std::int64_t t = last_time - 7200; t <= last_time && !too_many_failures(); ++t) check(t);
  RecordProperty("checked", std::to_string(checked_));
}

TEST_F(Oracle, EverySecondAroundEachChange) {
  // The C library says which days of April and October change at 06:00 UTC.
  int changes = 0;
  for (int year = 1970; year <= 2037 && !too_many_failures(); ++year) {
    for (const int month : {4, 10}) {
      // April has no 31st: timegm normalizes it to 1 May, where no change falls, so one day range
      // serves both months.
      for (int day = 1; day <= 31; ++day) {
        struct ::tm utc{};
        utc.tm_year = year - 1900;
        utc.tm_mon = month - 1;
        utc.tm_mday = day;
        // Both changes fall at this hour: 01:00 standard time in April is 06:00 UTC, and so is
        // 02:00 daylight time in October.
        utc.tm_hour = 6;
        const std::int64_t change = timegm(&utc);
        struct ::tm before{}, after{};
        const time_t a = static_cast<time_t>(change - 1), b = static_cast<time_t>(change);
        localtime_r(&a, &before);
        localtime_r(&b, &after);
        if (before.tm_isdst == after.tm_isdst) continue;
        ++changes;
        for (std::int64_t t = change - 7200; t <= change + 7200 && !too_many_failures(); ++t) check(t);
      }
    }
  }
  // Two changes in each of the 68 years from 1970 to 2037; without this count, a zone that never
  // changed would pass with nothing checked.
  EXPECT_EQ(changes, 68 * 2);
}

TEST_F(Oracle, SeededRandomSample) {
  std::mt19937_64 random(19951225);
  std::uniform_int_distribution<std::int64_t> pick(first_time, last_time);
  for (int i = 0; i < 2'000'000 && !too_many_failures(); ++i) check(pick(random));
}

TEST_F(Oracle, FormattingAgreesWithStrftime) {
  std::mt19937_64 random(20261216);
  std::uniform_int_distribution<std::int64_t> pick(first_time, last_time);
  int failures = 0;
  for (int i = 0; i < 300'000 && failures < 10; ++i) {
    const std::string difference = compare_formatting(static_cast<std::int32_t>(pick(random)));
    if (!difference.empty()) {
      ADD_FAILURE() << difference;
      ++failures;
    }
  }
  // A week plus 3607 seconds moves the time of day on at each step, and the weekday with it after
  // about 24 steps.
  for (std::int64_t t = first_time; t <= last_time && failures < 10; t += 86400 * 7 + 3607) {
    const std::string difference = compare_formatting(static_cast<std::int32_t>(t));
    if (!difference.empty()) {
      ADD_FAILURE() << difference;
      ++failures;
    }
  }
}

}  // namespace
}  // namespace tolmiran::oracle
