// The lead bytes of the process's ANSI code page, as Windows reports them.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstddef>

#include "platform/platform.h"

namespace tolmiran::platform {

CodePage read_code_page() {
  CodePage page{};
  CPINFO info;
  if (!GetCPInfo(CP_ACP, &info)) return page;  // unknown
  // Windows lists up to six pairs and ends the list with a zero pair.
  static_assert(sizeof info.LeadByte <= sizeof page.lead_byte_pairs);
  for (std::size_t i = 0; i < sizeof info.LeadByte; ++i) page.lead_byte_pairs[i] = info.LeadByte[i];
  return page;
}

}  // namespace tolmiran::platform
