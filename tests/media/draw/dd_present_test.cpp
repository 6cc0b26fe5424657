// Presenting: what reaches the window in each mode, the flip chain, and
// the frame pacing handed to the present.
#include "core/frame_timing.h"
#include "media/draw/alpha_summary.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/media_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scripted_events.h"

namespace {

struct Shown {
  static inline std::vector<uint32_t> last;
  static inline int32_t count = 0;
  static bool Sink(const uint32_t* pixels, int32_t width, int32_t height, int32_t pitch) {
    last.clear();
    for (int32_t y = 0; y < height; ++y)
      last.insert(last.end(), pixels + static_cast<size_t>(y) * pitch,
                  pixels + static_cast<size_t>(y) * pitch + width);
    ++count;
    return true;
  }
};

class Present : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    Shown::last.clear();
    Shown::count = 0;
    DDSetPresentSink(&Shown::Sink);
    DDSetPresentByCopy(0);
    ResetFrameTiming();
  }
  static uint32_t Fill(uint32_t colour) {
    Paint(&g_DDBackBuffer, [&](int32_t, int32_t) { return colour; });
    return colour;
  }
  testing_support::FakeClock clock_{1000};
};

TEST_F(Present, TextureModePresentsTheBackBuffer) {
  ASSERT_TRUE(Init(Mode::kTexture));
  Paint(&g_DDBackBuffer, [](int32_t x, int32_t y) { return 0xFF000000u | uint32_t(x * 64 + y); });
  EXPECT_EQ(DDFlip(60, 0, nullptr), 1);
  EXPECT_EQ(Shown::count, 1);
  EXPECT_EQ(Shown::last, Raw(&g_DDBackBuffer));
  EXPECT_EQ(lpDTCon->bInScene, 0);
  PresentFrame(60, 0);
  EXPECT_EQ(Shown::count, 2);
}

