#include "core/winmsg.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/random.h"
#include "core/thread.h"
#include "tests/support/scripted_events.h"

namespace {

// Every test starts and ends with an empty window context, and without
// window events.
class WindowMessages : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    WindowContext().queue.clear();
    WindowContext().bQuit = false;
    WindowContext().nExitCode = 0;
  }
  testing_support::ScriptedEvents events_;
};

struct SeenMessage {
  uint32_t message;
  cContext* context;
};
std::vector<SeenMessage> g_seenMessages;
LRESULT Record(HWND, uint32_t message, WPARAM, LPARAM) {
  g_seenMessages.push_back(SeenMessage{message, &CurrentContext()});
  return static_cast<LRESULT>(message) + 1;
}

TEST_F(WindowMessages, SendRunsTheProcedureNowInTheWindowContext) {
  g_seenMessages.clear();
  HWND w = CreateWindowHandle(&Record);  // owned by the window context
  cContext game;
  {
    ContextScope scope(game);
    EXPECT_EQ(SendMessageA(w, WM_USER + 5, 0, 0), static_cast<LRESULT>(WM_USER + 6));
    EXPECT_EQ(&CurrentContext(), &game);
  }
  ASSERT_EQ(g_seenMessages.size(), 1u);
  EXPECT_EQ(g_seenMessages[0].context, &WindowContext());
  DestroyWindowHandle(w);
  EXPECT_FALSE(PostMessageA(w, WM_CLOSE, 0, 0));
  EXPECT_EQ(SendMessageA(w, WM_CLOSE, 0, 0), 0);
}

TEST_F(WindowMessages, APostedWindowMessageWaitsForAPumpOutsideTheWindowContext) {
  g_seenMessages.clear();
  HWND w = CreateWindowHandle(&Record);
  cContext game;
  ContextScope outer(game);
  EXPECT_TRUE(PostMessageA(w, WM_CLOSE, 1, 2));
  EXPECT_EQ(WindowContext().queue.size(), 1u);  // not in the game's queue
  EXPECT_TRUE(g_seenMessages.empty());
  MSG m;
  EXPECT_FALSE(PeekMessageA(&m, 0, 0, 0, PM_REMOVE));  // the peek pumps
  ASSERT_EQ(g_seenMessages.size(), 1u);
  EXPECT_EQ(g_seenMessages[0].message, WM_CLOSE);
  EXPECT_EQ(g_seenMessages[0].context, &WindowContext());
  EXPECT_TRUE(WindowContext().queue.empty());
  DestroyWindowHandle(w);
}

TEST_F(WindowMessages, TheCloseRequestIsAPostedCloseToTheMainWindow) {
  HWND w = CreateWindowHandle(&Record);
  const HWND before = g_hMainWindow;
  g_hMainWindow = w;
  PostCloseRequest(RunEnd::kFailure);
  g_hMainWindow = before;
  ASSERT_EQ(WindowContext().queue.size(), 1u);
  EXPECT_EQ(WindowContext().queue.front().hwnd, w);
  EXPECT_EQ(WindowContext().queue.front().message, WM_CLOSE);
  // The reason goes with it.
  EXPECT_EQ(CloseReasonOf(WindowContext().queue.front().wParam), RunEnd::kFailure);
  DestroyWindowHandle(w);
}

TEST_F(WindowMessages, TheWindowContextsOwnPeekTakesItsMessages) {
  g_seenMessages.clear();
  HWND w = CreateWindowHandle(&Record);
  PostMessageA(w, WM_CLOSE, 1, 2);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, w, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_CLOSE);
  EXPECT_EQ(m.wParam, 1u);
  EXPECT_EQ(m.lParam, 2);
  EXPECT_TRUE(g_seenMessages.empty());
  EXPECT_EQ(DispatchMessageA(&m), static_cast<LRESULT>(WM_CLOSE + 1));
  DestroyWindowHandle(w);
}

HWND g_repost = 0;
int g_repostCount = 0;
LRESULT Repost(HWND hwnd, uint32_t message, WPARAM, LPARAM) {
  ++g_repostCount;
  PostMessageA(hwnd, message, 0, 0);
  return 0;
}

TEST_F(WindowMessages, OnePumpServesOnlyTheMessagesAlreadyWaiting) {
  g_repostCount = 0;
  g_repost = CreateWindowHandle(&Repost);
  PostThreadMessageA(1, WM_USER + 9, 0, 0);  // a thread message stays
  PostMessageA(g_repost, WM_USER, 0, 0);
  cContext game;
  ContextScope scope(game);
  PumpEvents();
  EXPECT_EQ(g_repostCount, 1);
  PumpEvents();
  EXPECT_EQ(g_repostCount, 2);
  ASSERT_EQ(WindowContext().queue.size(), 2u);
  EXPECT_EQ(WindowContext().queue.front().message, WM_USER + 9);
  DestroyWindowHandle(g_repost);
  EXPECT_EQ(WindowContext().queue.size(), 1u);  // its messages went with it
}

