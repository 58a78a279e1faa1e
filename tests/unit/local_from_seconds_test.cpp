/*
 * Converts fixed time values to local records and compares every resulting field with a table of
 * worked dates. GoogleTest passes each LocalCase to the parameterised test, which reads the record
 * back through fields_of. A separate test covers refused values, where the call must return false
 * and leave the record alone.
 */
#include <gtest/gtest.h>

#include <climits>

#include "localtime/localtime.h"
#include "tm_fields.h"

namespace tolmiran {
namespace {

struct LocalCase {
  time_value t;
  Fields expected;
};

class LocalFromSeconds : public ::testing::TestWithParam<LocalCase> {};

TEST_P(LocalFromSeconds, FillsEveryField) {
  tm out{};
  // ASSERT ends this case on a refusal, so a zeroed record is never compared with the table.
  ASSERT_TRUE(local_from_seconds(GetParam().t, out));
  EXPECT_EQ(fields_of(out), GetParam().expected) << "t = " << GetParam().t;
}

INSTANTIATE_TEST_SUITE_P(RangeEnds, LocalFromSeconds, ::testing::Values(
    LocalCase{18000, {1970, 1, 1, 0, 0, 0, 4, 0, 0}},
    LocalCase{43200, {1970, 1, 1, 7, 0, 0, 4, 0, 0}},
    LocalCase{2147483647, {2038, 1, 18, 22, 14, 7, 1, 17, 0}},
    LocalCase{2145934799, {2037, 12, 31, 23, 59, 59, 4, 364, 0}}));

// 804859200 is 12:00 universal time; five hours off gives 07:00, and state 2 moves the clock to
// 08:00.
INSTANTIATE_TEST_SUITE_P(OrdinaryDates, LocalFromSeconds, ::testing::Values(
    LocalCase{819867600, {1995, 12, 25, 0, 0, 0, 1, 358, 0}},
    LocalCase{819892800, {1995, 12, 25, 7, 0, 0, 1, 358, 0}},
    LocalCase{804859200, {1995, 7, 4, 8, 0, 0, 2, 184, 2}},
    // Daylight time in the last standard-clock hour runs into the next date.
    LocalCase{804916800, {1995, 7, 5, 0, 0, 0, 3, 185, 2}},
    LocalCase{951800400, {2000, 2, 29, 0, 0, 0, 2, 59, 0}},
    LocalCase{978238800, {2000, 12, 31, 0, 0, 0, 0, 365, 0}}));

INSTANTIATE_TEST_SUITE_P(SpringChange1995, LocalFromSeconds, ::testing::Values(
    LocalCase{796802399, {1995, 4, 2, 0, 59, 59, 0, 91, 0}},
    LocalCase{796802400, {1995, 4, 2, 2, 0, 0, 0, 91, 1}},
    LocalCase{796805999, {1995, 4, 2, 2, 59, 59, 0, 91, 1}},
    LocalCase{796806000, {1995, 4, 2, 3, 0, 0, 0, 91, 2}}));

// The clock falls back from 01:59:59 to 01:00:00 between adjacent time values, so only the last
// field separates the two 01:59:59 rows.
INSTANTIATE_TEST_SUITE_P(AutumnChange1995, LocalFromSeconds, ::testing::Values(
    LocalCase{814946399, {1995, 10, 29, 1, 59, 59, 0, 301, 2}},
    LocalCase{814946400, {1995, 10, 29, 1, 0, 0, 0, 301, 0}},
    LocalCase{814949999, {1995, 10, 29, 1, 59, 59, 0, 301, 0}},
    LocalCase{814950000, {1995, 10, 29, 2, 0, 0, 0, 301, 0}}));

// Each change happens at 06:00:00 universal time.
INSTANTIATE_TEST_SUITE_P(Changes2037, LocalFromSeconds, ::testing::Values(
    LocalCase{2122524000 - 1, {2037, 4, 5, 0, 59, 59, 0, 94, 0}},
    LocalCase{2122524000, {2037, 4, 5, 2, 0, 0, 0, 94, 1}},
    LocalCase{2140063200 - 1, {2037, 10, 25, 1, 59, 59, 0, 297, 2}},
    LocalCase{2140063200, {2037, 10, 25, 1, 0, 0, 0, 297, 0}}));

TEST(LocalFromSecondsRefusal, BeforeLocalEpochLeavesRecordUntouched) {
  // 17999 is one second short of local midnight on 1 January 1970. Taking 18000 from -2147465648
  // gives exactly INT_MIN, and from -2147465649 would pass the 32-bit range.
  for (time_value t : {17999, 0, -1, -2147465648, -2147465649, INT_MIN}) {
    tm out{};
    out.tm_year = 12345;
    EXPECT_FALSE(local_from_seconds(t, out)) << t;
    EXPECT_EQ(out.tm_year, 12345) << t;
  }
}

}  // namespace
}  // namespace tolmiran
