#include <gtest/gtest.h>

#include "core/thread.h"
#include "core/timer.h"
#include "core/winmsg.h"
#include "shell/app_flags.h"
#include "shell/win_main.h"

namespace {

// A clock whose tenth sleep tells the game thread to quit.
class QuittingClock : public iMilliClock {
 public:
  QuittingClock() { SetMilliClock(this); }
  ~QuittingClock() override { SetMilliClock(nullptr); }
  uint32_t NowMs() override { return now_; }
  void SleepMs(uint32_t ms) override {
    now_ += ms;
    if (++sleeps_ == 10) PostThreadMessageA(thGame.m_dwThreadId, WM_QUIT, 0, 0);
  }
  uint32_t now_ = 0;
  int32_t sleeps_ = 0;
};

TEST(GameLoop, RunsNoFrameWhileInactiveAndHonoursQuitThen) {
  ResetAppFlags();
  g_nGameLoopFrames = 0;
  QuittingClock clock;
  thGame.Start(&GameLoop, nullptr);
  EXPECT_FALSE(thGame.IsRunning());
  EXPECT_EQ(g_nGameLoopFrames, 0u);
  EXPECT_GE(clock.sleeps_, 10);  // it slept 1 ms at a time meanwhile
  EXPECT_EQ(RunningThreadCount(), 0);
}

}  // namespace
