#pragma once
// The thread wrapper: every worker thread of the game runs in a cThread.
//
// All of them run on the one OS thread of the program.  Start gives the
// thread a fresh context (its own message queue, quit flag and random state
// 1) and runs the procedure at once, nested; when Start returns the thread
// has ended.  So Wait returns at once, Suspend and Resume have nothing to
// do, and Exit posts WM_QUIT: a thread still running at that moment is one
// the caller runs inside of (a window procedure served by that thread's own
// pump), and it sees the quit at its next look at its queue.
#include <cstdint>
#include <memory>

#include "core/winmsg.h"

using THREADPROC = uint32_t (*)(void* argument);

// A started thread: its context, and whether its procedure still runs.
struct cThreadRun {
  cContext context;
  bool bRunning = false;
  uint32_t nExitCode = 0;
};

class cThread {
 public:
  cThread();
  ~cThread();  // Exit, when the thread still runs
  cThread(const cThread&) = delete;
  cThread& operator=(const cThread&) = delete;

  // Runs `proc(argument)` in a fresh context; 1 (a thread can always start).
  int32_t Start(THREADPROC proc, void* argument);
  // Waits until the thread has ended, then closes the handle.  A thread
  // that is still running (the caller runs inside it) cannot be waited for:
  // the handle is left and Wait returns.
  void Wait();
  bool Suspend();
  bool Resume();
  // Posts WM_QUIT to the thread and closes the handle; nothing when no
  // thread was started or it was already waited for.
  void Exit();

  // True while the procedure runs (the caller is inside it).
  bool IsRunning() const;
  // Posts a thread message until the thread takes it; gives up once the
  // thread has ended (a procedure that returned at once never takes it).
  bool PostUntilAccepted(uint32_t message, WPARAM wParam, LPARAM lParam);

  uint32_t m_dwThreadId = 0;              // the target of thread messages
  std::shared_ptr<cThreadRun> m_hThread;  // null: no thread, or closed
};

// The game's worker threads, none started until start-up or a request
// starts it: the game loop, the nested frame loops of the pause and the
// ranking display, and the stage loader.
extern cThread thGame;
extern cThread thPause;
extern cThread thRanking;
extern cThread thLoadStage;
