// The lead bytes of the process's ANSI code page, as Windows reports them,
// taken once when the DLL is loaded.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstddef>

#include "platform/platform.h"

namespace tolmiran::platform {
namespace {

LeadByteRanges loaded_ranges{};
bool code_page_known = false;

void read_code_page() {
  CPINFO info;
  if (!GetCPInfo(CP_ACP, &info)) return;  // unknown: no lead bytes
  // Windows lists up to six pairs and ends the list with a zero pair.
  static_assert(sizeof info.LeadByte <= sizeof loaded_ranges.pairs);
  for (std::size_t i = 0; i < sizeof info.LeadByte; ++i) loaded_ranges.pairs[i] = info.LeadByte[i];
  code_page_known = true;
}

}  // namespace

const LeadByteRanges* lead_byte_ranges() { return code_page_known ? &loaded_ranges : nullptr; }

}  // namespace tolmiran::platform

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) tolmiran::platform::read_code_page();
  return TRUE;
}
