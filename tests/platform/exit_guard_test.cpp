#include "platform/exit_guard.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <thread>

namespace {

int g_out = -1;

void Say(const char* text) {
  if (write(g_out, text, std::strlen(text)) < 0) _exit(8);
  if (write(g_out, "\n", 1) < 0) _exit(8);
}

// Says the line, then finds no memory for the rest of its work.
void SayAndRunOut(const char* text) {
  Say(text);
  throw std::bad_alloc();
}

void RunOut() { throw std::bad_alloc(); }

// Calls `f`, letting no exception out (the test around the child would
// catch it otherwise).
void LetNothingOut(void (*f)()) noexcept { f(); }

// Says so when it is destroyed.
struct Marker {
  const char* name;
  ~Marker() { Say(name); }
};

enum class From {
  kMainThread,
  kOtherThread,
  kOtherThreadBeforeTheGuard,    // no guard installed, no teller set
  kOtherThreadInForeignCode,
  kOtherThreadWhoseLineRunsOut,  // in foreign code, the teller out of memory
  kMemoryOutOnTheMainThread,     // no exit: a bad_alloc nothing catches
};

// A child process with the guard, a static object made before it and one
// made after it, calling exit(3) from where the case says: its exit status
// and what it said.
std::string EndChild(From from, int& status) {
  int out[2];
  if (pipe(out) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    g_out = out[1];
    static Marker before{"before destroyed"};
    if (from == From::kOtherThreadBeforeTheGuard) {
      if (dup2(g_out, STDERR_FILENO) < 0) _exit(8);  // where the line goes then
    } else {
      hostexit::InstallExitGuard();
      hostexit::SetExitTeller(from == From::kOtherThreadWhoseLineRunsOut ? &SayAndRunOut : &Say);
    }
    static Marker after{"after destroyed"};
    if (from == From::kMainThread) std::exit(3);
    if (from == From::kMemoryOutOnTheMainThread) LetNothingOut(&RunOut);
    std::thread thread([from] {
      if (from == From::kOtherThreadInForeignCode || from == From::kOtherThreadWhoseLineRunsOut) {
        const hostexit::ForeignCodeScope foreign;
        std::exit(3);
      }
      std::exit(3);
    });
    thread.join();
    _exit(9);
  }
  close(out[1]);
  std::string said;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  waitpid(child, &status, 0);
  return said;
}

// An exit on another thread ends the process at once with status 1 and its
// line, in foreign code (the audio callback) or not, the guard installed or
// not yet (the line then on standard error): the static objects the main
// thread still uses stay, those made after the guard too.  An exit on the
// main thread is as ever.  A teller that runs
// out of memory does not turn the end into an abort, and neither does
// memory that runs out where nothing catches it.
TEST(ExitGuard, AnExitOnAnotherThreadFreesNothing) {
  const std::string told =
      "Exit : called on a thread other than the main one; the player ends at once\n";
  const struct {
    From from;
    int status;
    std::string said;
  } cases[] = {
      {From::kMainThread, 3, "after destroyed\nbefore destroyed\n"},
      {From::kOtherThread, 1, told},
      {From::kOtherThreadBeforeTheGuard, 1, told},
      {From::kOtherThreadInForeignCode, 1, told},
      {From::kOtherThreadWhoseLineRunsOut, 1, told},
      {From::kMemoryOutOnTheMainThread, 1,
       "Memory : none left where it was needed; the player ends at once\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    int status = 0;
    EXPECT_EQ(EndChild(c.from, status), c.said);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
  }
}

}  // namespace
