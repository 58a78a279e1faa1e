// The lead bytes of the process's ANSI code page, as Windows reports them,
// taken once when the DLL is loaded.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstddef>

#include "platform/platform.h"

namespace tolmiran::platform {
namespace {

CodePage loaded{};

void read_code_page() {
  CPINFO info;
  if (!GetCPInfo(CP_ACP, &info)) return;  // unknown
  // Windows lists up to six pairs and ends the list with a zero pair.
  static_assert(sizeof info.LeadByte <= sizeof loaded.lead_byte_pairs);
  for (std::size_t i = 0; i < sizeof info.LeadByte; ++i) loaded.lead_byte_pairs[i] = info.LeadByte[i];
}

}  // namespace

const CodePage& loaded_code_page() { return loaded; }

}  // namespace tolmiran::platform

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) tolmiran::platform::read_code_page();
  return TRUE;
}