TEST_F(WindowMessages, QuitIsStickyAfterTheQueueEmpties) {
  cContext ctx;
  ContextScope scope(ctx);
  PostMessageA(0, WM_USER + 1, 0, 0);
  PostQuitMessage(3);
  PostMessageA(0, WM_USER + 2, 0, 0);
  MSG m;
  for (uint32_t expected : {WM_USER + 1, WM_USER + 2}) {
    ASSERT_TRUE(PeekMessageA(&m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, expected);
  }
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(PeekMessageA(&m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 3u);
  }
}

TEST_F(WindowMessages, PeekFiltersByRangeAndCanLeaveTheMessage) {
  cContext ctx;
  ContextScope scope(ctx);
  PostMessageA(0, WM_USER + 1, 0, 0);
  PostMessageA(0, 0x8000, 0, 0);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, 0, 0x8000, 0x8000, PM_NOREMOVE));
  EXPECT_EQ(m.message, 0x8000u);
  EXPECT_EQ(ctx.queue.size(), 2u);
  ASSERT_TRUE(PeekMessageA(&m, 0, 0x8000, 0x8000, PM_REMOVE));
  EXPECT_EQ(ctx.queue.size(), 1u);
  EXPECT_FALSE(PeekMessageA(&m, 0, 0x8000, 0x8000, PM_REMOVE));
}

// Thread messages reach a thread only while it runs.
uint32_t g_idSeen = 0;
bool g_selfPostTaken = false;
uint32_t PostToSelf(void*) {
  g_idSeen = GetCurrentThreadId();
  g_selfPostTaken = PostThreadMessageA(g_idSeen, 0x8000, 7, 0);
  MSG m;
  g_selfPostTaken = g_selfPostTaken && PeekMessageA(&m, 0, 0, 0, PM_REMOVE) && m.wParam == 7;
  return 0;
}

TEST_F(WindowMessages, ThreadMessagesReachOnlyARunningThread) {
  EXPECT_EQ(GetCurrentThreadId(), 1u);
  cThread t;
  ASSERT_EQ(t.Start(&PostToSelf, nullptr), 1);
  EXPECT_EQ(g_idSeen, t.m_dwThreadId);
  EXPECT_NE(g_idSeen, 1u);
  EXPECT_TRUE(g_selfPostTaken);
  EXPECT_FALSE(PostThreadMessageA(t.m_dwThreadId, 0x8000, 0, 0));  // it has ended
  EXPECT_FALSE(PostThreadMessageA(0, 0x8000, 0, 0));
  EXPECT_TRUE(PostThreadMessageA(1, WM_QUIT, 4, 0));  // the window context
  EXPECT_TRUE(WindowContext().bQuit);
  EXPECT_EQ(WindowContext().nExitCode, 4);
}

// A fresh context draws from state 1; the outer one goes on where it was.
std::vector<int32_t> g_inner;
uint32_t DrawThree(void*) {
  for (int i = 0; i < 3; ++i) g_inner.push_back(NextRandom());
  return 0;
}

TEST_F(WindowMessages, EachThreadHasItsOwnRandomStateStartingAtOne) {
  g_inner.clear();
  const uint32_t saved = WindowContext().nRandState;
  SeedRandom(1);
  EXPECT_EQ(NextRandom(), 41);
  cThread t;
  t.Start(&DrawThree, nullptr);
  EXPECT_EQ(g_inner, (std::vector<int32_t>{41, 18467, 6334}));
  EXPECT_EQ(NextRandom(), 18467);  // the window context's second value
  cThread again;
  again.Start(&DrawThree, nullptr);
  EXPECT_EQ(g_inner.back(), 6334);  // another fresh start
  WindowContext().nRandState = saved;
}

// A window destroyed while a thread runs lasts until the thread returns.
std::vector<uint32_t> g_log;
HWND g_doomed = 0;
LRESULT LogMessage(HWND, uint32_t message, WPARAM, LPARAM) {
  g_log.push_back(message);
  return 0;
}
uint32_t DestroyFromThread(void*) {
  DestroyWindow(g_doomed);
  g_log.push_back(IsWindowHandle(g_doomed) ? 1 : 0);
  DestroyWindow(g_doomed);  // asked twice, done once
  return 0;
}

TEST_F(WindowMessages, DestroyWindowWaitsForTheRunningThreads) {
  g_log.clear();
  g_doomed = CreateWindowHandle(&LogMessage);
  cThread t;
  t.Start(&DestroyFromThread, nullptr);
  EXPECT_EQ(g_log, (std::vector<uint32_t>{1, WM_DESTROY}));
  EXPECT_FALSE(IsWindowHandle(g_doomed));
  EXPECT_EQ(RunningThreadCount(), 0);

  g_log.clear();
  g_doomed = CreateWindowHandle(&LogMessage);
  DefWindowProcA(g_doomed, WM_CLOSE, 0, 0);  // no thread runs: at once
  EXPECT_EQ(g_log, (std::vector<uint32_t>{WM_DESTROY}));
  EXPECT_FALSE(IsWindowHandle(g_doomed));
}

HWND g_threadsWindow = 0;
uint32_t CreateAWindow(void*) {
  g_threadsWindow = CreateWindowHandle(&LogMessage);
  PostMessageA(g_threadsWindow, WM_USER, 0, 0);
  return 0;
}

TEST_F(WindowMessages, AThreadsWindowsEndWithIt) {
  cThread t;
  t.Start(&CreateAWindow, nullptr);
  EXPECT_NE(g_threadsWindow, 0u);
  EXPECT_FALSE(IsWindowHandle(g_threadsWindow));
  EXPECT_FALSE(PostMessageA(g_threadsWindow, WM_USER, 0, 0));
}

}  // namespace
