#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "entry/answer.h"
#include "format/decimal.h"
#include "support/call_table.h"

namespace tolmiran {
namespace {

// 2026-12-16 10:00 EST; day number 20803.
constexpr time_value now = 1797433200;

// The clock is a plain function: this one answers the time value the call
// was given, and counts how often it was read.
time_value clock_value = now;
int reads_counted = 0;
time_value fixed_clock() {
  ++reads_counted;
  return clock_value;
}

// One call through answer_call with a guarded result buffer of
// `result_length` bytes, 256 as the interpreters give it by default.
// Arguments: "<omitted>" stands for a left-out argument.
class Call {
 public:
  explicit Call(std::vector<std::string> args, time_value clock = now,
                unsigned long result_length = result_capacity,
                const LeadByteSet* lead_bytes = nullptr)
      : args_(std::move(args)), result_length_(result_length) {
    buffer_.fill('#');
    for (const std::string& a : args_) {
      RXSTRING s;
      if (a == "<omitted>") {
        s.strptr = nullptr;
        s.strlength = 0;
      } else {
        s.strptr = const_cast<char*>(a.c_str());
        s.strlength = a.size();
      }
      argv_.push_back(s);
    }
    RXSTRING result{result_length_, buffer_.data()};
    clock_value = clock;
    reads_counted = 0;
    answer_call(argv_.size(), argv_.empty() ? nullptr : argv_.data(), result, fixed_clock,
                lead_bytes);
    reads_ = reads_counted;
    length_ = result.strlength;
  }

  int clock_reads() const { return reads_; }

  std::string text() const {
    for (std::size_t i = result_length_; i < buffer_.size(); ++i) {
      if (buffer_[i] != '#') return "<wrote past the result buffer>";
    }
    if (result_length_ == 0 && length_ == 0) return "";
    if (length_ >= result_length_ || buffer_[length_] != '\0') return "<no terminator>";
    return std::string(buffer_.data(), length_);
  }

