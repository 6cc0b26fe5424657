#include "platform/exit_guard.h"

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

namespace hostexit {

namespace {

// Until a teller is set (an exit before main, or on a thread started
// before it): the line on standard error.
void SayOnStandardError(const char* line) {
  const size_t size = std::strlen(line);
  if (write(STDERR_FILENO, line, size) == static_cast<ssize_t>(size)) {
    if (write(STDERR_FILENO, "\n", 1) < 0) return;
  }
}

std::atomic<bool> g_installed{false};
std::atomic<TellFn> g_tell{&SayOnStandardError};
// Set once the process ends: by the first exit on another thread, or by
// the main thread's exit, which frees what a teller may use.
std::atomic<bool> g_ending{false};
std::terminate_handler g_previousTerminate = nullptr;

// The main thread is the one whose id is the process's (the thread that
// called fork, in a child): known at any time, before main too.
bool OnMainThread() { return syscall(SYS_gettid) == getpid(); }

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

// An exit on another thread ends at the program's own exit (below), before
// any handler runs.  This handler is left for one that does not pass there
// (the C library's own call, as when the last thread left calls
// pthread_exit): it runs before the exit handlers installed before it, the
// destructors of the static objects made before main among them.
void OnExit(int /*status*/, void*) {
  if (!OnMainThread()) EndAtOnce();
}

// Destroyed as its thread ends: an exit called on the thread runs these
// before any exit handler.  Ending while foreign code runs can only be an
// exit (or a library ending the thread under the program's feet).
struct ForeignCodeDepth {
  int depth = 0;
  ~ForeignCodeDepth() {
    if (depth > 0 && !OnMainThread()) EndAtOnce();
  }
};
thread_local ForeignCodeDepth t_foreign;

using ExitFn = void (*)(int);

// The C library's exit, the next one after the program's own.
ExitFn LibraryExit() {
  static const ExitFn next = reinterpret_cast<ExitFn>(dlsym(RTLD_NEXT, "exit"));
  return next;
}

}  // namespace

void InstallExitGuard() {
  if (g_installed.load()) return;
  if (on_exit(&OnExit, nullptr) == 0) g_installed.store(true);
  g_previousTerminate = std::set_terminate(&OnTerminate);
}

void SetExitTeller(TellFn tell) { g_tell.store(tell); }

ForeignCodeScope::ForeignCodeScope() { ++t_foreign.depth; }
ForeignCodeScope::~ForeignCodeScope() { --t_foreign.depth; }

}  // namespace hostexit

// The program's own exit, exported to every library the process loads
// (platform/CMakeLists.txt), so that theirs reach it too: on a thread other
// than the main one it ends the process at once, before any exit handler
// or destructor runs, whenever they were registered.  On the main thread
// it is the C library's.
extern "C" void exit(int status) noexcept {
  if (!hostexit::OnMainThread()) hostexit::EndAtOnce();
  hostexit::g_ending.store(true);  // a later exit on another thread says nothing
  const hostexit::ExitFn next = hostexit::LibraryExit();
  if (next != nullptr && next != &exit) next(status);
  std::fflush(nullptr);  // no C library's exit to be found: end as it would, less the handlers
  _exit(status);
}
