// The answer to a call built from arbitrary bytes: the clock, the argument
// count and each argument (omitted, empty or any text) come from the input.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "entry/answer.h"

namespace {

constexpr unsigned char guard = 0xA5;
constexpr tolmiran::LeadByteRanges shift_jis_ranges{{0x81, 0x9F, 0xE0, 0xFC}};
const tolmiran::LeadByteSet shift_jis = tolmiran::lead_byte_set(&shift_jis_ranges);

// The clock answers the time value the input gives.
tolmiran::time_value clock_value = 0;
tolmiran::time_value input_clock() { return clock_value; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  std::memcpy(&clock_value, data, sizeof clock_value);
  const unsigned argc = data[4] % 6;
  const bool double_byte = (data[4] & 0x80) != 0;
  data += 5;
  size -= 5;

  // Arguments are separated by 0xFF; a lone 0xFE stands for an omitted one.
  std::vector<std::vector<char>> texts(argc);
  std::vector<RXSTRING> argv(argc);
  for (unsigned i = 0; i < argc; ++i) {
    std::size_t n = 0;
    while (n < size && data[n] != 0xFF) ++n;
    texts[i].assign(data, data + n);
    texts[i].push_back('\0');  // the interpreter's strings carry a zero byte
    const bool omitted = n == 1 && data[0] == 0xFE;
    argv[i].strptr = omitted ? nullptr : texts[i].data();
    argv[i].strlength = omitted ? 0 : n;
    data += n < size ? n + 1 : n;
    size -= n < size ? n + 1 : n;
  }

  unsigned char buffer[tolmiran::result_capacity + 32];
  std::memset(buffer, guard, sizeof buffer);
  RXSTRING result{tolmiran::result_capacity, reinterpret_cast<char*>(buffer)};
  tolmiran::answer_call(argc, argc == 0 ? nullptr : argv.data(), result, input_clock,
                        double_byte ? &shift_jis : nullptr);

  if (result.strlength > 255) std::abort();
  if (buffer[result.strlength] != '\0') std::abort();
  for (std::size_t i = tolmiran::result_capacity; i < sizeof buffer; ++i) {
    if (buffer[i] != guard) std::abort();
  }
  return 0;
}
