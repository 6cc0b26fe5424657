#pragma once
// An exit called on a thread other than the main one (a library that runs
// out of memory on the audio thread and ends the process there) would run
// the exit handlers and the destructors of the static objects on that
// thread, while the main thread still uses what they free.  The guard ends
// such a process at once instead, with status 1 and freeing nothing, after
// one line said through the program's own teller.  Exits on the main thread
// are as before.  Memory that runs out where nothing catches it ends the
// process the same way (status 1 and a line), not with an abort.

namespace hostexit {

// Says the line (UTF-8, no line end) where the run keeps its lines; called
// once, on the thread that ended the process.  It may throw (memory that
// runs out): the line is then left unsaid.
using TellFn = void (*)(const char* line);

// Called first thing in main, on the main thread (before any other thread
// starts): its exit handler runs before the destructors of the static
// objects made before it.  The teller may be set later (null says nothing).
void InstallExitGuard();
void SetExitTeller(TellFn tell);

// Held by a thread the program does not own (SDL's audio thread) while it
// runs code that may call exit: such an exit then ends the process before
// any exit handler or destructor runs, those of the function-local statics
// made after InstallExitGuard too.
class ForeignCodeScope {
 public:
  ForeignCodeScope();
  ~ForeignCodeScope();
  ForeignCodeScope(const ForeignCodeScope&) = delete;
  ForeignCodeScope& operator=(const ForeignCodeScope&) = delete;
};

}  // namespace hostexit
