#pragma once
// An exit called on a thread other than the main one (a library that runs
// out of memory on the audio thread and ends the process there) would run
// the exit handlers and the destructors of the static objects on that
// thread, while the main thread still uses what they free.  The guard ends
// such a process at once instead, with status 1 and freeing nothing, after
// one line said through the program's own teller.  Every program linked
// with this library has its own exit, exported so that the libraries it
// loads call it too (exit_guard.cpp): an exit on any thread but the main
// one ends so whenever it comes, before main and before InstallExitGuard
// too, whatever exit handlers were registered.  Exits on the main thread
// are as before.  Memory that runs out where nothing catches it ends the
// process the same way (status 1 and a line), not with an abort.

namespace hostexit {

// Says the line (UTF-8, no line end) where the run keeps its lines; called
// once, on the thread that ended the process.  It may throw (memory that
// runs out): the line is then left unsaid.
using TellFn = void (*)(const char* line);

// Called first thing in main, on the main thread: the guard's answer to
// memory that runs out, and an exit handler for an exit that does not pass
// through the program's own.  The teller may be set later (until then the
// line goes to standard error; null says nothing).
void InstallExitGuard();
void SetExitTeller(TellFn tell);

// Held by a thread the program does not own (SDL's audio thread) while it
// runs code that may call exit: an exit there that does not pass through
// the program's own still ends the process as the thread ends, before any
// exit handler or destructor runs.
class ForeignCodeScope {
 public:
  ForeignCodeScope();
  ~ForeignCodeScope();
  ForeignCodeScope(const ForeignCodeScope&) = delete;
  ForeignCodeScope& operator=(const ForeignCodeScope&) = delete;
};

}  // namespace hostexit
