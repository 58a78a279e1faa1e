// Eight threads call VESKIN at once with every call form; each answer must
// equal the one a single thread got.
#define INCL_RXFUNC
#include <rexxsaa.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

extern "C" APIRET APIENTRY VESKIN(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ queue,
                                  PRXSTRING result);

namespace {

struct Form {
  std::vector<const char*> args;  // nullptr: an omitted argument
  bool reads_clock;               // its answer may change between two calls
};

const std::vector<Form> forms = {
    {{}, true},
    {{nullptr}, true},
    {{""}, true},
    {{"", "%Y"}, true},
    {{nullptr, "%Y-%m-%d %Z"}, true},
    {{"12/25/95"}, false},
    {{"1995/12/25"}, false},
    {{"9489"}, false},
    {{"-5"}, false},
    {{"abc"}, false},
    {{"1/1/38"}, false},
    {{"12/25/95", "%A, %B %d, %Y"}, false},
    {{"7/4/95", "%x %X %p %Z"}, false},
    {{"9489", "%c %j %U %W %w"}, false},
    {{"0", "%x"}, false},
    {{"12/25/95", nullptr, "extra"}, false},
    {{"12/25/95", "%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x"}, false},
};

std::string call(const Form& form) {
  std::vector<RXSTRING> argv;
  for (const char* a : form.args) {
    RXSTRING s;
    s.strptr = const_cast<char*>(a);
    s.strlength = a == nullptr ? 0 : std::char_traits<char>::length(a);
    argv.push_back(s);
  }
  char buffer[256];
  RXSTRING result{sizeof buffer, buffer};
  const APIRET rc = VESKIN("VESKIN", argv.size(), argv.empty() ? nullptr : argv.data(), nullptr, &result);
  if (rc != 0) return "<rc " + std::to_string(rc) + ">";
  return std::string(result.strptr, result.strlength);
}

TEST(Concurrency, EightThreadsAgreeWithOneThread) {
  std::vector<std::string> before;
  for (const Form& f : forms) before.push_back(call(f));

  // Per thread: (form, answer) pairs that differ from the first pass.
  std::vector<std::vector<std::pair<std::size_t, std::string>>> differing(8);
  std::vector<std::thread> threads;
  for (std::size_t id = 0; id < 8; ++id) {
    threads.emplace_back([&, id] {
      for (std::size_t round = 0; round < 2000; ++round) {
        const std::size_t k = (round * 7 + id) % forms.size();
        std::string got = call(forms[k]);
        if (got != before[k] && differing[id].size() < 20) differing[id].emplace_back(k, std::move(got));
      }
    });
  }
  for (std::thread& t : threads) t.join();

  // An answer that reads the clock may have moved on with it (a new day or
  // year during the run) and then equals a second single-threaded pass.
  for (const auto& list : differing) {
    for (const auto& [k, got] : list) {
      EXPECT_TRUE(forms[k].reads_clock) << "form " << k << ": got '" << got << "', alone '" << before[k] << "'";
      if (forms[k].reads_clock) {
        EXPECT_EQ(got, call(forms[k])) << "form " << k;
      }
    }
  }
}

}  // namespace
