#include "shell/test_run.h"

#include <gtest/gtest.h>

#include "core/frame_timing.h"
#include "core/thread.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scripted_events.h"
#include "tests/support/temp_dir.h"

namespace {

using Kind = hostwin::Event::Kind;
using testing_support::ScriptedEvents;

// The whole run on the dummy driver, with a fake clock and scripted events.
class TestRun : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override {
    EXPECT_FALSE(hostwin::IsOpen());
    EXPECT_EQ(g_hMainWindow, 0u);
    EXPECT_EQ(RunningThreadCount(), 0);
    Clean();
  }
  static void Clean() {
    WindowContext().queue.clear();
    WindowContext().bQuit = false;
    ResetFrameTiming();
  }
  // Gives `event` once, when the clock reaches `at`.
  void At(uint32_t at, Kind kind, uint32_t vk = 0) {
    events_.next = [this, at, kind, vk, sent = false](hostwin::Event& e) mutable {
      if (sent || clock_.NowMs() < at) return false;
      sent = true;
      e = ScriptedEvents::Of(kind, vk);
      return true;
    };
  }

  testing_support::FakeClock clock_{100000};
  ScriptedEvents events_;
  PlayerOptions options_;
  TestRunResult result_;
};

TEST_F(TestRun, ShowsTheFramesAskedForAtSixtyPerSecondThenCloses) {
  const struct {
    bool surface, fullScreen, vsync;
  } rows[] = {{false, false, false}, {false, true, false}, {true, false, false},
              {true, true, false},   {false, false, true}, {true, true, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message()
                 << (r.surface ? "surface" : "texture")
                 << (r.fullScreen ? " full screen" : " windowed") << (r.vsync ? " vsync" : ""));
    Clean();
    clock_.Set(100000);
    events_.queue = {ScriptedEvents::Of(Kind::kActivate)};
    options_.nFrames = 30;
    options_.bSurfaceMode = r.surface;
    options_.bFullScreen = r.fullScreen;
    options_.bVSync = r.vsync;
    EXPECT_EQ(RunTestScreen(options_, &result_), 0);
    EXPECT_EQ(result_.nFramesShown, 30u);
    // Frame 30 is due 29 x 16.67 ms after the first.
    EXPECT_GE(clock_.NowMs() - 100000, 484u);
    EXPECT_LT(clock_.NowMs() - 100000, 520u);
  }
}

TEST_F(TestRun, EscapeClosesThroughAPostedCloseRequest) {
  events_.queue = {ScriptedEvents::Of(Kind::kActivate)};
  At(100500, Kind::kKeyDown, VK_ESCAPE);
  options_.nFrames = 1000;
  EXPECT_EQ(RunTestScreen(options_, &result_), 0);
  EXPECT_GE(result_.nFramesShown, 30u);
  EXPECT_LE(result_.nFramesShown, 32u);
}

TEST_F(TestRun, TheCloseButtonEndsARunThatNeverBecameActive) {
  At(100200, Kind::kCloseRequest);
  EXPECT_EQ(RunTestScreen(options_, &result_), 0);
  EXPECT_EQ(result_.nFramesShown, 0u);
  EXPECT_GE(clock_.NowMs(), 100200u);
}

TEST_F(TestRun, ALostDisplayIsRestoredThroughTheWindowAfterItsRefusals) {
  events_.queue = {ScriptedEvents::Of(Kind::kActivate)};
  options_.nFrames = 8;
  options_.nLoseDeviceFrame = 3;
  options_.nLoseDeviceRefusals = 2;
  testing_support::TempDir dir;
  options_.nDumpFrame = 8;
  options_.dumpPath = dir / "eight.bmp";
  EXPECT_EQ(RunTestScreen(options_, &result_), 0);
  EXPECT_EQ(result_.nFramesShown, 8u);
  // Frames 3 and 4 ask and are refused; frame 5 asks and gets it back.
  EXPECT_EQ(result_.nRestoreRequests, 3u);
  EXPECT_EQ(result_.nRestored, 1u);
  // The ramp was drawn again: frame 8 shows it.
  const std::string bmp = dir.ReadFile("eight.bmp");
  ASSERT_EQ(bmp.size(), 54u + 640 * 480 * 3);
  const size_t bottomLeft = 54;  // the last row comes first
  EXPECT_EQ(static_cast<uint8_t>(bmp[bottomLeft]), 0x40);  // blue
  EXPECT_EQ(static_cast<uint8_t>(bmp[bottomLeft + 1]), 0xFF);  // green at the bottom
  EXPECT_EQ(static_cast<uint8_t>(bmp[bottomLeft + 2]), 0x00);  // red at the left
}

TEST_F(TestRun, DumpsTheFrameAskedFor) {
  testing_support::TempDir dir;
  events_.queue = {ScriptedEvents::Of(Kind::kActivate)};
  options_.nFrames = 3;
  options_.nDumpFrame = 2;
  options_.dumpPath = dir / "two.bmp";
  EXPECT_EQ(RunTestScreen(options_, &result_), 0);
  EXPECT_TRUE(result_.bDumpWritten);
  EXPECT_EQ(dir.ReadFile("two.bmp").size(), 54u + 640 * 480 * 3);

  Clean();
  events_.queue = {ScriptedEvents::Of(Kind::kActivate)};
  options_.nDumpFrame = 4;  // never shown
  EXPECT_EQ(RunTestScreen(options_, &result_), 1);
  EXPECT_FALSE(result_.bDumpWritten);
}

}  // namespace
