// The clock's direct mapping from universal time against the wall-clock
// reading converted back, for every second from a day before 1970 to a day
// after the last time value, split over all cores.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "localtime/localtime.h"
#include "support/clock_reading.h"

int main() {
  using namespace tolmiran;
  static constexpr std::int64_t first = -86400;
  static constexpr std::int64_t last = std::int64_t{INT32_MAX} + 86400;
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::atomic<std::int64_t> differences{0};
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([w, workers, &differences] {
      const std::int64_t span = (last - first + 1 + workers - 1) / workers;
      const std::int64_t from = first + span * w;
      const std::int64_t to = std::min(last, from + span - 1);
      for (std::int64_t utc = from; utc <= to; ++utc) {
        const time_value direct = time_value_of_utc(utc);
        const time_value read_back = seconds_from_clock_reading(clock_reading_from_utc(utc));
        if (direct != read_back && ++differences <= 10) {
          std::printf("%lld: direct %d, through the reading %d\n", static_cast<long long>(utc),
                      direct, read_back);
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  std::printf("%lld seconds compared: %lld differences\n",
              static_cast<long long>(last - first + 1), static_cast<long long>(differences.load()));
  return differences == 0 ? 0 : 1;
}
