/*
 * Converts local records to time values and checks both outcomes of each call: the number returned
 * and the record, which is rewritten in place. Accepted records are compared in every field,
 * including the weekday and day of the year, which local_record fills with -99 so that a value
 * left over from the input shows up. Refused records must give -1 and are compared by year and
 * month only. The tables run from plain dates through carries and clock changes to inputs near the
 * 32-bit limits.
 */
#include <gtest/gtest.h>

#include <climits>

#include "localtime/localtime.h"
#include "tm_fields.h"

namespace tolmiran {
namespace {

struct LocalToSecondsCase {
  const char* what;
  // Built by local_record, which takes the full year and month 1..12 and stores them as tm_year
  // and tm_mon, so the tables read as written dates.
  tm given;
  time_value expected;
  Fields rewritten;  // the record after the call
};

class SecondsFromLocal : public ::testing::TestWithParam<LocalToSecondsCase> {};

TEST_P(SecondsFromLocal, ReturnsTimeValueAndRewritesRecord) {
  // The call changes its argument and GetParam() is const, so each case works on its own copy.
  tm record = GetParam().given;
  EXPECT_EQ(seconds_from_local(record), GetParam().expected) << GetParam().what;
  // Has to follow the conversion above, since it reads what that call left in the record.
  EXPECT_EQ(fields_of(record), GetParam().rewritten) << GetParam().what;
}

// The three July rows differ only in the incoming state (0, -1 and 4), yet all give 804830400,
// which is 04:00 universal time, and come back with state 2. Away from a clock change the date
// decides the state, not the caller.
INSTANTIATE_TEST_SUITE_P(OrdinaryDates, SecondsFromLocal, ::testing::Values(
    LocalToSecondsCase{"christmas", local_record(1995, 12, 25, 0, 0, 0, 0), 819867600,
                       {1995, 12, 25, 0, 0, 0, 1, 358, 0}},
    LocalToSecondsCase{"july, standard given", local_record(1995, 7, 4, 0, 0, 0, 0), 804830400,
                       {1995, 7, 4, 0, 0, 0, 2, 184, 2}},
    LocalToSecondsCase{"july, none given", local_record(1995, 7, 4, 0, 0, 0, -1), 804830400,
                       {1995, 7, 4, 0, 0, 0, 2, 184, 2}},
    LocalToSecondsCase{"july, clock given", local_record(1995, 7, 4, 0, 0, 0, 4), 804830400,
                       {1995, 7, 4, 0, 0, 0, 2, 184, 2}},
    LocalToSecondsCase{"first moment", local_record(1970, 1, 1, 0, 0, 0, 0), 18000,
                       {1970, 1, 1, 0, 0, 0, 4, 0, 0}},
    LocalToSecondsCase{"last second of 2037", local_record(2037, 12, 31, 23, 59, 59, 0),
                       2145934799, {2037, 12, 31, 23, 59, 59, 4, 364, 0}}));

// The labels give tm_mon, one less than the month passed to local_record: 14 is stored as 13 and
// becomes February 1996. Month -12 is exactly one year back, January 1994, while -13 must borrow a
// second year and land on December 1993; division that rounds toward zero would need a correction
// here.
INSTANTIATE_TEST_SUITE_P(MonthNormalisation, SecondsFromLocal, ::testing::Values(
    LocalToSecondsCase{"month 13", local_record(1995, 14, 1, 0, 0, 0, 0), 823150800,
                       {1996, 2, 1, 0, 0, 0, 4, 31, 0}},
    LocalToSecondsCase{"month -1", local_record(1995, 0, 1, 0, 0, 0, 0), 786258000,
                       {1994, 12, 1, 0, 0, 0, 4, 334, 0}},
    LocalToSecondsCase{"month -12", local_record(1995, -11, 1, 0, 0, 0, 0), 757400400,
                       {1994, 1, 1, 0, 0, 0, 6, 0, 0}},
    LocalToSecondsCase{"month -13", local_record(1995, -12, 1, 0, 0, 0, 0), 754722000,
                       {1993, 12, 1, 0, 0, 0, 3, 334, 0}}));

// The day, hour and second carry after the year has been accepted, so 49 December 2037 becomes 18
// January 2038 (49 - 31), although a record that names 2038 itself is refused. With 22:14:07
// added, 2147403600 + 80047 reaches 2147483647, the largest 32-bit value.
INSTANTIATE_TEST_SUITE_P(DayAndTimeCarry, SecondsFromLocal, ::testing::Values(
    LocalToSecondsCase{"29 Feb 1995", local_record(1995, 2, 29, 0, 0, 0, 0), 794034000,
                       {1995, 3, 1, 0, 0, 0, 3, 59, 0}},
    LocalToSecondsCase{"30 Feb 1996", local_record(1996, 2, 30, 0, 0, 0, 0), 825656400,
                       {1996, 3, 1, 0, 0, 0, 5, 60, 0}},
    LocalToSecondsCase{"day 0", local_record(1995, 1, 0, 0, 0, 0, 0), 788850000,
                       {1994, 12, 31, 0, 0, 0, 6, 364, 0}},
    LocalToSecondsCase{"32 Dec 2037", local_record(2037, 12, 32, 0, 0, 0, 0), 2145934800,
                       {2038, 1, 1, 0, 0, 0, 5, 0, 0}},
    LocalToSecondsCase{"49 Dec 2037", local_record(2037, 12, 49, 0, 0, 0, 0), 2147403600,
                       {2038, 1, 18, 0, 0, 0, 1, 17, 0}},
    LocalToSecondsCase{"the last time value", local_record(2037, 12, 49, 22, 14, 7, 0),
                       2147483647, {2038, 1, 18, 22, 14, 7, 1, 17, 0}},
    LocalToSecondsCase{"hour 24", local_record(1995, 12, 24, 24, 0, 0, 0), 819867600,
                       {1995, 12, 25, 0, 0, 0, 1, 358, 0}},
    LocalToSecondsCase{"hour -1", local_record(1995, 12, 25, -1, 0, 0, 0), 819864000,
                       {1995, 12, 24, 23, 0, 0, 0, 357, 0}},
    LocalToSecondsCase{"second 86400", local_record(1995, 12, 25, 0, 0, 86400, 0), 819954000,
                       {1995, 12, 26, 0, 0, 0, 2, 359, 0}}));

// The skipped spring hour is read as standard time; the record shows the
// moment on the daylight clock.
INSTANTIATE_TEST_SUITE_P(SpringChange1995, SecondsFromLocal, ::testing::Values(
    LocalToSecondsCase{"00:59:59", local_record(1995, 4, 2, 0, 59, 59, 0), 796802399,
                       {1995, 4, 2, 0, 59, 59, 0, 91, 0}},
    LocalToSecondsCase{"01:00:00", local_record(1995, 4, 2, 1, 0, 0, 0), 796802400,
                       {1995, 4, 2, 2, 0, 0, 0, 91, 1}},
    LocalToSecondsCase{"01:30:00", local_record(1995, 4, 2, 1, 30, 0, 0), 796804200,
                       {1995, 4, 2, 2, 30, 0, 0, 91, 1}},
    LocalToSecondsCase{"02:00:00", local_record(1995, 4, 2, 2, 0, 0, 0), 796802400,
                       {1995, 4, 2, 2, 0, 0, 0, 91, 2}},
    LocalToSecondsCase{"02:30:00", local_record(1995, 4, 2, 2, 30, 0, 0), 796804200,
                       {1995, 4, 2, 2, 30, 0, 0, 91, 2}},
    LocalToSecondsCase{"03:00:00", local_record(1995, 4, 2, 3, 0, 0, 0), 796806000,
                       {1995, 4, 2, 3, 0, 0, 0, 91, 2}}));

// In the repeated autumn hour the incoming state chooses the occurrence.
INSTANTIATE_TEST_SUITE_P(AutumnChange1995, SecondsFromLocal, ::testing::Values(
    LocalToSecondsCase{"00:59:59", local_record(1995, 10, 29, 0, 59, 59, 0), 814942799,
                       {1995, 10, 29, 0, 59, 59, 0, 301, 2}},
    LocalToSecondsCase{"01:30 standard", local_record(1995, 10, 29, 1, 30, 0, 0), 814948200,
                       {1995, 10, 29, 1, 30, 0, 0, 301, 0}},
    LocalToSecondsCase{"01:30 clock", local_record(1995, 10, 29, 1, 30, 0, 4), 814944600,
                       {1995, 10, 29, 1, 30, 0, 0, 301, 2}},
    LocalToSecondsCase{"01:30 none", local_record(1995, 10, 29, 1, 30, 0, -1), 814944600,
                       {1995, 10, 29, 1, 30, 0, 0, 301, 3}},
    LocalToSecondsCase{"01:30 first hour", local_record(1995, 10, 29, 1, 30, 0, 1), 814944600,
                       {1995, 10, 29, 1, 30, 0, 0, 301, 3}},
    LocalToSecondsCase{"01:30 daylight", local_record(1995, 10, 29, 1, 30, 0, 2), 814944600,
                       {1995, 10, 29, 1, 30, 0, 0, 301, 3}},
    LocalToSecondsCase{"01:30 repeated", local_record(1995, 10, 29, 1, 30, 0, 3), 814944600,
                       {1995, 10, 29, 1, 30, 0, 0, 301, 3}},
    LocalToSecondsCase{"02:00:00", local_record(1995, 10, 29, 2, 0, 0, 0), 814950000,
                       {1995, 10, 29, 2, 0, 0, 0, 301, 0}}));

struct RefusedCase {
  const char* what;
  tm given;
  std::int32_t year_after;  // tm_year + 1900 kept after month normalisation
  // Written as 1..12, so the test adds 1 to tm_mon before comparing.
  std::int32_t month_after;
};

class SecondsFromLocalRefusal : public ::testing::TestWithParam<RefusedCase> {};

// A refused call still keeps its month normalisation: month 13 of 2037 returns -1 but leaves
// January 2038 in the record. A day that carries too far does not move the month, so 50 December
// 2037 stays in December.
TEST_P(SecondsFromLocalRefusal, GivesMinusOne) {
  tm record = GetParam().given;
  EXPECT_EQ(seconds_from_local(record), -1) << GetParam().what;
  EXPECT_EQ(record.tm_year + 1900, GetParam().year_after) << GetParam().what;
  EXPECT_EQ(record.tm_mon + 1, GetParam().month_after) << GetParam().what;
}

// A refused moment need not be negative: one second before local midnight on 1 January 1970 is
// 17999, yet it gives -1. The row with 1193047 hours comes to 4294969200 seconds, which a 32-bit
// sum would wrap to 1904, turning a far future time into a plausible one in 1995.
INSTANTIATE_TEST_SUITE_P(OutOfRange, SecondsFromLocalRefusal, ::testing::Values(
    RefusedCase{"1969", local_record(1969, 12, 31, 23, 0, 0, 0), 1969, 12},
    RefusedCase{"2038", local_record(2038, 1, 1, 0, 0, 0, 0), 2038, 1},
    RefusedCase{"December 2037 + 1 month", local_record(2037, 13, 1, 0, 0, 0, 0), 2038, 1},
    RefusedCase{"a second past the last time value", local_record(2037, 12, 49, 22, 14, 8, 0),
                2037, 12},
    RefusedCase{"50 Dec 2037 passes the last time value", local_record(2037, 12, 50, 0, 0, 0, 0),
                2037, 12},
    RefusedCase{"day before the local epoch", local_record(1970, 1, 0, 0, 0, 0, 0), 1970, 1},
    RefusedCase{"second before the local epoch", local_record(1970, 1, 1, 0, 0, -1, 0), 1970, 1},
    // Totals that would wrap a 32-bit sum come back as -1, never wrapped.
    RefusedCase{"huge day", local_record(1995, 1, INT_MAX, 0, 0, 0, 0), 1995, 1},
    RefusedCase{"huge negative day", local_record(1995, 1, INT_MIN, 0, 0, 0, 0), 1995, 1},
    RefusedCase{"huge hour", local_record(1995, 1, 1, INT_MAX, INT_MAX, INT_MAX, 0), 1995, 1},
    RefusedCase{"hours that wrap to a positive sum", local_record(1995, 1, 1, 1193047, 0, 0, 0),
                1995, 1}));

TEST(SecondsFromLocalRefusal, ExtremeMonthsAndYearsDoNotOverflow) {
  tm record = local_record(1995, 1, 1, 0, 0, 0, 0);
  // Set directly because local_record subtracts 1 from the month and could not produce INT_MIN
  // without overflowing.
  record.tm_mon = INT_MIN;
  EXPECT_EQ(seconds_from_local(record), -1);
  record = local_record(1995, 1, 1, 0, 0, 0, 0);
  record.tm_year = INT_MAX;
  // 2147483647 months carry more than 178 million years into a year already at its maximum, so the
  // sum has to be limited before it is stored.
  record.tm_mon = INT_MAX;
  EXPECT_EQ(seconds_from_local(record), -1);
  // Compares the raw tm_year, since adding 1900 as fields_of does would overflow.
  EXPECT_EQ(record.tm_year, INT_MAX);  // saturated: the true year does not fit
  // Each call may have rewritten the record, so it is rebuilt before the next extreme is set.
  record = local_record(1995, 1, 1, 0, 0, 0, 0);
  record.tm_year = INT_MIN;
  EXPECT_EQ(seconds_from_local(record), -1);
}

}  // namespace
}  // namespace tolmiran
