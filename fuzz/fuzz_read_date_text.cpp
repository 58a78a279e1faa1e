// The date text reader on arbitrary bytes and an arbitrary clock.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "date_text/read_date_text.h"

namespace {

// The clock answers the time value the input gives.
tolmiran::time_value clock_value = 0;
tolmiran::time_value input_clock() { return clock_value; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  std::memcpy(&clock_value, data, sizeof clock_value);
  // An exact-size copy, so that any read past the text is caught.
  std::vector<char> text(data + 4, data + size);
  const std::vector<char> before = text;
  const tolmiran::time_value t = tolmiran::read_date_text(text.data(), text.size(), input_clock);
  if (text != before) std::abort();
  // A date's midnight is a time value of the supported range or -1.
  if (t < -1 && (text.empty() || text[0] != '-')) std::abort();
  return 0;
}
