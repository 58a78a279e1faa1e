// Makes each call of the call table (tests/calls.tsv) and prints each answer
// on a line, so that builds for other machines can be compared with this
// one's. With --check it also holds every answer to the table's where the
// row needs no clock, and otherwise to the answer the core gives at the
// host's own clock, read before and after the call; such a row then prints
// that it agreed, so that runs at different moments print alike. On
// Windows it loads TOLMIRAN.DLL and resolves VESKIN both by name and as
// ordinal 1.
// With --package first, each call goes instead through the routine that
// the module's package table names VESKIN, as ooRexx calls it after
// `::requires 'TOLMIRAN' LIBRARY`, with ooRexx's own string records; the
// table is read from the exported RexxGetPackage as ooRexx reads it.
// With --check, each row with a clock also holds the table's answer to the
// core's with the clock at the row's instant, so that a wrong answer in the
// table fails here too.
// With --core BEFORE AFTER FILE it calls nothing: each line of FILE is a
// call's arguments as REXX writes them and the answer an interpreter gave
// at the true clock between those two UTC seconds, which must be the core's
// answer at one of them; then the row's clock and the table's answer, held
// to the core's at that clock. The fields are separated by tabs.
#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif
#define INCL_RXFUNC
#include <rexxsaa.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "entry/answer.h"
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

// ooRexx's package table, as its header (oorexxapi.h) lays it out.
#if defined(_WIN32)
#define OOREXX_ENTRY __stdcall
#else
#define OOREXX_ENTRY
#endif
using ClassicRoutine = std::size_t(OOREXX_ENTRY*)(const char*, std::size_t,
                                                  const tolmiran::OoRexxArgument*, const char*,
                                                  tolmiran::OoRexxResult*);
struct RoutineEntry {
  int style;
  int reserved1;
  const char* name;
  void* entry_point;
  int reserved2;
  int reserved3;
};
struct PackageEntry {
  int size;
  int api_version;
  int required_version;
  const char* package_name;
  const char* package_version;
  void* loader;
  void* unloader;
  RoutineEntry* routines;
  void* methods;
};
using PackageLoader = PackageEntry*(OOREXX_ENTRY*)();

#if defined(_WIN32)
PackageLoader find_package_loader() {
  const HMODULE module = LoadLibraryA("TOLMIRAN.DLL");
  if (module == nullptr) return nullptr;
  return reinterpret_cast<PackageLoader>(
      reinterpret_cast<void*>(GetProcAddress(module, "RexxGetPackage")));
}
#else
extern "C" PackageEntry* RexxGetPackage();
PackageLoader find_package_loader() { return RexxGetPackage; }
#endif

// VESKIN's routine from the package table, after checking the table as
// ooRexx 4 and 5 read it: the table's size and interface number, no loader
// or unloader, and VESKIN the one routine, of the classic style (2).
ClassicRoutine load_package_veskin() {
  const PackageLoader loader = find_package_loader();
  const PackageEntry* package = loader == nullptr ? nullptr : loader();
  if (package == nullptr || package->size != static_cast<int>(sizeof(PackageEntry)) ||
      package->api_version != 20081030 || package->required_version > 0x00040000 ||
      std::strcmp(package->package_name, "TOLMIRAN") != 0 || package->loader != nullptr ||
      package->unloader != nullptr || package->methods != nullptr ||
      package->routines == nullptr || package->routines[0].style != 2 ||
      std::strcmp(package->routines[0].name, "VESKIN") != 0 ||
      package->routines[0].entry_point == nullptr || package->routines[1].style != 0) {
    std::fprintf(stderr, "no package table naming VESKIN alone, of the classic style\n");
    return nullptr;
  }
  std::fprintf(stderr, "resolved VESKIN through RexxGetPackage's table\n");
  return reinterpret_cast<ClassicRoutine>(package->routines[0].entry_point);
}

// Set with --package: calls go through the package table's routine.
ClassicRoutine package_veskin = nullptr;

struct Answer {
  std::string text;
  unsigned long rc;
};

// A call's arguments as an interpreter passes them: a left-out one has no
// string at all.
struct Arguments {
  std::vector<std::string> texts;
  std::vector<RXSTRING> strings;

