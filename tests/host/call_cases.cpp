// Makes each call of the call table (tests/calls.tsv) and prints each answer
// on a line, so that builds for other machines can be compared with this
// one's. With --check it also holds every answer to the table's where the
// row needs no clock, and otherwise to the answer the core gives at the
// host's own clock, read before and after the call; such a row then prints
// that it agreed, so that runs at different moments print alike. On
// Windows it loads TOLMIRAN.DLL and resolves VESKIN both by name and as
// ordinal 1.
// With --package first, each call goes instead through the routine that
// the module's package table names VESKIN, as ooRexx calls a routine of its
// typed kind after `::requires 'TOLMIRAN' LIBRARY` (support/oorexx_package.h);
// the table is read from the exported RexxGetPackage as ooRexx reads it.
// Both ways print the same lines for the same answers; what checks one
// entry alone (a classic result with no buffer, the typed routine's
// signature) goes to stderr.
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
#include "support/oorexx_package.h"

namespace {

using Function = APIRET(APIENTRY*)(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING);

#if defined(_WIN32)
Function load_veskin() {
  HMODULE module = LoadLibraryA("TOLMIRAN.DLL");
  if (module == nullptr) {
    std::fprintf(stderr, "FAIL: TOLMIRAN.DLL not loaded\n");
    return nullptr;
  }
  const FARPROC by_name = GetProcAddress(module, "VESKIN");
  const FARPROC by_ordinal = GetProcAddress(module, MAKEINTRESOURCEA(1));
  if (by_name == nullptr || by_name != by_ordinal) {
    std::fprintf(stderr, "FAIL: VESKIN by name and ordinal 1 differ\n");
    return nullptr;
  }
  std::fprintf(stderr, "resolved VESKIN by name and as ordinal 1\n");
  return reinterpret_cast<Function>(reinterpret_cast<void*>(by_name));
}
#else
extern "C" APIRET APIENTRY VESKIN(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING);
Function load_veskin() { return VESKIN; }
#endif

using PackageLoader = const tolmiran::oorexx::PackageEntry*(TOLMIRAN_OOREXX_ENTRY*)();
#if defined(_WIN32)
PackageLoader find_package_loader() {
  const HMODULE module = LoadLibraryA("TOLMIRAN.DLL");
  if (module == nullptr) return nullptr;
  return reinterpret_cast<PackageLoader>(
      reinterpret_cast<void*>(GetProcAddress(module, "RexxGetPackage")));
}
#else
extern "C" const tolmiran::oorexx::PackageEntry* RexxGetPackage();
PackageLoader find_package_loader() { return RexxGetPackage; }
#endif

tolmiran::oorexx::TypedRoutine* load_package_veskin() {
  const PackageLoader loader = find_package_loader();
  tolmiran::oorexx::TypedRoutine* routine =
      tolmiran::oorexx_package::veskin_of(loader == nullptr ? nullptr : loader());
  if (routine != nullptr) std::fprintf(stderr, "resolved VESKIN through RexxGetPackage's table\n");
  return routine;
}

// Set with --package: calls go through the package table's routine.
tolmiran::oorexx::TypedRoutine* package_veskin = nullptr;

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

// A call as ooRexx makes it to the typed routine. It has no return code:
// the line says 0, as a classic call's does, when the call answered.
Answer call_package(const std::vector<std::optional<std::string>>& args) {
  const tolmiran::oorexx_package::Outcome outcome =
      tolmiran::oorexx_package::call(package_veskin, args);
  if (!outcome.result) return {"<" + outcome.error + ">", 1};
  return {*outcome.result, 0};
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
    std::fprintf(stderr, "FAIL: %s: [%s], the core says [%s] at the host's clock\n", what.c_str(),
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
  std::fprintf(stderr, "FAIL: %s: the table says [%s], the core at %s UTC [%s]\n", what.c_str(),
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
      std::fprintf(stderr, "FAIL: %s: [%s], the core says [%s] at the host's clock\n",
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
      std::fprintf(stderr, "FAIL: %s: [%s], the table says [%s]\n", what.c_str(),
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
  // More that only a host program can pass, each with its one answer.
  const auto expect = [&](const std::string& what,
                          const std::vector<std::optional<std::string>>& args,
                          const std::string& expected) {
    const Answer answer = call(veskin, args);
    print(what, answer.text, answer.rc);
    if (check && answer.text != expected) {
      std::fprintf(stderr, "FAIL: %s: [%s], not [%s]\n", what.c_str(), answer.text.c_str(),
                   expected.c_str());
      ++wrong;
    }
  };
  expect("a left-out fourth argument", {"12/25/95", "%Y", "ignored", std::nullopt}, "1995");
  // A date text that starts with a zero byte reads as empty, but is given:
  // not today, as an empty one would be.
  const std::string zero_byte(1, '\0');
  expect("a date text of a zero byte", {zero_byte}, "0");
  expect("a date text after a zero byte, formatted", {zero_byte + "12/25/95", "%x"},
         "Error converting date");
  // Each call of the table with two arguments and no clock, again with a
  // third and a fourth: the same answer.
  int compared = 0, differing = 0;
  for (const tolmiran::call_table::Row& row : tolmiran::call_table::read(argv[argc - 1])) {
    if (row.args.size() != 2 || !row.clock.empty()) continue;
    std::vector<std::optional<std::string>> four = row.args;
    four.push_back("x");
    four.push_back("y");
    ++compared;
    const Answer answer = call(veskin, four);
    if (answer.text != call(veskin, row.args).text) {
      std::fprintf(stderr, "FAIL: VESKIN(%s, 'x', 'y'): [%s], with two arguments another\n",
                   row.call.c_str(), answer.text.c_str());
      ++differing;
    }
  }
  print("each two-argument call with a third and fourth argument",
        differing == 0 ? "the two-argument answer" : "another answer", differing == 0 ? 0 : 1);
  if (check && (compared == 0 || differing != 0)) ++wrong;

  // What one entry alone has, on stderr.
  if (package_veskin != nullptr) {
    std::fprintf(stderr, "the typed routine's signature:");
    for (const std::uint16_t* code = package_veskin(nullptr, nullptr); *code != 0; ++code) {
      std::fprintf(stderr, " %u", static_cast<unsigned>(*code));
    }
    std::fprintf(stderr, "\n");
  } else {
    // A result whose buffer pointer is null: nothing is written, and the
    // call still answers 0.
    RXSTRING no_buffer{7, nullptr};
    const APIRET rc = veskin("VESKIN", 0, nullptr, nullptr, &no_buffer);
    const bool untouched = no_buffer.strlength == 7;
    std::fprintf(stderr, "a result with no buffer => [%s] rc %lu\n",
                 untouched ? "untouched" : "written", static_cast<unsigned long>(rc));
    if (check && (!untouched || rc != 0)) {
      std::fprintf(stderr, "FAIL: a result with no buffer\n");
      ++wrong;
    }
  }
  return wrong == 0 ? 0 : 1;
}