 private:
  std::vector<std::string> args_;
  std::vector<RXSTRING> argv_;
  unsigned long result_length_;
  std::array<char, result_capacity + 16> buffer_;
  unsigned long length_ = 0;
  int reads_ = 0;
};

struct CallCase {
  std::vector<std::string> args;
  std::string expected;
};

class AnswerCall : public ::testing::TestWithParam<CallCase> {};

TEST_P(AnswerCall, Answers) {
  std::string shown;
  for (const auto& a : GetParam().args) shown.append("[").append(a, 0, 40).append("]");
  EXPECT_EQ(Call(GetParam().args).text(), GetParam().expected) << shown;
}

// What a row of the call table cannot say: an argument passed as a null
// string, which the interpreters pass for a left-out one in the middle but
// never at the end, and texts too long to write in the table.
INSTANTIATE_TEST_SUITE_P(LeftOutLast, AnswerCall, ::testing::Values(
    CallCase{{"<omitted>"}, "20803"},
    CallCase{{"12/25/95", "%Y", "ignored", "<omitted>"}, "1995"},
    CallCase{{"12/25/95", "<omitted>"}, ""},
    CallCase{{"1/1/69", "<omitted>"}, "Error converting date"}));

INSTANTIATE_TEST_SUITE_P(LongPatterns, AnswerCall, ::testing::Values(
    CallCase{{"12/25/95", std::string(255, 'z')}, std::string(255, 'z')},
    CallCase{{"12/25/95", std::string(251, 'z') + "%Y"}, std::string(251, 'z') + "1995"},
    CallCase{{"12/25/95", std::string(256, 'z')}, ""},
    CallCase{{"12/25/95", std::string(252, 'z') + "%Y"}, ""},
    CallCase{{"12/25/95", std::string(1 << 20, '%')}, ""}));

TEST(AnswerCallClock, ClockOutOfRange) {
  EXPECT_EQ(Call({}, -1).text(), "-1");
  EXPECT_EQ(Call({"<omitted>", "%Y"}, -1).text(), "Error converting date");
  EXPECT_EQ(Call({"9489", "%Y"}, -1).text(), "1995");
  EXPECT_EQ(Call({"12/25/95"}, -1).text(), "9489");
  EXPECT_EQ(Call({"12/25/95", "%x"}, -1).text(), "12/25/95");
  EXPECT_EQ(Call({"12/25"}, -1).text(), "-1");
  EXPECT_EQ(Call({"12/25", "%x"}, -1).text(), "Error converting date");
}

TEST(AnswerCallClock, ReadOnlyWhenTodayIsNeeded) {
  struct {
    std::vector<std::string> args;
    int reads;
  } cases[] = {
      {{}, 1}, {{""}, 1}, {{"<omitted>", "%Y"}, 1}, {{"12/25"}, 1}, {{"1995/12", "%x"}, 1},
      {{"12/25/95"}, 0}, {{"12/25/95", "%x"}, 0}, {{"9489"}, 0}, {{"-5"}, 0}, {{"abc"}, 0},
      {{"1/1/38", "%x"}, 0}};
  for (const auto& c : cases) {
    Call call(c.args);
    EXPECT_EQ(call.clock_reads(), c.reads) << (c.args.empty() ? "()" : c.args[0]);
  }
}

TEST(AnswerCallClock, LocalTimeBeforeTheEpochHasNoRecord) {
  // 1970-01-01 03:00 UTC is still 1969 in local time.
  EXPECT_EQ(Call({"<omitted>", "%Y"}, 10800).text(), "Error converting date");
  EXPECT_EQ(Call({}, 10800).text(), "0");
}

TEST(AnswerCallClock, EveningIsAlreadyTomorrowInUniversalTime) {
  // 19:30 EST on 25 December 1995 is 00:30 UTC on the 26th.
  EXPECT_EQ(Call({}, 819937800).text(), "9490");
  EXPECT_EQ(Call({"12/25/95"}, 819937800).text(), "9489");
}

TEST(AnswerCallResultBuffer, WritesNoMoreThanTheResultArrivesWith) {
  struct {
    unsigned long length;
    std::vector<std::string> args;
    std::string expected;
  } cases[] = {
      {5, {"12/25/95"}, "9489"},         // four digits and a zero byte fit
      {4, {"12/25/95"}, ""},             // they do not
      {0, {"12/25/95"}, ""},
      {1, {"abc"}, ""},
      {2, {"abc"}, "0"},
      {22, {"0", "%x"}, "Error converting date"},
      {21, {"0", "%x"}, ""},
      {9, {"12/25/95", "%x"}, "12/25/95"},
      {8, {"12/25/95", "%x"}, ""},
      {100, {"12/25/95", std::string(99, 'z')}, std::string(99, 'z')},
      {100, {"12/25/95", std::string(100, 'z')}, ""},
      // A longer buffer still holds no result past 255 characters.
      {result_capacity + 16, {"12/25/95", std::string(256, 'z')}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Call(c.args, now, c.length).text(), c.expected)
        << "[" << c.args[0] << "] into " << c.length << " bytes";
  }
}

// A double-byte character on the last two bytes a result can hold, and one
// and two bytes further, into the interpreter's buffer and into a larger one.
TEST(AnswerCallResultBuffer, DoubleByteCharacterAtTheLastBytes) {
  constexpr LeadByteRanges shift_jis_ranges{{0x81, 0x9F, 0xE0, 0xFC}};
  const LeadByteSet set = lead_byte_set(&shift_jis_ranges);
  const std::string fits = std::string(253, 'z') + "\x83\x40";
  for (const unsigned long length : {result_capacity, result_capacity + 16}) {
    EXPECT_EQ(Call({"12/25/95", fits}, now, length, &set).text(), fits) << length;
    EXPECT_EQ(Call({"12/25/95", "z" + fits}, now, length, &set).text(), "") << length;
    EXPECT_EQ(Call({"12/25/95", "zz" + fits}, now, length, &set).text(), "") << length;
  }
}

TEST(DecimalText, SignedThirtyTwoBitValues) {
  struct { std::int64_t value; const char* expected; } cases[] = {
      {0, "0"}, {7, "7"}, {-1, "-1"}, {9489, "9489"}, {INT_MAX, "2147483647"},
      {INT_MIN, "-2147483648"}, {LLONG_MIN, "-9223372036854775808"}};
  for (const auto& c : cases) {
    char out[21];
    const std::uint32_t n = write_decimal(out, c.value, 1);
    EXPECT_EQ(std::string(out, n), c.expected);
  }
}

// Every row of the call table, with the clock at the row's instant; a row
// without one must not read the clock at all. $TOLMIRAN_CALL_TABLE names
// another table, such as a copy with a wrong answer planted in it.
TEST(CallTable, EveryRowAnswersAsWritten) {
  const char* other = std::getenv("TOLMIRAN_CALL_TABLE");
  const std::vector<call_table::Row> rows = call_table::read(other ? other : TOLMIRAN_CALL_TABLE);
  if (other == nullptr) {
    ASSERT_GT(rows.size(), 40u) << "the project's table, cut short";
  }
  for (const call_table::Row& row : rows) {
    std::vector<std::string> args;
    for (const auto& arg : row.args) args.push_back(arg.value_or("<omitted>"));
    const time_value clock =
        row.clock.empty() ? now : time_value_of_utc(call_table::seconds_of_clock(row.clock));
    const Call call(args, clock);
    EXPECT_EQ(call.text(), row.answer) << "VESKIN(" << row.call << ") at " << row.clock;
    if (row.clock.empty()) {
      EXPECT_EQ(call.clock_reads(), 0) << "VESKIN(" << row.call << ")";
    }
  }
}

// The day number's text is counted before it is written: each change of
// digit count, on both sides of zero.
TEST(DecimalText, CountedLengthAtEveryDigitCount) {
  const std::int32_t cases[] = {0,       9,        10,        99,         100,       9999,
                                10000,   24855,    99999,     100000,     999999999, 1000000000,
                                INT_MAX, -1,       -9,        -10,        -99999,    -100000,
                                -999999, -1000000, -1000000000, INT_MIN};
  for (const std::int32_t value : cases) {
    const std::string expected = std::to_string(value);
    const std::uint32_t length = decimal_length(value);
    std::string out(length + 1, '#');
    write_decimal_exact(out.data(), value, length);
    EXPECT_EQ(out, expected + "#") << value;  // exactly `length` bytes written
  }
}

}  // namespace
}  // namespace tolmiran
