#include "core/winmsg.h"

#include <gtest/gtest.h>

namespace {

cContext* g_seenContext = nullptr;
LRESULT RecordContext(HWND, uint32_t message, WPARAM, LPARAM) {
  g_seenContext = &CurrentContext();
  return static_cast<LRESULT>(message) + 1;
}

TEST(WindowMessages, PostGoesToTheOwningContextAndSendRunsThere) {
  HWND w = CreateWindowHandle(&RecordContext);  // owned by the window context
  cContext game;
  {
    ContextScope scope(game);
    EXPECT_TRUE(PostMessageA(w, WM_CLOSE, 1, 2));
    EXPECT_EQ(SendMessageA(w, WM_USER + 5, 0, 0), static_cast<LRESULT>(WM_USER + 6));
    EXPECT_EQ(g_seenContext, &WindowContext());
    EXPECT_EQ(&CurrentContext(), &game);
    MSG m;
    EXPECT_FALSE(PeekMessageA(&m, 0, 0, 0, PM_REMOVE));  // nothing in the game's queue
  }
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, w, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_CLOSE);
  EXPECT_EQ(m.wParam, 1u);
  EXPECT_EQ(m.lParam, 2);

  DestroyWindowHandle(w);
  EXPECT_FALSE(PostMessageA(w, WM_CLOSE, 0, 0));
  EXPECT_EQ(SendMessageA(w, WM_CLOSE, 0, 0), 0);
}

TEST(WindowMessages, QuitIsStickyAfterTheQueueEmpties) {
  cContext ctx;
  ContextScope scope(ctx);
  PostMessageA(0, WM_USER + 1, 0, 0);
  PostQuitMessage(3);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_USER + 1);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(PeekMessageA(&m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 3u);
  }
}

TEST(WindowMessages, PeekFiltersByRangeAndCanLeaveTheMessage) {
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

}  // namespace
