// The code page of the process's locale, taken once when the library is
// loaded; a change of locale afterwards is not seen.
#include <langinfo.h>
#include <locale.h>

#include <cstring>

#include "platform/platform.h"

namespace tolmiran::platform {
namespace {

LeadByteSet loaded_set{};

// The lead-byte ranges of the process's locale. A program that never chose
// a locale (the REXX interpreter among them) still runs in the "C" locale;
// its code page is then the one its environment names for characters, which
// is read here without changing the program's own locale.
LeadByteRanges code_page_ranges() {
  const char* locale_name = setlocale(LC_CTYPE, nullptr);
  const bool chosen = locale_name != nullptr && std::strcmp(locale_name, "C") != 0 &&
                      std::strcmp(locale_name, "POSIX") != 0;
  if (chosen) return lead_byte_ranges_for_charset(nl_langinfo(CODESET));
  const locale_t environment = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (environment == static_cast<locale_t>(nullptr)) return {};  // unknown: no lead bytes
  const LeadByteRanges ranges = lead_byte_ranges_for_charset(nl_langinfo_l(CODESET, environment));
  freelocale(environment);
  return ranges;
}

__attribute__((constructor)) void read_code_page_at_load() {
  const LeadByteRanges ranges = code_page_ranges();
  loaded_set = lead_byte_set(&ranges);
}

}  // namespace

const LeadByteSet* lead_bytes() { return &loaded_set; }

}  // namespace tolmiran::platform
