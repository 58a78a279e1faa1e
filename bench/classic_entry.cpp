/*
 * Wraps the caller's texts and result buffer in RXSTRINGs that point at the same bytes, so one
 * call to VESKIN reads and writes them without a copy.
 */
#include "classic_entry.h"

#define INCL_RXFUNC
#include <rexxsaa.h>

extern "C" APIRET APIENTRY VESKIN(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING);

std::size_t call_classic_veskin(std::size_t argc, const CountedText* argv, char* result,
                                std::size_t* result_length) {
  RXSTRING strings[2] = {};
  const ULONG count = argc < 2 ? static_cast<ULONG>(argc) : 2;
  for (ULONG i = 0; i < count; ++i) {
    strings[i].strlength = static_cast<ULONG>(argv[i].length);
    strings[i].strptr = const_cast<char*>(argv[i].text);
  }
  // strlength carries the buffer's capacity in and the answer's length out.
  RXSTRING answer{static_cast<ULONG>(*result_length), result};
  const APIRET rc = VESKIN("VESKIN", count, strings, nullptr, &answer);
  *result_length = answer.strlength;
  return rc;
}
