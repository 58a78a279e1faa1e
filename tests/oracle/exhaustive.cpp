// Compares every second from 18000 to 2147483647 with the C library, in one
// process per core (the C library's conversion takes a process-wide lock).
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "oracle.h"

int main() {
  using namespace tolmiran::oracle;
  use_reference_zone();
  constexpr std::int64_t first = 18000;
  constexpr std::int64_t last = 2147483647;
  const long workers = sysconf(_SC_NPROCESSORS_ONLN) > 0 ? sysconf(_SC_NPROCESSORS_ONLN) : 1;
  const auto started = std::chrono::steady_clock::now();

  std::vector<pid_t> children;
  for (long w = 0; w < workers; ++w) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
      // A worker ends with the run: if the parent is stopped, so is it.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(1);
      std::int64_t differences = 0;
      for (std::int64_t t = first + w; t <= last; t += workers) {
        const std::string d = compare_local_time(static_cast<std::int32_t>(t));
        if (!d.empty() && ++differences <= 10) std::printf("%s\n", d.c_str());
        // Formatting costs far more; every 97th second is plenty.
        if (t % 97 == 0) {
          const std::string f = compare_formatting(static_cast<std::int32_t>(t));
          if (!f.empty() && ++differences <= 10) std::printf("%s\n", f.c_str());
        }
      }
      std::fflush(stdout);
      _exit(differences == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  int failed = 0;
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%lld seconds compared in %.0f s with %ld processes: %s\n",
              static_cast<long long>(last - first + 1), seconds, workers,
              failed == 0 ? "no difference" : "DIFFERENCES FOUND");
  return failed == 0 ? 0 : 1;
}
