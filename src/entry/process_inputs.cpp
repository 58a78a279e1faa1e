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

// Read once, while the library is loaded (before any call can come): a
// change of locale afterwards is not seen. A load-time initialiser rather
// than a static inside the function: that would need the C++ runtime's
// guard, which the musl build links without.
const LeadByteSet loaded_lead_bytes = lead_bytes_of(platform::read_code_page());

}  // namespace

time_value read_clock() { return time_value_of_utc(platform::utc_seconds_now()); }

const LeadByteSet* process_lead_bytes() { return &loaded_lead_bytes; }

}  // namespace tolmiran
