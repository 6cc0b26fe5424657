#include "core/frame_timing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_clock.h"

namespace {

using testing_support::FakeClock;

// Lets `frames` frames through at `fps`, a millisecond at a time.
void RunFrames(FakeClock& clock, uint32_t fps, uint32_t frames) {
  for (uint32_t i = 0; i < frames; ++i)
    while (!WaitFrame(fps, 0, nullptr)) clock.Advance(1);
}

class FrameTiming : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFrameTiming();
    SetDrawingBackEndRunning(true);
  }
  void TearDown() override {
    ResetFrameTiming();
    SetDrawingBackEndRunning(false);
    SetDebugTextWriter(nullptr);
  }

  // Calls `pass` once per `step` ms for `span` ms; the offsets from the
  // start at which it said yes.
  template <class F>
  static std::vector<uint32_t> Passes(FakeClock& clock, uint32_t span, uint32_t step, F pass) {
    std::vector<uint32_t> at;
    const uint32_t start = clock.NowMs();
    for (uint32_t t = 0; t < span; t += step) {
      clock.Set(start + t);
      if (pass()) at.push_back(t);
    }
    return at;
  }
};

TEST_F(FrameTiming, StopwatchMeasuresOnlyWhenAsked) {
  FakeClock clock(700);
  EXPECT_EQ(StopwatchStart(), 700u);
  clock.Advance(13);
  EXPECT_EQ(StopwatchElapsed(0), 0u);
  EXPECT_EQ(StopwatchElapsed(1), 13u);
  clock.Advance(5);
  EXPECT_EQ(StopwatchElapsed(0), 13u);
  EXPECT_EQ(StopwatchElapsed(1), 18u);
}

TEST_F(FrameTiming, LimiterLetsAFrameThroughEvery16Ms) {
  for (uint32_t start : {1000u, 0xFFFFFFF8u}) {  // the second crosses the wrap
    ResetFrameTiming();
    FakeClock clock(start);
    EXPECT_EQ(Passes(clock, 100, 1, [] { return LimitFrameRate(60); }),
              (std::vector<uint32_t>{0, 16, 32, 48, 64, 80, 96}))
        << start;
  }
}

TEST_F(FrameTiming, LimiterSurvivesALateFrameAcrossTheClocksWrap) {
  FakeClock clock(0xFFFFFFE8u);
  EXPECT_TRUE(LimitFrameRate(60));  // next due at 0xFFFFFFF8
  clock.Set(0x10);                  // a long frame: the clock wrapped past it
  EXPECT_TRUE(LimitFrameRate(60));
  clock.Set(0x11);
  EXPECT_FALSE(LimitFrameRate(60));
  clock.Set(0x20);
  EXPECT_TRUE(LimitFrameRate(60));
}

TEST_F(FrameTiming, LimiterAndWaitAtZeroFpsAlwaysPass) {
  FakeClock clock(50);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(LimitFrameRate(0));
    EXPECT_TRUE(WaitFrame(0, 0, nullptr));
  }
  SetDrawingBackEndRunning(false);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(WaitFrame(60, 0, nullptr));
  EXPECT_FALSE(GetFrameTimingState().bPacingStarted);
}

// Frame n of a second is due at base + n x 16.67 ms; each second holds 60
// frames and the next begins at base + 1000, for any base, the clock's
// wrap included.
TEST_F(FrameTiming, WaitFramePacesSixtyFramesToEachSecond) {
  for (uint32_t start : {5000u, 0xFFFFFC00u}) {
    ResetFrameTiming();
    FakeClock clock(start);
    const std::vector<uint32_t> at =
        Passes(clock, 2010, 1, [] { return WaitFrame(60, 0, nullptr); });
    ASSERT_EQ(at.size(), 121u) << start;
    const std::pair<size_t, uint32_t> table[] = {
        {0, 0},     {1, 17},     {2, 34},     {3, 50},     {4, 67},   {58, 967},
        {59, 984},  {60, 1000},  {61, 1017},  {62, 1034},  {63, 1050}, {119, 1984},
        {120, 2000},
    };
    for (const auto& [frame, ms] : table) EXPECT_EQ(at[frame], ms) << start << " frame " << frame;
    for (size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 16u) << start << " " << i;
  }
}

TEST_F(FrameTiming, WaitFrameRestartsTheSecondEverySixtyFrames) {
  FakeClock clock(5000);
  Passes(clock, 985, 1, [] { return WaitFrame(60, 0, nullptr); });  // frames 0..59
  EXPECT_EQ(GetFrameTimingState().dwTime_OneSec, 6000u);
  EXPECT_EQ(GetFrameTimingState().nFrameCt_OneSec, 0u);
  clock.Set(6000);
  EXPECT_TRUE(WaitFrame(60, 0, nullptr));
  EXPECT_EQ(GetFrameTimingState().nFrameCt_OneSec, 1u);
}