  explicit Arguments(const std::vector<std::optional<std::string>>& args)
      : strings(args.size()) {
    for (const auto& arg : args) texts.push_back(arg.value_or(""));
    for (std::size_t i = 0; i < args.size(); ++i) {
      strings[i].strptr = args[i] ? texts[i].data() : nullptr;
      strings[i].strlength = args[i] ? static_cast<ULONG>(texts[i].size()) : 0;
    }
  }
  ULONG count() const { return static_cast<ULONG>(strings.size()); }
  RXSTRING* data() { return strings.empty() ? nullptr : strings.data(); }
};

// The result buffer an interpreter offers.
struct Result {
  char buffer[256];
  RXSTRING rx;

  Result() {
    rx.strptr = buffer;
    rx.strlength = sizeof buffer;
  }
  Result(const Result&) = delete;
  std::string text() const { return std::string(rx.strptr, rx.strlength); }
};

// A call as ooRexx makes it to a classic routine of a package: its own
// records, a size_t count, a 256-byte result.
Answer call_package(const std::vector<std::optional<std::string>>& args) {
  std::vector<std::string> texts;
  for (const auto& arg : args) texts.push_back(arg.value_or(""));
  std::vector<tolmiran::OoRexxArgument> strings(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    strings[i] = {args[i] ? texts[i].size() : 0, args[i] ? texts[i].data() : nullptr};
  }
  char buffer[256];
  tolmiran::OoRexxResult result{sizeof buffer, buffer};
  const std::size_t rc = package_veskin("VESKIN", strings.size(),
                                        strings.empty() ? nullptr : strings.data(), "SESSION",
                                        &result);
  return {std::string(result.strptr, result.strlength), static_cast<unsigned long>(rc)};
}

Answer call(Function veskin, const std::vector<std::optional<std::string>>& args) {
  if (package_veskin != nullptr) return call_package(args);
  Arguments arguments(args);
  Result result;
  const APIRET rc = veskin("VESKIN", arguments.count(), arguments.data(), nullptr, &result.rx);
  return {result.text(), static_cast<unsigned long>(rc)};
}

tolmiran::time_value core_clock_value;
tolmiran::time_value core_clock() { return core_clock_value; }

// The core's answer with the clock at `utc_seconds`.
std::string core_answer(const std::vector<std::optional<std::string>>& args,
                        std::int64_t utc_seconds) {
  Arguments arguments(args);
  Result result;
  core_clock_value = tolmiran::time_value_of_utc(utc_seconds);
  tolmiran::answer_call(arguments.count(), arguments.data(), result.rx, core_clock, nullptr);
  return result.text();
}

// Whether the core answers `answer` with the clock at some second from
// `before` to `after`.
bool core_gives(const std::vector<std::optional<std::string>>& args, const std::string& answer,
                std::int64_t before, std::int64_t after) {
  for (std::int64_t t = before; t <= after; ++t) {
    if (core_answer(args, t) == answer) return true;
  }
  return false;
}

void print(const std::string& what, const std::string& answer, unsigned long rc) {
  std::printf("%s => [%s] rc %lu\n", what.c_str(), answer.c_str(), rc);
}

// Makes a call whose answer reads the clock and holds it to the core's
// answer at some second of the host's clock read before and after the call;
// prints that it agreed, so that runs at different moments print alike.
// Answers whether it did.
bool agrees_with_core(Function veskin, const std::string& what,
                      const std::vector<std::optional<std::string>>& args) {
  const std::int64_t before = std::time(nullptr);
  const Answer answer = call(veskin, args);
  const std::int64_t after = std::time(nullptr);
  const bool agreed = core_gives(args, answer.text, before, after);
  print(what, "the core's answer at the host's clock", answer.rc);
  if (!agreed) {
    std::fprintf(stderr, "FAIL %s: [%s], the core says [%s] at the host's clock\n", what.c_str(),
                 answer.text.c_str(), core_answer(args, after).c_str());
  }
  return agreed;
}

// Whether the core gives the table's answer with the clock at the row's
// own instant ("YYYY-MM-DD HH:MM:SS" UTC).
bool table_agrees(const std::string& what, const std::vector<std::optional<std::string>>& args,
                  const std::string& clock, const std::string& answer) {
  const std::string core = core_answer(args, tolmiran::call_table::seconds_of_clock(clock));
  if (core == answer) return true;
  std::fprintf(stderr, "FAIL %s: the table says [%s], the core at %s UTC [%s]\n", what.c_str(),
               answer.c_str(), clock.c_str(), core.c_str());
  return false;
}

