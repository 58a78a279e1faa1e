// Starts one thread and waits for it: whether an emulator runs threads at
// all, before the concurrency test is run under it.
#include <thread>

int main() {
  std::thread thread([] {});
  thread.join();
  return 0;
}