TEST_F(FrameTiming, ASlowGameStartsEachSecondAfreshWithoutCatchingUp) {
  FakeClock clock(5000);
  // 40 ms a frame: every call is late, so every call passes, each frame
  // more than a period late and so the first of a second of its own.
  EXPECT_EQ(Passes(clock, 2400, 40, [] { return WaitFrame(60, 0, nullptr); }).size(), 60u);
  EXPECT_EQ(GetFrameTimingState().dwTime_OneSec, 5000u + 59 * 40);
  EXPECT_EQ(GetFrameTimingState().nFrameCt_OneSec, 1u);
  // Fast again: frames at 16.67 ms steps from the new base, no burst (the
  // frame at 0 is the last slow one's, already shown).
  clock.Set(5000 + 59 * 40);
  EXPECT_EQ(Passes(clock, 60, 1, [] { return WaitFrame(60, 0, nullptr); }),
            (std::vector<uint32_t>{17, 34, 50}));
}

// A frame late by less than one period is made up by the next: the second
// keeps its base.
TEST_F(FrameTiming, AFrameLessThanAPeriodLateIsMadeUp) {
  FakeClock clock(5000);
  RunFrames(clock, 60, 3);  // frames 0..2, the next due at 5050
  clock.Set(5050 + 16);
  EXPECT_TRUE(WaitFrame(60, 0, nullptr));   // frame 3, 16 ms late
  EXPECT_FALSE(WaitFrame(60, 0, nullptr));  // frame 4 is due at 5066.67 still
  clock.Advance(1);
  EXPECT_TRUE(WaitFrame(60, 0, nullptr));
  EXPECT_EQ(GetFrameTimingState().dwTime_OneSec, 5000u);
  EXPECT_EQ(GetFrameTimingState().nFrameCt_OneSec, 5u);
  // The started frame's present looks at the frame after it: the one
  // counted may be up to two periods late.
  ResetFrameTiming();
  clock.Set(5000);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(WaitStartedFrame(60));
    clock.Advance(17);
  }
  clock.Set(5050 + 33);  // frame 3 took 33 ms of work after its start
  EXPECT_TRUE(WaitStartedFrame(60));
  EXPECT_TRUE(WaitStartedFrame(60));  // frame 4, 16.33 ms late, made up at once
  EXPECT_FALSE(WaitStartedFrame(60));
  EXPECT_EQ(GetFrameTimingState().dwTime_OneSec, 5000u);
  EXPECT_EQ(GetFrameTimingState().nFrameCt_OneSec, 5u);
  // One more millisecond of work and frame 4 would have been more than a
  // period late: frame 3 begins a new second.
  ResetFrameTiming();
  clock.Set(5000);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(WaitStartedFrame(60));
    clock.Advance(17);
  }
  clock.Set(5050 + 34);
  EXPECT_TRUE(WaitStartedFrame(60));
  EXPECT_FALSE(WaitStartedFrame(60));
  EXPECT_EQ(GetFrameTimingState().dwTime_OneSec, 5084u);
  EXPECT_EQ(GetFrameTimingState().nFrameCt_OneSec, 1u);
}

// After a stall of three seconds, whatever frame of its second it fell in,
// the frame shown at its end is the first of a new second and the frames
// after it come one a period: nothing of the lost time is made up.
TEST_F(FrameTiming, AStallBeginsANewSecondAndNothingIsMadeUp) {
  for (bool started : {false, true}) {
    for (uint32_t before : {10u, 59u, 60u, 61u}) {
      for (uint32_t start : {5000u, 0xFFFFFC00u}) {
        SCOPED_TRACE(::testing::Message()
                     << (started ? "WaitStartedFrame" : "WaitFrame") << ", stall after frame "
                     << before << ", from " << start);
        ResetFrameTiming();
        FakeClock clock(start);
        const auto pace = [started] {
          return started ? WaitStartedFrame(60) : WaitFrame(60, 0, nullptr);
        };
        for (uint32_t i = 0; i < before; ++i)
          while (!pace()) clock.Advance(1);
        clock.Advance(3000);
        const uint32_t end = clock.NowMs();
        const std::vector<uint32_t> at = Passes(clock, 2010, 1, pace);
        ASSERT_EQ(at.size(), 121u);
        const std::pair<size_t, uint32_t> table[] = {
            {0, 0}, {1, 17}, {2, 34}, {3, 50}, {59, 984}, {60, 1000}, {61, 1017}, {120, 2000},
        };
        for (const auto& [frame, ms] : table) EXPECT_EQ(at[frame], ms) << "frame " << frame;
        for (size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 16u) << i;
        EXPECT_EQ(GetFrameTimingState().dwTime_OneSec, end + 2000);
      }
    }
  }
}

