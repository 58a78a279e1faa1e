// Each operation beside the C library doing the same work under the POSIX
// rule that describes the same local time.
#define INCL_RXFUNC
#include <rexxsaa.h>
#include <stdlib.h>
#include <time.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "date_text/read_date_text.h"
#include "support/call_table.h"
#include "format/format_date.h"
#include "localtime/localtime.h"

extern "C" APIRET APIENTRY VESKIN(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING);

namespace {

// 4096 time values spread over 1970..2037, both daylight states included;
// a power of two so that the loops step through them with a mask.
constexpr std::size_t spread = 4096;
std::vector<std::int32_t> spread_of_times() {
  std::vector<std::int32_t> times;
  for (std::size_t k = 0; k < spread; ++k) {
    const std::int64_t n = static_cast<std::int64_t>(k);
    times.push_back(static_cast<std::int32_t>(86400 + n * 523877 + 3607 * (n % 24)));
  }
  return times;
}

const std::vector<std::int32_t>& times() {
  static const std::vector<std::int32_t> values = spread_of_times();
  return values;
}

void use_reference_zone() {
  setenv("TZ", "EST5EDT,M4.1.0/1,M10.5.0/2", 1);
  tzset();
}

void BM_local_from_seconds(benchmark::State& state) {
  const std::vector<std::int32_t>& values = times();
  std::size_t i = 0;
  tolmiran::tm out{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(tolmiran::local_from_seconds(values[i++ % spread], out));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_local_from_seconds);

void BM_localtime_r(benchmark::State& state) {
  use_reference_zone();
  const std::vector<std::int32_t>& values = times();
  std::size_t i = 0;
  struct ::tm out{};
  for (auto _ : state) {
    const time_t t = values[i++ % spread];
    benchmark::DoNotOptimize(localtime_r(&t, &out));
  }
}
BENCHMARK(BM_localtime_r);

std::vector<tolmiran::tm> local_records() {
  std::vector<tolmiran::tm> records;
  for (std::int32_t t : times()) {
    tolmiran::tm r{};
    if (tolmiran::local_from_seconds(t, r)) records.push_back(r);
  }
  return records;
}

// Both conversions rewrite their record in place; a record that has been
// converted once reads as the same moment again, so the records are reused
// rather than copied before every call.
void BM_seconds_from_local(benchmark::State& state) {
  std::vector<tolmiran::tm> records = local_records();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tolmiran::seconds_from_local(records[i++ % spread]));
  }
}
BENCHMARK(BM_seconds_from_local);

void BM_mktime(benchmark::State& state) {
  use_reference_zone();
  std::vector<struct ::tm> records;
  for (const tolmiran::tm& r : local_records()) {
    struct ::tm c{};
    c.tm_sec = r.tm_sec;
    c.tm_min = r.tm_min;
    c.tm_hour = r.tm_hour;
    c.tm_mday = r.tm_mday;
    c.tm_mon = r.tm_mon;
    c.tm_year = r.tm_year;
    c.tm_isdst = -1;
    records.push_back(c);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    struct ::tm& c = records[i++ % spread];
    c.tm_isdst = -1;  // as first given: the rule decides
    benchmark::DoNotOptimize(mktime(&c));
  }
}
BENCHMARK(BM_mktime);

constexpr tolmiran::time_value today = 1797433200;
tolmiran::time_value fixed_today() { return today; }

void BM_read_date_text(benchmark::State& state, const char* text) {
  const std::size_t length = std::strlen(text);
  for (auto _ : state) benchmark::DoNotOptimize(tolmiran::read_date_text(text, length, fixed_today));
}
BENCHMARK_CAPTURE(BM_read_date_text, mdy, "12/25/95");
BENCHMARK_CAPTURE(BM_read_date_text, ymd, "1995/12/25");

// The C library reading a date text to its time value, the rule deciding
// the daylight state; `c` is left holding the local time.
time_t libc_read_date(const char* text, const char* format, struct ::tm& c) {
  c = {};
  c.tm_isdst = -1;
  strptime(text, format, &c);
  return mktime(&c);
}

// Also the C library's side of VESKIN('12/25/95').
void BM_strptime_mktime(benchmark::State& state, const char* text, const char* format) {
  use_reference_zone();
  struct ::tm c{};
  for (auto _ : state) benchmark::DoNotOptimize(libc_read_date(text, format, c));
}
BENCHMARK_CAPTURE(BM_strptime_mktime, mdy, "12/25/95", "%m/%d/%y");
BENCHMARK_CAPTURE(BM_strptime_mktime, ymd, "1995/12/25", "%Y/%m/%d");

void BM_format_date(benchmark::State& state, const char* pattern) {
  const std::vector<tolmiran::tm> records = local_records();
  const std::size_t length = std::strlen(pattern);
  char buffer[256];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tolmiran::format_date(buffer, sizeof buffer, pattern, length,
                                                   records[i++ % spread], nullptr));
  }
}
BENCHMARK_CAPTURE(BM_format_date, long_date, "%A, %B %d, %Y");
BENCHMARK_CAPTURE(BM_format_date, date_time_zone, "%x %X %Z");

