// A leak of the program's own, on purpose: with the system libraries' leaks
// suppressed (tools/sanitizer/leaks.supp), the sanitized build must still
// report this one and fail the run (its test expects the report).
#include <cstdio>

int* volatile g_lastBlock = nullptr;

__attribute__((noinline)) void LeakOnPurpose() {
  g_lastBlock = new int[64];
  g_lastBlock[0] = 1;
  g_lastBlock = nullptr;  // the block's only pointer, dropped
}

int main() {
  LeakOnPurpose();
  std::puts("a block of 256 bytes left unfreed");
  return 0;
}
