// NOOP answers "0" and does nothing else.
#define INCL_RXFUNC
#include <rexxsaa.h>

extern "C" __attribute__((visibility("default"))) APIRET APIENTRY
NOOP(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING result) {
  result->strptr[0] = '0';
  result->strptr[1] = '\0';
  result->strlength = 1;
  return 0;
}
