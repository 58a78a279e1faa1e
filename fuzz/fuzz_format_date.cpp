// The formatter on a valid record, any pattern and any capacity up to 300.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "format/format_date.h"

namespace {

constexpr unsigned char guard = 0x5A;
constexpr tolmiran::LeadByteRanges shift_jis_ranges{{0x81, 0x9F, 0xE0, 0xFC}};
const tolmiran::LeadByteSet shift_jis = tolmiran::lead_byte_set(&shift_jis_ranges);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  std::int32_t t;
  std::memcpy(&t, data, sizeof t);
  // The mask leaves bit 6 for double_byte: bytes 255 and 0x6C give 255 + 44 = 299 with the flag
  // set.
  const std::uint32_t capacity = data[4] + (data[5] & 0x3F) % 45;  // 0..299
  const bool double_byte = (data[5] & 0x40) != 0;
  tolmiran::tm record{};
  if (!tolmiran::local_from_seconds(t, record)) return 0;
  std::vector<char> pattern(data + 6, data + size);

  // The 16 guard bytes past capacity reveal an overrun, and keep the buffer non-empty when
  // capacity is 0.
  std::vector<unsigned char> buffer(capacity + 16, guard);
  const std::uint32_t n = tolmiran::format_date(reinterpret_cast<char*>(buffer.data()), capacity,
                                                pattern.data(), pattern.size(), record,
                                                double_byte ? &shift_jis : nullptr);
  for (std::size_t i = capacity; i < buffer.size(); ++i) {
    if (buffer[i] != guard) std::abort();
  }
  // A nonzero length must leave room for its zero byte, so n equal to capacity aborts; 0 passes,
  // as when the expansion does not fit.
  if (n != 0 && (n >= capacity || buffer[n] != '\0')) std::abort();
  return 0;
}