// --core: answers given at the true clock, held to the core's.
int hold_to_core(std::int64_t before, std::int64_t after, const char* path) {
  std::ifstream file(path);
  std::string line;
  int held = 0, wrong = 0;
  while (std::getline(file, line)) {
    const std::vector<std::string> fields = tolmiran::call_table::split_at_tabs(line);
    if (fields.size() != 4) {
      std::fprintf(stderr, "FAIL: not four fields: %s\n", line.c_str());
      ++wrong;
      continue;
    }
    const std::string what = "VESKIN(" + fields[0] + ")", &answer = fields[1];
    const auto args = tolmiran::call_table::parse_arguments(fields[0]);
    ++held;
    if (!core_gives(args, answer, before, after)) {
      std::fprintf(stderr, "FAIL %s: [%s], the core says [%s] at the host's clock\n",
                   what.c_str(), answer.c_str(), core_answer(args, after).c_str());
      ++wrong;
    }
    wrong += !table_agrees(what, args, fields[2], fields[3]);
  }
  if (held == 0) std::fprintf(stderr, "FAIL: no answer in %s\n", path);
  return held > 0 && wrong == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool through_package = argc >= 2 && std::strcmp(argv[1], "--package") == 0;
  if (through_package) {
    package_veskin = load_package_veskin();
    if (package_veskin == nullptr) return 1;
    --argc;
    ++argv;
  }
  if (argc == 5 && std::strcmp(argv[1], "--core") == 0) {
    return hold_to_core(std::atoll(argv[2]), std::atoll(argv[3]), argv[4]);
  }
  const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (argc != 2 && !check) {
    std::fprintf(stderr,
                 "usage: call_cases [--package] [--check] TABLE | --core BEFORE AFTER FILE\n");
    return 2;
  }
  const Function veskin = load_veskin();
  if (veskin == nullptr) return 1;
  // Each row of the table at the true clock.
  int wrong = 0;
  for (const tolmiran::call_table::Row& row : tolmiran::call_table::read(argv[argc - 1])) {
    const std::string what = "VESKIN(" + row.call + ")";
    if (check && !row.clock.empty()) {
      wrong += !table_agrees(what, row.args, row.clock, row.answer);
      wrong += !agrees_with_core(veskin, what, row.args);
      continue;
    }
    const Answer answer = call(veskin, row.args);
    print(what, answer.text, answer.rc);
    if (check && answer.text != row.answer) {
      std::fprintf(stderr, "FAIL %s: [%s], the table says [%s]\n", what.c_str(),
                   answer.text.c_str(), row.answer.c_str());
      ++wrong;
    }
  }
  // What only a host program can pass: left-out arguments at the end, which
  // the interpreters drop.
  const std::vector<std::optional<std::string>> one_left_out{std::nullopt};
  if (check) {
    wrong += !agrees_with_core(veskin, "one left-out argument", one_left_out);
  } else {
    const Answer answer = call(veskin, one_left_out);
    print("one left-out argument", answer.text, answer.rc);
  }
  // A result whose buffer pointer is null: nothing is written, and the call
  // still answers 0.
  unsigned long long rc;  // an APIRET, or ooRexx's size_t
  bool untouched;
  if (package_veskin != nullptr) {
    tolmiran::OoRexxResult no_buffer{7, nullptr};
    rc = package_veskin("VESKIN", 0, nullptr, "SESSION", &no_buffer);
    untouched = no_buffer.strlength == 7;
  } else {
    RXSTRING no_buffer{7, nullptr};
    rc = veskin("VESKIN", 0, nullptr, nullptr, &no_buffer);
    untouched = no_buffer.strlength == 7;
  }
  print("a result with no buffer", untouched ? "untouched" : "written",
        static_cast<unsigned long>(rc));
  if (check && (!untouched || rc != 0)) {
    std::fprintf(stderr, "FAIL a result with no buffer: %s, rc %llu\n",
                 untouched ? "untouched" : "written", rc);
    ++wrong;
  }

  const std::vector<std::optional<std::string>> fourth_left_out{"12/25/95", "%Y", "ignored",
                                                                std::nullopt};
  const Answer answer = call(veskin, fourth_left_out);
  print("a left-out fourth argument", answer.text, answer.rc);
  if (check && answer.text != "1995") {
    std::fprintf(stderr, "FAIL a left-out fourth argument: [%s], not [1995]\n",
                 answer.text.c_str());
    ++wrong;
  }
  return wrong == 0 ? 0 : 1;
}
