// A host program that chooses its locale itself before it loads the module,
// as a program embedding an interpreter may: the module takes its lead bytes
// from that locale, not from the environment's.
// usage: chosen_locale MODULE_PATH LOCALE PATTERN_HEX
// Prints the hexadecimal bytes of VESKIN('12/25/95', PATTERN).
#include <locale.h>

#include <cstdio>
#include <cstring>

#include "load_veskin.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  char pattern[128];
  std::size_t length = 0;
  for (const char* hex = argv[3]; hex[0] != '\0' && hex[1] != '\0'; hex += 2) {
    unsigned byte = 0;
    if (length == sizeof pattern || std::sscanf(hex, "%2x", &byte) != 1) return 2;
    pattern[length++] = static_cast<char>(byte);
  }
  if (setlocale(LC_ALL, argv[2]) == nullptr) {
    std::fprintf(stderr, "locale %s is not available\n", argv[2]);
    return 2;
  }
  RexxFunctionHandler* veskin = load_veskin(argv[1]);
  if (veskin == nullptr) return 2;

  char date[] = "12/25/95";
  RXSTRING args[2] = {{std::strlen(date), date}, {length, pattern}};
  char buffer[RXAUTOBUFLEN];
  RXSTRING result{sizeof buffer, buffer};
  veskin("VESKIN", 2, args, "SESSION", &result);
  for (unsigned long i = 0; i < result.strlength; ++i) {
    std::printf("%02X", static_cast<unsigned char>(buffer[i]));
  }
  std::printf("\n");
  return 0;
}
