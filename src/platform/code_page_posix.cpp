// The code page of the process's locale, taken once when the library is
// loaded; a change of locale afterwards is not seen.
#include <langinfo.h>

#include "platform/platform.h"

namespace tolmiran::platform {
namespace {

LeadByteRanges loaded_ranges{};

__attribute__((constructor)) void read_code_page_at_load() {
  loaded_ranges = lead_byte_ranges_for_charset(nl_langinfo(CODESET));
}

}  // namespace

const LeadByteRanges* lead_byte_ranges() { return &loaded_ranges; }

}  // namespace tolmiran::platform
