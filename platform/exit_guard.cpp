#include "platform/exit_guard.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace hostexit {

namespace {

std::atomic<bool> g_installed{false};
pthread_t g_mainThread;
std::atomic<TellFn> g_tell{nullptr};
std::atomic<bool> g_ending{false};

bool OnMainThread() {
  return g_installed.load() && pthread_equal(pthread_self(), g_mainThread) != 0;
}

// Ends the process at once, with status 1 (the status an exit on another
// thread gave is not known on every path, and it is a failure whatever it
// was): nothing of the main thread's is freed under it.
[[noreturn]] void EndAtOnce() {
  if (!g_ending.exchange(true)) {
    if (const TellFn tell = g_tell.load())
      tell("Exit : called on a thread other than the main one; the player ends at once");
  }
  _exit(EXIT_FAILURE);
}

// Runs before the exit handlers installed before it, the destructors of the
// static objects made before main among them: those run only for an exit
// on the main thread.
void OnExit(int /*status*/, void*) {
  if (g_installed.load() && !OnMainThread()) EndAtOnce();
}

// Destroyed as its thread ends: an exit called on the thread runs these
// before any exit handler.  Ending while foreign code runs can only be an
// exit (or a library ending the thread under the program's feet).
struct ForeignCodeDepth {
  int depth = 0;
  ~ForeignCodeDepth() {
    if (depth > 0 && g_installed.load() && !OnMainThread()) EndAtOnce();
  }
};
thread_local ForeignCodeDepth t_foreign;

}  // namespace

void InstallExitGuard() {
  if (g_installed.load()) return;
  g_mainThread = pthread_self();
  if (on_exit(&OnExit, nullptr) == 0) g_installed.store(true);
}

void SetExitTeller(TellFn tell) { g_tell.store(tell); }

ForeignCodeScope::ForeignCodeScope() { ++t_foreign.depth; }
ForeignCodeScope::~ForeignCodeScope() { --t_foreign.depth; }

}  // namespace hostexit