void BM_strftime(benchmark::State& state, const char* pattern) {
  use_reference_zone();
  std::vector<struct ::tm> records;
  for (std::int32_t t : times()) {
    const time_t when = t;
    struct ::tm c{};
    localtime_r(&when, &c);
    records.push_back(c);
  }
  char buffer[256];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(strftime(buffer, sizeof buffer, pattern, &records[i++ % spread]));
  }
}
BENCHMARK_CAPTURE(BM_strftime, long_date, "%A, %B %d, %Y");
BENCHMARK_CAPTURE(BM_strftime, date_time_zone, "%x %X %Z");

void BM_VESKIN(benchmark::State& state, std::vector<const char*> args) {
  std::vector<RXSTRING> argv;
  for (const char* a : args) argv.push_back(RXSTRING{std::strlen(a), const_cast<char*>(a)});
  char buffer[256];
  for (auto _ : state) {
    RXSTRING result{sizeof buffer, buffer};
    benchmark::DoNotOptimize(
        VESKIN("VESKIN", argv.size(), argv.empty() ? nullptr : argv.data(), nullptr, &result));
  }
}
BENCHMARK_CAPTURE(BM_VESKIN, no_argument, std::vector<const char*>{});
BENCHMARK_CAPTURE(BM_VESKIN, date_text, std::vector<const char*>{"12/25/95"});
BENCHMARK_CAPTURE(BM_VESKIN, formatted, std::vector<const char*>{"12/25/95", "%d %B %Y"});

// The C library doing what the other call forms do, under the same rule:
// today's local time; a date text read to its time value and written as text
// again.
void BM_libc_call_no_argument(benchmark::State& state) {
  use_reference_zone();
  for (auto _ : state) {
    struct ::tm c{};
    const time_t now = time(nullptr);
    benchmark::DoNotOptimize(localtime_r(&now, &c));
  }
}
BENCHMARK(BM_libc_call_no_argument);

std::size_t libc_formatted(char (&buffer)[256]) {
  struct ::tm c{};
  const time_t t = libc_read_date("12/25/95", "%m/%d/%y", c);
  localtime_r(&t, &c);
  return strftime(buffer, sizeof buffer, "%d %B %Y", &c);
}

void BM_libc_call_formatted(benchmark::State& state) {
  use_reference_zone();
  char buffer[256];
  for (auto _ : state) benchmark::DoNotOptimize(libc_formatted(buffer));
}
BENCHMARK(BM_libc_call_formatted);

// The answers of what is timed, ours and the C library's: a benchmark of a
// wrong answer measures nothing.
bool answers_are_right() {
  bool right = true;
  const auto expect = [&right](bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "wrong answer: %s\n", what);
    right = right && ok;
  };
  use_reference_zone();
  for (const char* text : {"12/25/95", "1995/12/25"}) {
    expect(tolmiran::read_date_text(text, std::strlen(text), fixed_today) == 819867600, text);
  }
  const char* formats[][2] = {{"12/25/95", "%m/%d/%y"}, {"1995/12/25", "%Y/%m/%d"}};
  for (const auto& [text, format] : formats) {
    struct ::tm c{};
    expect(libc_read_date(text, format, c) == 819867600, format);
  }
  for (std::int32_t t : times()) {
    tolmiran::tm ours{};
    struct ::tm theirs{};
    const time_t when = t;
    localtime_r(&when, &theirs);
    if (!tolmiran::local_from_seconds(t, ours)) continue;
    char a[256], b[256];
    const std::uint32_t n = tolmiran::format_date(a, sizeof a, "%A, %B %d, %Y", 13, ours, nullptr);
    const std::size_t m = strftime(b, sizeof b, "%A, %B %d, %Y", &theirs);
    tolmiran::tm copy = ours;
    expect(n == m && std::memcmp(a, b, n) == 0 && ours.tm_hour == theirs.tm_hour &&
               tolmiran::seconds_from_local(copy) == t,
           "a conversion of the spread of times");
    if (!right) break;
  }
  // The timed calls that need no clock answer as the call table says.
  const std::vector<tolmiran::call_table::Row> table =
      tolmiran::call_table::read(TOLMIRAN_CALL_TABLE);
  for (const std::string timed : {"'12/25/95'", "'12/25/95', '%d %B %Y'"}) {
    const auto row = std::find_if(table.begin(), table.end(), [&](const auto& r) {
      return r.clock.empty() && r.call == timed;
    });
    expect(row != table.end(), "a timed call in the call table");
    if (row == table.end()) continue;
    std::vector<RXSTRING> argv;
    for (const auto& a : row->args) argv.push_back(RXSTRING{a->size(), const_cast<char*>(a->data())});
    char buffer[256];
    RXSTRING result{sizeof buffer, buffer};
    VESKIN("VESKIN", argv.size(), argv.data(), nullptr, &result);
    expect(std::string(buffer, result.strlength) == row->answer, row->call.c_str());
  }
  char buffer[256];
  const std::size_t n = libc_formatted(buffer);
  expect(std::string(buffer, n) == "25 December 1995", "strptime+mktime+localtime_r+strftime");
  RXSTRING result{sizeof buffer, buffer};
  VESKIN("VESKIN", 0, nullptr, nullptr, &result);
  const long day = std::strtol(buffer, nullptr, 10);
  const long clock_day = static_cast<long>(time(nullptr) / 86400);
  expect(day == clock_day || day + 1 == clock_day, "VESKIN()");  // the day may turn between
  return right;
}

}  // namespace

int main(int argc, char** argv) {
  if (!answers_are_right()) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
