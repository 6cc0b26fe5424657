#include "core/thread.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/report.h"
#include "tests/core/core_fixture.h"
#include "tests/support/scripted_events.h"

namespace {

class ThreadWrapper : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    DebugLogInit(1, "EC_Game.txt");
  }
  void TearDown() override {
    WindowContext().bQuit = false;
    CoreFixture::TearDown();
  }
  std::string DebugLog() const { return dir_.ReadFile("EC_Game.txt"); }
  testing_support::ScriptedEvents events_;
};

TEST_F(ThreadWrapper, AnIdleObjectDoesNothing) {
  cThread t;
  EXPECT_TRUE(t.Suspend());
  EXPECT_TRUE(t.Resume());
  t.Wait();
  t.Exit();
  EXPECT_EQ(DebugLog(), "");  // no "Exit A" ...
  EXPECT_TRUE(TakePosted().empty());
  EXPECT_FALSE(WindowContext().bQuit);
  EXPECT_FALSE(t.m_hThread);
  EXPECT_EQ(t.m_dwThreadId, 0u);
}

struct Seen {
  void* argument = nullptr;
  uint32_t threadId = 0;
  bool running = false;
};
Seen g_seen;
cThread* g_self = nullptr;
uint32_t Note(void* argument) {
  g_seen = Seen{argument, GetCurrentThreadId(), g_self->IsRunning()};
  return 5;
}

TEST_F(ThreadWrapper, StartRunsTheProcedureAtOnceAndWaitClosesTheHandle) {
  cThread t;
  g_self = &t;
  int argument = 0;
  ASSERT_EQ(t.Start(&Note, &argument), 1);
  EXPECT_EQ(g_seen.argument, &argument);
  EXPECT_EQ(g_seen.threadId, t.m_dwThreadId);
  EXPECT_TRUE(g_seen.running);
  EXPECT_EQ(&CurrentContext(), &WindowContext());
  ASSERT_TRUE(t.m_hThread);  // ended, not yet waited for
  EXPECT_FALSE(t.IsRunning());
  EXPECT_EQ(t.m_hThread->nExitCode, 5u);
  EXPECT_FALSE(t.PostUntilAccepted(0x8000, 0, 0));  // never taken: gives up
  t.Wait();
  EXPECT_FALSE(t.m_hThread);
}

TEST_F(ThreadWrapper, ExitOnAnEndedThreadClosesItsHandle) {
  cThread t;
  g_self = &t;
  t.Start(&Note, nullptr);
  t.Exit();
  EXPECT_FALSE(t.m_hThread);
  EXPECT_EQ(DebugLog(), "Exit A\r\nExit B\r\nExit C\r\nExit D\r\nExit E\r\n");
  t.Exit();  // closed: nothing more
  EXPECT_EQ(DebugLog(), "Exit A\r\nExit B\r\nExit C\r\nExit D\r\nExit E\r\n");
}

// The game loop's pattern: a thread that peeks until WM_QUIT, asked to end
// by the window procedure that its own pump serves.
cThread g_game;
int g_peeks = 0;
LRESULT CloseProc(HWND, uint32_t message, WPARAM, LPARAM) {
  if (message == WM_CLOSE) g_game.Exit();
  if (message == WM_USER) {
    g_game.Wait();  // cannot wait for the thread it runs inside
    return g_game.PostUntilAccepted(0x8000, 0, 0) ? 1 : 0;
  }
  return 0;
}
uint32_t PeekUntilQuit(void*) {
  g_peeks = 0;
  EXPECT_EQ(SendMessageA(g_hMainWindow, WM_USER, 0, 0), 1);
  EXPECT_TRUE(g_game.m_hThread);
  PostMessageA(g_hMainWindow, WM_CLOSE, 0, 0);
  MSG m;
  for (;;) {
    ++g_peeks;
    if (!PeekMessageA(&m, 0, 0, 0, PM_REMOVE)) continue;
    if (m.message == WM_QUIT) return 1;
    EXPECT_EQ(m.message, 0x8000u);  // the hand-over, dropped
    if (g_peeks > 100) return 0;
  }
}

TEST_F(ThreadWrapper, ExitFromTheWindowEndsARunningThreadAtItsNextPeek) {
  DestroyWindowHandle(g_hMainWindow);
  g_hMainWindow = CreateWindowHandle(&CloseProc);
  g_game.Start(&PeekUntilQuit, nullptr);
  EXPECT_EQ(g_peeks, 2);  // the hand-over message, then WM_QUIT
  EXPECT_FALSE(g_game.m_hThread);  // Exit closed it
  EXPECT_FALSE(WindowContext().bQuit);  // the quit went to the game only
}

uint32_t Throw(void*) { throw std::runtime_error("from a thread"); }

TEST_F(ThreadWrapper, AThrowingProcedureLeavesNoRunningContextBehind) {
  cThread t;
  EXPECT_THROW(t.Start(&Throw, nullptr), std::runtime_error);
  EXPECT_EQ(&CurrentContext(), &WindowContext());
  EXPECT_EQ(RunningThreadCount(), 0);
  EXPECT_FALSE(t.IsRunning());
  EXPECT_FALSE(PostThreadMessageA(t.m_dwThreadId, 0x8000, 0, 0));
}

}  // namespace
