// The character set of the process's locale, taken once when the library
// is loaded; a change of locale afterwards is not seen.
#include <langinfo.h>
#include <locale.h>

#include <cstddef>
#include <cstring>

#include "platform/platform.h"

namespace tolmiran::platform {
namespace {

CodePage loaded{};

// A name too long to keep is no code page's: it stays unknown.
void keep_name(const char* name) {
  if (name == nullptr) return;
  const std::size_t length = strnlen(name, sizeof loaded.charset);
  if (length < sizeof loaded.charset) std::memcpy(loaded.charset, name, length + 1);
}

// A program that never chose a locale (the REXX interpreter among them)
// still runs in the "C" locale; its code page is then the one its
// environment names for characters, which is read here without changing
// the program's own locale.
__attribute__((constructor)) void read_code_page_at_load() {
  const char* locale_name = setlocale(LC_CTYPE, nullptr);
  const bool chosen = locale_name != nullptr && std::strcmp(locale_name, "C") != 0 &&
                      std::strcmp(locale_name, "POSIX") != 0;
  if (chosen) {
    keep_name(nl_langinfo(CODESET));
    return;
  }
  const locale_t environment = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (environment == static_cast<locale_t>(nullptr)) return;  // unknown
  keep_name(nl_langinfo_l(CODESET, environment));
  freelocale(environment);
}

}  // namespace

const CodePage& loaded_code_page() { return loaded; }

}  // namespace tolmiran::platform
