#include "core/thread.h"

#include "core/report.h"
#include "core/timer.h"

cThread thGame;
cThread thPause;
cThread thRanking;
cThread thLoadStage;

cThread::cThread() = default;

// Only a thread that still runs is ended; an ended one's handle is simply
// dropped, so the game's thread objects touch nothing else when they are
// destroyed at exit.
cThread::~cThread() {
  if (IsRunning())
    Exit();
  else
    m_hThread.reset();
}

int32_t cThread::Start(THREADPROC proc, void* argument) {
  // The run is shared: Exit may close the handle while the procedure runs.
  std::shared_ptr<cThreadRun> run = std::make_shared<cThreadRun>();
  run->context.nThreadId = AllocateThreadId();
  m_dwThreadId = run->context.nThreadId;
  m_hThread = run;
  ThreadContextScope scope(run->context);
  struct Running {  // ends before the scope flushes waiting window work
    cThreadRun& run;
    explicit Running(cThreadRun& r) : run(r) { run.bRunning = true; }
    ~Running() { run.bRunning = false; }
  } running(*run);
  run->nExitCode = proc(argument);
  return 1;
}

void cThread::Wait() {
  if (!m_hThread || m_hThread->bRunning) return;
  m_hThread.reset();
}

bool cThread::Suspend() { return true; }

bool cThread::Resume() { return true; }

void cThread::Exit() {
  if (!m_hThread) return;
  while (!Resume()) {
  }
  DebugLogPrintf("Exit A");
  PostThreadMessageA(m_dwThreadId, WM_QUIT, 0, 0);
  DebugLogPrintf("Exit B");
  DebugLogPrintf("Exit C");
  // An ended thread needs no polling; a running one is below the caller on
  // the stack and ends when control gets back to it.
  DebugLogPrintf("Exit D");
  m_hThread.reset();
  DebugLogPrintf("Exit E");
}

bool cThread::IsRunning() const { return m_hThread && m_hThread->bRunning; }

bool cThread::PostUntilAccepted(uint32_t message, WPARAM wParam, LPARAM lParam) {
  while (IsRunning()) {
    if (PostThreadMessageA(m_dwThreadId, message, wParam, lParam)) return true;
    Sleep(0);
  }
  return false;
}
