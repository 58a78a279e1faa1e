// The character set of the process's locale.
#include <langinfo.h>
#include <locale.h>

#include <cstddef>
#include <cstring>

#include "platform/platform.h"

namespace tolmiran::platform {
namespace {

// A name too long to keep is no code page's: it stays unknown.
void keep_name(CodePage& page, const char* name) {
  if (name == nullptr) return;
  const std::size_t length = strnlen(name, sizeof page.charset);
  if (length < sizeof page.charset) std::memcpy(page.charset, name, length + 1);
}

}  // namespace

// A program that never chose a locale (the REXX interpreter among them)
// still runs in the "C" locale; its code page is then the one its
// environment names for characters, which is read here without changing
// the program's own locale.
CodePage read_code_page() {
  CodePage page{};
  const char* locale_name = setlocale(LC_CTYPE, nullptr);
  const bool chosen = locale_name != nullptr && std::strcmp(locale_name, "C") != 0 &&
                      std::strcmp(locale_name, "POSIX") != 0;
  if (chosen) {
    keep_name(page, nl_langinfo(CODESET));
    return page;
  }
  const locale_t environment = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (environment == static_cast<locale_t>(nullptr)) return page;  // unknown
  keep_name(page, nl_langinfo_l(CODESET, environment));
  freelocale(environment);
  return page;
}

}  // namespace tolmiran::platform
