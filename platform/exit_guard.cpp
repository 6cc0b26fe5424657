#include "platform/exit_guard.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <new>

namespace hostexit {

namespace {

std::atomic<bool> g_installed{false};
pthread_t g_mainThread;
std::atomic<TellFn> g_tell{nullptr};
std::atomic<bool> g_ending{false};
std::terminate_handler g_previousTerminate = nullptr;

bool OnMainThread() {
  return g_installed.load() && pthread_equal(pthread_self(), g_mainThread) != 0;
}

// Ends the process at once, with status 1 (the status an exit on another
// thread gave is not known on every path, and it is a failure whatever it
// was): nothing of the main thread's is freed under it.
// The teller may itself run out of memory (the reason the process ends,
// often): its line is then left unsaid, and the process ends all the same.
[[noreturn]] void EndAtOnce(const char* line) {
  if (!g_ending.exchange(true)) {
    if (const TellFn tell = g_tell.load()) {
      try {
        tell(line);
      } catch (...) {
      }
    }
  }
  _exit(EXIT_FAILURE);
}

[[noreturn]] void EndAtOnce() {
  EndAtOnce("Exit : called on a thread other than the main one; the player ends at once");
}

// Memory that runs out where nothing catches it (on any thread, or while a
// line is said at an exit) ends the process with status 1 and its line,
// not with an abort; any other exception left uncaught ends as before.
[[noreturn]] void OnTerminate() {
  bool outOfMemory = false;
  if (const std::exception_ptr thrown = std::current_exception()) {
    try {
      std::rethrow_exception(thrown);
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    } catch (...) {
    }
  }
  if (outOfMemory) EndAtOnce("Memory : none left where it was needed; the player ends at once");
  if (g_previousTerminate != nullptr) g_previousTerminate();
  std::abort();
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
  g_previousTerminate = std::set_terminate(&OnTerminate);
}

void SetExitTeller(TellFn tell) { g_tell.store(tell); }

ForeignCodeScope::ForeignCodeScope() { ++t_foreign.depth; }
ForeignCodeScope::~ForeignCodeScope() { --t_foreign.depth; }

}  // namespace hostexit
