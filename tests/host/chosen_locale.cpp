// A host program that chooses its locale itself before it loads the module,
// as a program embedding an interpreter may: the module takes its lead bytes
// from that locale, not from the environment's.
// usage: chosen_locale MODULE_PATH LOCALE
// Prints the hexadecimal bytes of VESKIN('12/25/95', '\x83%d\x83\x40%Y').
#define INCL_RXFUNC
#include <dlfcn.h>
#include <locale.h>
#include <rexxsaa.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  if (setlocale(LC_ALL, argv[2]) == nullptr) {
    std::fprintf(stderr, "locale %s is not available\n", argv[2]);
    return 2;
  }
  void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  auto* veskin = reinterpret_cast<RexxFunctionHandler*>(dlsym(module, "VESKIN"));
  if (veskin == nullptr) return 2;

  char date[] = "12/25/95";
  char pattern[] = "\x83%d\x83\x40%Y";
  RXSTRING args[2] = {{std::strlen(date), date}, {std::strlen(pattern), pattern}};
  char buffer[RXAUTOBUFLEN];
  RXSTRING result{sizeof buffer, buffer};
  veskin("VESKIN", 2, args, "SESSION", &result);
  for (unsigned long i = 0; i < result.strlength; ++i) {
    std::printf("%02X", static_cast<unsigned char>(buffer[i]));
  }
  std::printf("\n");
  dlclose(module);
  return 0;
}
