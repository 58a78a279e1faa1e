// The date text reader on arbitrary bytes and an arbitrary clock.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "date_text/read_date_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  std::int32_t now;
  std::memcpy(&now, data, sizeof now);
  // An exact-size copy, so that any read past the text is caught.
  std::vector<char> text(data + 4, data + size);
  const std::vector<char> before = text;
  const tolmiran::time_value t = tolmiran::read_date_text(text.data(), text.size(), now);
  if (text != before) std::abort();
  // A date's midnight is a time value of the supported range or -1.
  if (t < -1 && (text.empty() || text[0] != '-')) std::abort();
  return 0;
}
