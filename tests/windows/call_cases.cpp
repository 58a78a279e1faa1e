// Makes each call of the call table (tests/calls.tsv) and prints each answer
// on a line, so that builds for other machines can be compared with this
// one's; with --check it also holds every answer that needs no clock to the
// table's. On Windows it loads TOLMIRAN.DLL and resolves VESKIN both by name
// and as ordinal 1.
#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif
#define INCL_RXFUNC
#include <rexxsaa.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "support/call_table.h"

namespace {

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

// One call; prints "call => [answer] rc N" and returns the answer.
std::string call_and_print(Function veskin, const std::string& what,
                           const std::vector<std::optional<std::string>>& args) {
  std::vector<std::string> texts;
  for (const auto& arg : args) texts.push_back(arg.value_or(""));
  std::vector<RXSTRING> strings(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    strings[i].strptr = args[i] ? texts[i].data() : nullptr;
    strings[i].strlength = args[i] ? static_cast<ULONG>(texts[i].size()) : 0;
  }
  char buffer[256];
  RXSTRING result;
  result.strptr = buffer;
  result.strlength = sizeof buffer;
  const APIRET rc = veskin("VESKIN", static_cast<ULONG>(strings.size()),
                           strings.empty() ? nullptr : strings.data(), nullptr, &result);
  const std::string answer(result.strptr, result.strlength);
  std::printf("%s => [%s] rc %lu\n", what.c_str(), answer.c_str(), static_cast<unsigned long>(rc));
  return answer;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: call_cases [--check] TABLE\n");
    return 2;
  }
  const Function veskin = load_veskin();
  if (veskin == nullptr) return 1;
  // Each row of the table at the true clock. With --check, a row that needs
  // no clock must give the table's answer; the others are printed only.
  int wrong = 0;
  for (const tolmiran::call_table::Row& row : tolmiran::call_table::read(argv[argc - 1])) {
    const std::string answer = call_and_print(veskin, "VESKIN(" + row.call + ")", row.args);
    if (check && row.clock.empty() && answer != row.answer) {
      std::fprintf(stderr, "FAIL VESKIN(%s): [%s], the table says [%s]\n", row.call.c_str(),
                   answer.c_str(), row.answer.c_str());
      ++wrong;
    }
  }
  // What only a host program can pass: left-out arguments at the end, which
  // the interpreters drop.
  call_and_print(veskin, "one left-out argument", {std::nullopt});
  call_and_print(veskin, "a left-out fourth argument", {"12/25/95", "%Y", "ignored", std::nullopt});
  return wrong == 0 ? 0 : 1;
}
