#include "entry/process_inputs.h"

#include <cstddef>

#include "platform/platform.h"

namespace tolmiran {
namespace {

LeadByteSet lead_bytes_of(const platform::CodePage& page) {
  if (page.charset[0] != '\0') {
    const LeadByteRanges ranges = lead_byte_ranges_for_charset(page.charset);
    return lead_byte_set(&ranges);
  }
  LeadByteRanges ranges{};
  static_assert(sizeof page.lead_byte_pairs <= sizeof ranges.pairs);
  for (std::size_t i = 0; i < sizeof page.lead_byte_pairs; ++i) {
    ranges.pairs[i] = page.lead_byte_pairs[i];
  }
  return lead_byte_set(&ranges);
}

}  // namespace

time_value read_clock() { return time_value_of_utc(platform::utc_seconds_now()); }

const LeadByteSet* process_lead_bytes() {
  // Worked out at the first call, once: the code page was read at load.
  static const LeadByteSet set = lead_bytes_of(platform::loaded_code_page());
  return &set;
}

}  // namespace tolmiran
