// Eight threads call VESKIN at once with every call of the call table and a
// few only a host can make; each answer must equal the one a single thread
// got. Once through the exported VESKIN, and once through the routine the
// package table names VESKIN, called as ooRexx calls it, which reads each
// answer only after the routine has returned (support/oorexx_package.h).
#define INCL_RXFUNC
#include <rexxsaa.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/call_table.h"
#include "support/oorexx_package.h"

extern "C" APIRET APIENTRY VESKIN(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ queue,
                                  PRXSTRING result);
extern "C" const tolmiran::oorexx::PackageEntry* RexxGetPackage();

namespace {

struct Form {
  std::vector<std::optional<std::string>> args;  // empty: a left-out argument
  bool reads_clock;                              // its answer may change between two calls
};

// Every call of the call table, and what only a host program can pass.
std::vector<Form> all_forms() {
  std::vector<Form> forms;
  for (const tolmiran::call_table::Row& row : tolmiran::call_table::read(TOLMIRAN_CALL_TABLE)) {
    forms.push_back({row.args, !row.clock.empty()});
  }
  forms.push_back({{std::nullopt}, true});
  forms.push_back({{std::nullopt, "%Y-%m-%d %Z"}, true});
  std::string pattern;
  for (int i = 0; i < 32; ++i) pattern += "%x";  // 256 characters: too long
  forms.push_back({{"12/25/95", pattern}, false});
  return forms;
}
const std::vector<Form> forms = all_forms();

std::string call_exported(const Form& form) {
  std::vector<RXSTRING> argv;
  for (const std::optional<std::string>& a : form.args) {
    RXSTRING s;
    s.strptr = a ? const_cast<char*>(a->c_str()) : nullptr;
    s.strlength = a ? a->size() : 0;
    argv.push_back(s);
  }
  char buffer[256];
  RXSTRING result{sizeof buffer, buffer};
  const APIRET rc = VESKIN("VESKIN", argv.size(), argv.empty() ? nullptr : argv.data(), nullptr, &result);
  if (rc != 0) return "<rc " + std::to_string(rc) + ">";
  return std::string(result.strptr, result.strlength);
}

tolmiran::oorexx::TypedRoutine* const package_veskin =
    tolmiran::oorexx_package::veskin_of(RexxGetPackage());

// ooRexx takes its kernel lock back between the routine's return and its
// reading of the answer, and may wait for it there while other threads
// call: the yield stands for that wait.
void wait_for_kernel_lock() { std::this_thread::yield(); }

std::string call_package(const Form& form) {
  const tolmiran::oorexx_package::Outcome outcome =
      tolmiran::oorexx_package::call(package_veskin, form.args, wait_for_kernel_lock);
  return outcome.result ? *outcome.result : "<" + outcome.error + ">";
}

// Fails on any answer of eight threads calling at once that differs from
// a single thread's, but where the clock may have moved on; says how many
// calls agreed.
void expect_threads_agree(std::string (*call)(const Form&)) {
  std::vector<std::string> before;
  for (const Form& f : forms) before.push_back(call(f));

  // Per thread: (form, answer) pairs that differ from a single thread's.
  std::vector<std::vector<std::pair<std::size_t, std::string>>> differing(8);
  std::vector<std::size_t> differing_count(8);
  std::vector<std::thread> threads;
  for (std::size_t id = 0; id < 8; ++id) {
    threads.emplace_back([&, id] {
      for (std::size_t round = 0; round < 2000; ++round) {
        const std::size_t k = (round * 7 + id) % forms.size();
        // An answer that reads the clock moves on with it, by seconds where
        // a run under emulation is slow: it must then equal the same
        // thread's call just before or just after it, between which the
        // clock turns at most once.
        const std::string previous = forms[k].reads_clock ? call(forms[k]) : before[k];
        std::string got = call(forms[k]);
        if (got == before[k] || got == previous) continue;
        if (forms[k].reads_clock && got == call(forms[k])) continue;
        ++differing_count[id];
        if (differing[id].size() < 20) differing[id].emplace_back(k, std::move(got));
      }
    });
  }
  for (std::thread& t : threads) t.join();

  std::size_t other = 0;
  for (const std::size_t count : differing_count) other += count;
  std::printf("%zu calls of %zu forms from 8 threads at once: %zu answered as a single thread, %zu otherwise\n",
              std::size_t{8 * 2000}, forms.size(), std::size_t{8 * 2000} - other, other);
  for (const auto& list : differing) {
    for (const auto& [k, got] : list) {
      ADD_FAILURE() << "form " << k << ": got '" << got << "', alone '" << before[k] << "'";
    }
  }
}

TEST(Concurrency, EightThreadsAgreeWithOneThread) { expect_threads_agree(call_exported); }

TEST(Concurrency, EightThreadsAgreeThroughThePackage) {
  ASSERT_NE(package_veskin, nullptr);
  expect_threads_agree(call_package);
}

}  // namespace
