// Reads calls of VESKIN from a file, one a line, arguments separated by
// "|" ("<omitted>" for a left-out argument, "<none>" for a call without
// any), and prints each answer on a line. On Windows it loads TOLMIRAN.DLL
// and resolves VESKIN both by name and as ordinal 1.
#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif
#define INCL_RXFUNC
#include <rexxsaa.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using Function = APIRET(APIENTRY*)(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING);

#if defined(_WIN32)
Function load_veskin() {
  HMODULE module = LoadLibraryA("TOLMIRAN.DLL");
  if (module == nullptr) {
    std::fprintf(stderr, "TOLMIRAN.DLL not loaded\n");
    return nullptr;
  }
  const FARPROC by_name = GetProcAddress(module, "VESKIN");
  const FARPROC by_ordinal = GetProcAddress(module, MAKEINTRESOURCEA(1));
  if (by_name == nullptr || by_name != by_ordinal) {
    std::fprintf(stderr, "VESKIN by name and ordinal 1 differ\n");
    return nullptr;
  }
  std::fprintf(stderr, "resolved VESKIN by name and as ordinal 1\n");
  return reinterpret_cast<Function>(reinterpret_cast<void*>(by_name));
}
#else
extern "C" APIRET APIENTRY VESKIN(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING);
Function load_veskin() { return VESKIN; }
#endif

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: call_cases FILE\n");
    return 2;
  }
  const Function veskin = load_veskin();
  if (veskin == nullptr) return 1;
  std::ifstream cases(argv[1]);
  std::string line;
  while (std::getline(cases, line)) {
    std::vector<std::string> args;
    if (line != "<none>") {
      std::size_t start = 0;
      for (;;) {
        const std::size_t bar = line.find('|', start);
        args.push_back(line.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
      }
    }
    std::vector<RXSTRING> strings(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
      const bool omitted = args[i] == "<omitted>";
      strings[i].strptr = omitted ? nullptr : args[i].data();
      strings[i].strlength = omitted ? 0 : static_cast<ULONG>(args[i].size());
    }
    char buffer[256];
    RXSTRING result;
    result.strptr = buffer;
    result.strlength = sizeof buffer;
    const APIRET rc = veskin("VESKIN", static_cast<ULONG>(strings.size()),
                             strings.empty() ? nullptr : strings.data(), nullptr, &result);
    std::printf("%s => [%.*s] rc %lu\n", line.c_str(), static_cast<int>(result.strlength),
                result.strptr, static_cast<unsigned long>(rc));
  }
  return 0;
}
