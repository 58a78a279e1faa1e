// Calls the module's VESKIN COUNT times with the given arguments and nothing
// else, so that an instruction counter run over it with VESKIN as the thing
// to count (valgrind --tool=callgrind --toggle-collect=VESKIN) divides into
// the instructions of one call.
// usage: veskin_calls COUNT [ARGUMENT...]
#define INCL_RXFUNC
#include <rexxsaa.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" APIRET APIENTRY VESKIN(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING);

int main(int argc, char** argv) {
  constexpr int most_arguments = 2;
  char* end = nullptr;
  const long count = argc > 1 ? std::strtol(argv[1], &end, 10) : 0;
  if (argc < 2 || *end != '\0' || count <= 0 || argc - 2 > most_arguments) {
    std::fputs("usage: veskin_calls COUNT [ARGUMENT [PATTERN]]\n", stderr);
    return 2;
  }
  RXSTRING arguments[most_arguments];
  const ULONG given = static_cast<ULONG>(argc - 2);
  for (ULONG k = 0; k < given; ++k) arguments[k] = RXSTRING{std::strlen(argv[k + 2]), argv[k + 2]};
  char buffer[256];
  RXSTRING result{};
  for (long k = 0; k < count; ++k) {
    result = RXSTRING{sizeof buffer, buffer};
    if (VESKIN("VESKIN", given, given > 0 ? arguments : nullptr, nullptr, &result) != 0) {
      std::fputs("VESKIN refused the call\n", stderr);
      return 1;
    }
  }
  std::printf("%.*s\n", static_cast<int>(result.strlength), result.strptr);
  return 0;
}