// While the virtual back buffer is on, the present shows it as it is where
// its copy would copy its words as they are, and the back buffer gets the
// copy once it is reached again with the mode off; otherwise the copy is
// made.  Either way the frame shown and the back buffer after are those of
// the copy.
TEST_F(Present, TheVirtualBackBufferIsShownAsItsCopyWouldBe) {
  const struct {
    const char* name;
    uint32_t alpha;    // of every pixel of the virtual picture but one
    uint32_t corner;   // the alpha of its pixel (0, 0)
    bool summarised;   // its alpha summary made before the present
    bool overlay;      // the timing overlay asked for
    bool shownAsItIs;
  } rows[] = {
      {"opaque", 0xFF, 0xFF, true, false, true},
      {"one pixel translucent", 0xFF, 0x80, true, false, false},
      {"alphas not known", 0xFF, 0xFF, false, false, false},
      {"all clear", 0x00, 0x00, true, false, false},
      {"with the overlay", 0xFF, 0xFF, true, true, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(Init(Mode::kTexture));
    Fill(0xFF123456u);
    DDSetVirtualMode(1);
    const PixelFn picture = [&](int32_t x, int32_t y) {
      return (x == 0 && y == 0 ? r.corner : r.alpha) << 24 | uint32_t(x * 64 + y);
    };
    Paint(&g_DDVirBackBuffer, picture);
    const cPixelSurface& virt = *g_DDVirBackBuffer.Pixels();
    if (r.summarised) AlphaSummaryOf(virt, int64_t{virt.Width()} * virt.Height());
    const std::vector<uint32_t> copied =
        Picture(64, 48, [&](int32_t x, int32_t y) { return picture(x, y) | 0xFF000000u; });
    DDSURFACEDATA font;
    DDFlip(60, r.overlay ? 1 : 0, r.overlay ? &font : nullptr);
    EXPECT_EQ(Shown::last, copied);
    EXPECT_EQ(lpDTCon->bBackBehind, r.shownAsItIs ? 1 : 0);
    EXPECT_EQ(lpDTCon->nAlphaOp, D3DTOP_SELECTARG1);  // as the copy leaves it
    // The mode turned off without a copy (as a new start does): the back
    // buffer is reached through a lock, then the present shows it.
    lpDTCon->bVirtual = 0;
    EXPECT_EQ(Raw(&g_DDBackBuffer), copied);
    EXPECT_EQ(lpDTCon->bBackBehind, 0);
    DDFlip(60, 0, nullptr);
    EXPECT_EQ(Shown::last, copied);
    DDRelease();
  }
}

TEST_F(Present, WindowedSurfaceModeCopiesIntoTheWindow) {
  ASSERT_TRUE(Init(Mode::kSurface, true));
  Paint(&g_DDBackBuffer, [](int32_t x, int32_t y) { return uint32_t(x * 64 + y); });
  PresentFrame(60, 0);
  EXPECT_EQ(Shown::last, Raw(&g_DDBackBuffer));
  EXPECT_EQ(Raw(&g_DDPrimary), Raw(&g_DDBackBuffer));
  EXPECT_EQ(DDFlip(60, 0, nullptr), 1);  // nothing to flip in this mode
}

// A window whose client area is the back buffer shows the back buffer's
// own pixels, at each depth: the primary holds the frame shown after every
// present, as a copy would leave it, with no copy made; a restore gives the
// primary its own pixels back, cleared, and the next present shares again.
TEST_F(Present, WindowedSurfaceModeShowsTheBackBufferWithoutACopy) {
  for (const int32_t bpp : {8, 16, 32}) {
    SCOPED_TRACE(bpp);
    ASSERT_TRUE(DDInit(0, g_hMainWindow, 64, 48, bpp, 0, 1, 1, 60, 0, nullptr, nullptr, 0));
    for (const uint32_t base : {0x10u, 0x20u}) {
      Paint(&g_DDBackBuffer, [&](int32_t x, int32_t y) { return (base + x * 3 + y) & 0xFFu; });
      const std::vector<uint32_t> drawn = Raw(&g_DDBackBuffer);
      const int32_t before = Shown::count;
      PresentFrame(60, 0);
      EXPECT_EQ(Shown::count, before + 1);
      EXPECT_EQ(g_DDPrimary.Pixels(), g_DDBackBuffer.Pixels());
      EXPECT_EQ(Raw(&g_DDPrimary), drawn);
      EXPECT_EQ(Raw(&g_DDBackBuffer), drawn);
      if (bpp == 32) {
        EXPECT_EQ(Shown::last, drawn);
      }
    }
    DDTestLoseSurfaces();
    ASSERT_TRUE(DDRestore());
    EXPECT_NE(g_DDPrimary.Pixels(), g_DDBackBuffer.Pixels());
    EXPECT_EQ(Raw(&g_DDPrimary), std::vector<uint32_t>(64 * 48, 0u));
    EXPECT_EQ(Raw(&g_DDBackBuffer), std::vector<uint32_t>(64 * 48, 0u));
    Paint(&g_DDBackBuffer, [](int32_t x, int32_t) { return uint32_t(x); });
    PresentFrame(60, 0);
    EXPECT_EQ(Raw(&g_DDPrimary), Raw(&g_DDBackBuffer));
    EXPECT_EQ(g_DDPrimary.Pixels(), g_DDBackBuffer.Pixels());
    DDRelease();
  }
}

TEST_F(Present, FullScreenSurfaceModeFlipsOrCopies) {
  ASSERT_TRUE(Init(Mode::kSurface, false));
  ASSERT_EQ(g_lpDD->FlipChain.size(), 2u);
  const uint32_t a = Fill(0x0000AA), b = Fill(0x0000BB);
  Fill(a);
  PresentFrame(60, 0);
  EXPECT_EQ(Shown::last, std::vector<uint32_t>(64 * 48, a));
  // The back buffer is now the surface that was in front.
  EXPECT_EQ(Raw(&g_DDBackBuffer), std::vector<uint32_t>(64 * 48, 0u));
  Fill(b);
  PresentFrame(60, 0);
  EXPECT_EQ(Shown::last, std::vector<uint32_t>(64 * 48, b));
  EXPECT_EQ(Raw(&g_DDBackBuffer), std::vector<uint32_t>(64 * 48, a));
  // A fast stage, or start-up's choice, copies instead: the back buffer stays.
  PresentFrame(60, 1);
  EXPECT_EQ(Shown::last, std::vector<uint32_t>(64 * 48, a));
  EXPECT_EQ(Raw(&g_DDBackBuffer), std::vector<uint32_t>(64 * 48, a));
  DDSetPresentByCopy(1);
  Fill(b);
  PresentFrame(60, 0);
  EXPECT_EQ(Shown::last, std::vector<uint32_t>(64 * 48, b));
  EXPECT_EQ(Raw(&g_DDBackBuffer), std::vector<uint32_t>(64 * 48, b));
}

// Ten seconds of frames take ten seconds (within one frame) in both modes,
// windowed and full screen, with vsync (on a 75 Hz display) or without,
// whatever each frame's work takes, a late frame being made up by the next:
// the frame loop waits (WaitFrameDD), works, and presents.
TEST_F(Present, EveryModeShowsTheRateAskedFor) {
  const struct {
    Mode mode;
    int32_t windowed, vsync;
    uint32_t fps, workMs, lateMs;  // lateMs: every tenth frame's work takes that long
    int32_t fastStage;
  } rows[] = {
      {Mode::kTexture, 1, 0, 60, 0, 0, 0},  {Mode::kTexture, 0, 0, 60, 0, 0, 0},
      {Mode::kSurface, 1, 0, 60, 0, 0, 0},  {Mode::kSurface, 0, 0, 60, 0, 0, 0},
      {Mode::kTexture, 1, 1, 60, 5, 0, 0},  {Mode::kTexture, 0, 1, 60, 5, 0, 0},
      {Mode::kSurface, 1, 1, 60, 5, 0, 0},  {Mode::kSurface, 0, 1, 60, 5, 0, 0},
      {Mode::kTexture, 1, 0, 60, 2, 25, 0}, {Mode::kSurface, 0, 0, 60, 2, 25, 0},
      {Mode::kTexture, 0, 0, 120, 3, 0, 1}, {Mode::kSurface, 0, 1, 120, 3, 0, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message()
                 << ModeName(r.mode) << (r.windowed ? " windowed" : " full") << " vsync " << r.vsync
                 << " at " << r.fps << " fps, " << r.workMs << " ms of work, late " << r.lateMs);
    ASSERT_TRUE(DDInit(r.mode == Mode::kTexture ? 1 : 0, g_hMainWindow, 64, 48, 32, r.vsync,
                       r.windowed, 1, 75, 0, nullptr, nullptr, 0));
    ResetFrameTiming();
    Shown::count = 0;
    const uint32_t frames = r.fps * 10;
    uint32_t first = 0;
    for (uint32_t i = 0; i <= frames; ++i) {
      WaitFrameDD(r.fps);
      clock_.Advance(i % 10 == 5 ? r.lateMs : r.workMs);
      PresentFrame(r.fps, r.fastStage);
      if (i == 0) first = clock_.NowMs();
    }
    EXPECT_EQ(Shown::count, static_cast<int32_t>(frames) + 1);
    // From the first frame to the one after the last.
    EXPECT_NEAR(static_cast<double>(clock_.NowMs() - first), 10000.0, 1000.0 / r.fps);
    DDRelease();
  }
}

// A stall of three seconds (a dialog in the frame's work, or a lost focus
// between frames), in whatever frame of its second: the frames after it
// come one a frame period, as they would have without it, in both modes;
// none of the lost time is made up by frames shown back to back.
TEST_F(Present, AfterAStallFramesKeepTheirPeriods) {
  const struct {
    Mode mode;
    uint32_t fps, workMs, framesBefore;
    bool inFrame;
  } rows[] = {
      {Mode::kTexture, 60, 0, 10, true},  {Mode::kSurface, 60, 0, 10, true},
      {Mode::kTexture, 60, 3, 40, true},  {Mode::kSurface, 60, 3, 40, true},
      {Mode::kTexture, 60, 3, 59, false}, {Mode::kSurface, 60, 3, 59, false},
      {Mode::kTexture, 60, 0, 30, false}, {Mode::kSurface, 60, 0, 30, false},
      {Mode::kTexture, 120, 2, 70, true}, {Mode::kSurface, 120, 2, 70, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << ModeName(r.mode) << " at " << r.fps << " fps, " << r.workMs
                                      << " ms of work, stall after " << r.framesBefore << " frames "
                                      << (r.inFrame ? "in a frame" : "between frames"));
    ASSERT_TRUE(Init(r.mode, true));
    ResetFrameTiming();
    std::vector<uint32_t> shown;  // the times of the presents after the stall
    for (uint32_t i = 0; i <= r.framesBefore + 3 * r.fps; ++i) {
      if (!r.inFrame && i == r.framesBefore) clock_.Advance(3000);
      WaitFrameDD(r.fps);
      clock_.Advance(r.workMs);
      if (r.inFrame && i == r.framesBefore) clock_.Advance(3000);
      PresentFrame(r.fps, 0);
      if (i >= r.framesBefore) shown.push_back(clock_.NowMs());
    }
    // One frame a period: never two within less than one period (to the
    // millisecond), and no second holds more than its frames and one.
    const uint32_t period = 1000 / r.fps;
    for (size_t k = 1; k < shown.size(); ++k)
      ASSERT_GE(shown[k] - shown[k - 1], period) << "present " << k << " after the stall";
    for (size_t k = 0; k < shown.size(); ++k) {
      size_t n = 0;
      while (k + n < shown.size() && shown[k + n] - shown[k] < 1000) ++n;
      ASSERT_LE(n, r.fps + 1) << "the second from present " << k << " after the stall";
    }
    // And the rate is the one asked for again.
    EXPECT_NEAR(static_cast<double>(shown.back() - shown.front()), 3000.0, 1000.0 / r.fps);
    DDRelease();
  }
}

// The wait at the start of a frame holds surface mode until the frame is
// due and leaves the count to the present; texture mode does not wait there.
TEST_F(Present, TheFrameWaitHoldsSurfaceModeWithoutCounting) {
  ASSERT_TRUE(Init(Mode::kSurface, true));
  WaitFrameDD(60);
  EXPECT_EQ(clock_.NowMs(), 1000u);
  PresentFrame(60, 0);
  EXPECT_EQ(GetFrameTimingState().nFrameCt_OneSec, 1u);
  WaitFrameDD(60);
  EXPECT_EQ(clock_.NowMs(), 1017u);
  EXPECT_EQ(GetFrameTimingState().nFrameCt_OneSec, 1u);
  clock_.Advance(30);  // a long frame: its present does not wait
  PresentFrame(60, 0);
  EXPECT_EQ(clock_.NowMs(), 1047u);
  EXPECT_EQ(GetFrameTimingState().nFrameCt_OneSec, 2u);
  DDRelease();

  ResetFrameTiming();
  ASSERT_TRUE(Init(Mode::kTexture, true));
  PresentFrame(60, 0);
  const uint32_t shown = clock_.NowMs();
  WaitFrameDD(60);
  EXPECT_EQ(clock_.NowMs(), shown);
  PresentFrame(60, 0);
  EXPECT_EQ(clock_.NowMs(), shown + 17);
}

// A clock that moves only by sleeps goes straight to each frame's due time:
// every present comes at the very millisecond it comes when the clock is
// stepped 1 ms at a time, and the wait of a frame looks at the events once
// instead of once a millisecond.
TEST_F(Present, AClockMovedOnlyBySleepsGoesStraightToEachDueTime) {
  const struct {
    Mode mode;
    uint32_t fps, workMs;
  } rows[] = {
      {Mode::kTexture, 60, 0},  {Mode::kSurface, 60, 0}, {Mode::kTexture, 60, 3},
      {Mode::kSurface, 60, 3},  {Mode::kTexture, 75, 1}, {Mode::kSurface, 144, 2},
      {Mode::kTexture, 120, 5}, {Mode::kSurface, 7, 20},
  };
  testing_support::ScriptedEvents events;
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message()
                 << ModeName(r.mode) << " at " << r.fps << " fps, " << r.workMs << " ms of work");
    std::vector<uint32_t> shown[2];
    int32_t mostPumps[2] = {0, 0};
    for (int32_t stepped = 0; stepped < 2; ++stepped) {
      clock_.SetStepped(stepped == 1);
      clock_.Set(1000);
      ASSERT_TRUE(Init(r.mode, true));
      ResetFrameTiming();
      for (uint32_t i = 0; i < 2 * r.fps + 5; ++i) {
        const int32_t polls = events.polls;
        WaitFrameDD(r.fps);
        clock_.Advance(i % 25 == 7 ? 40 : r.workMs);  // now and then a late frame
        PresentFrame(r.fps, 0);
        shown[stepped].push_back(clock_.NowMs());
        mostPumps[stepped] = std::max(mostPumps[stepped], events.polls - polls);
      }
      DDRelease();
    }
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(mostPumps[0], 1);
    EXPECT_GT(mostPumps[1], 1);  // the stepped clock pumps each millisecond
  }
  clock_.SetStepped(false);
}

}  // namespace
