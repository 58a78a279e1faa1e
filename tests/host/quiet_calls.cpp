// Calls VESKIN many times in each call form and reports how many heap
// allocations the calls made, counted by wrappers around the C library's
// allocator that the module's own calls would reach too. The calls are
// bracketed by two marker writes so that a system-call trace can be cut to
// them. usage: quiet_calls MODULE_PATH
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "load_veskin.h"

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);

static volatile bool counting = false;
static volatile long allocations = 0;

void* malloc(std::size_t size) {
  if (counting) allocations = allocations + 1;
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  if (counting) allocations = allocations + 1;
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  if (counting) allocations = allocations + 1;
  return __libc_realloc(p, size);
}
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  RexxFunctionHandler* veskin = load_veskin(argv[1]);
  if (veskin == nullptr) return 2;

  char date[] = "12/25/95";
  char pattern[] = "%A, %B %d, %Y %H:%M:%S %Z";
  RXSTRING args[2] = {{std::strlen(date), date}, {std::strlen(pattern), pattern}};
  char buffer[RXAUTOBUFLEN];
  const ULONG counts[] = {0, 1, 2};
  // One call of each form before counting: the loader resolves lazily bound
  // symbols on a first call.
  for (ULONG argc_form : counts) {
    RXSTRING result{sizeof buffer, buffer};
    veskin("VESKIN", argc_form, args, "SESSION", &result);
  }
  static const char begin[] = "calls begin\n";
  static const char end[] = "calls end\n";
  (void)!write(2, begin, sizeof begin - 1);
  counting = true;
  for (int i = 0; i < 10000; ++i) {
    for (ULONG argc_form : counts) {
      RXSTRING result{sizeof buffer, buffer};
      veskin("VESKIN", argc_form, args, "SESSION", &result);
    }
  }
  counting = false;
  (void)!write(2, end, sizeof end - 1);
  std::printf("30000 calls, %ld allocations\n", static_cast<long>(allocations));
  return allocations == 0 ? 0 : 1;
}