// The first frame at a new rate is not held back by the frames counted at
// the old one, and the new rate's second then holds exactly its frames.
TEST_F(FrameTiming, ANewRateBeginsItsOwnSecondAtOnce) {
  const struct {
    uint32_t before, framesBefore, after;
  } rows[] = {{120, 100, 60}, {60, 10, 120}, {60, 59, 30}, {60, 30, 0}, {0, 1, 60}};
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.before << " fps then " << r.after);
    ResetFrameTiming();
    FakeClock clock(5000);
    RunFrames(clock, r.before, r.framesBefore);
    const uint32_t changed = clock.NowMs();
    EXPECT_TRUE(FrameDue(r.after));
    EXPECT_TRUE(WaitFrame(r.after, 0, nullptr));
    if (r.after == 0) continue;
    EXPECT_EQ(GetFrameTimingState().dwTime_OneSec, changed);
    RunFrames(clock, r.after, r.after);  // frame `after` of the new rate begins its next second
    EXPECT_EQ(clock.NowMs() - changed, 1000u);
  }
}

TEST_F(FrameTiming, FrameDueTellsWithoutCounting) {
  FakeClock clock(5000);
  EXPECT_TRUE(FrameDue(60));  // nothing has run yet
  EXPECT_FALSE(GetFrameTimingState().bPacingStarted);
  EXPECT_TRUE(WaitFrame(60, 0, nullptr));
  clock.Advance(16);
  EXPECT_FALSE(FrameDue(60));
  EXPECT_TRUE(FrameDue(0));
  EXPECT_TRUE(FrameDue(30));  // another rate would begin a second now
  clock.Advance(1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(FrameDue(60));
  EXPECT_EQ(GetFrameTimingState().nFrameCt_OneSec, 1u);
  EXPECT_TRUE(WaitFrame(60, 0, nullptr));
  EXPECT_EQ(GetFrameTimingState().nFrameCt_OneSec, 2u);
  EXPECT_FALSE(FrameDue(60));
  SetDrawingBackEndRunning(false);
  EXPECT_TRUE(FrameDue(60));
}

std::vector<std::string> g_overlay;
void KeepText(DDSURFACEDATA*, int32_t x, int32_t y, const std::string& text) {
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 16);
  g_overlay.push_back(text);
}

TEST_F(FrameTiming, TheOverlayAveragesSixteenFramesOfSamples) {
  g_overlay.clear();
  SetDebugTextWriter(&KeepText);
  FakeClock clock(5000);
  DDSURFACEDATA* font = reinterpret_cast<DDSURFACEDATA*>(&clock);  // only passed on
  for (int frame = 0; frame < 16; ++frame) {
    StopwatchStart();
    clock.Advance(10);
    StopwatchElapsed(1);  // each frame took 10 ms
    while (!WaitFrame(60, 1, font)) clock.Advance(1);
  }
  ASSERT_EQ(g_overlay.size(), 16u);
  EXPECT_EQ(g_overlay[0], "FPS-Ave 0(0)\ndwTime_OneSec 5010\nnFrameCt_OneSec 1");
  EXPECT_EQ(g_overlay[15], "FPS-Ave 0(10)\ndwTime_OneSec 5010\nnFrameCt_OneSec 16");
  EXPECT_TRUE(GetFrameTimingState().bOverlayReady);
  EXPECT_FALSE(WaitFrame(60, 0, font));  // no overlay without `show`
  EXPECT_EQ(g_overlay.size(), 16u);
}

TEST_F(FrameTiming, CountFpsPublishesOncePerSecond) {
  FakeClock clock(3000);
  std::vector<uint32_t> values;
  for (uint32_t k = 0; k <= 130; ++k) {
    clock.Set(3000 + 16 * k);
    values.push_back(CountFps(1));
  }
  const std::pair<size_t, uint32_t> table[] = {
      {0, 0}, {62, 0}, {63, 63}, {64, 63}, {125, 63}, {126, 62}, {130, 62},
  };
  for (const auto& [call, fps] : table) EXPECT_EQ(values[call], fps) << "call " << call;
  clock.Advance(5000);
  EXPECT_EQ(CountFps(0), 62u);  // a query neither counts nor publishes
  EXPECT_EQ(GetFrameTimingState().nFpsFrames, 4u);
}

TEST_F(FrameTiming, FrameSkipCountTicksEverySixtyFrames) {
  EXPECT_FALSE(FrameSkipCount(0, 60));
  EXPECT_TRUE(FrameSkipCount(2, 0));
  std::vector<int> trueAt;
  for (int call = 1; call <= 130; ++call) {
    if (FrameSkipCount(1, 60)) trueAt.push_back(call);
    EXPECT_EQ(FrameSkipCount(2, 7), call % 60 == 0) << call;
  }
  EXPECT_EQ(trueAt, (std::vector<int>{60, 120}));
  EXPECT_FALSE(FrameSkipCount(0, 60));
  EXPECT_TRUE(FrameSkipCount(2, 60));
}

}  // namespace
