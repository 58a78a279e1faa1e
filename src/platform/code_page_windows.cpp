// The lead bytes of the process's ANSI code page, as Windows reports them,
// taken once when the DLL is loaded.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstddef>

#include "platform/platform.h"

namespace tolmiran::platform {
namespace {

LeadByteSet loaded_set{};

void read_code_page() {
  CPINFO info;
  if (!GetCPInfo(CP_ACP, &info)) return;  // unknown: no lead bytes
  // Windows lists up to six pairs and ends the list with a zero pair.
  LeadByteRanges ranges{};
  static_assert(sizeof info.LeadByte <= sizeof ranges.pairs);
  for (std::size_t i = 0; i < sizeof info.LeadByte; ++i) ranges.pairs[i] = info.LeadByte[i];
  loaded_set = lead_byte_set(&ranges);
}

}  // namespace

const LeadByteSet* lead_bytes() { return &loaded_set; }

}  // namespace tolmiran::platform

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) tolmiran::platform::read_code_page();
  return TRUE;
}
