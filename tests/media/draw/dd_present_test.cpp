// Presenting: what reaches the window in each mode, the flip chain, and
// the frame pacing handed to the present.
#include "core/frame_timing.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/media_fixture.h"
#include "tests/support/fake_clock.h"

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
  void TearDown() override {
    DDSetPresentSink(nullptr);
    DDSetPresentByCopy(0);
    MediaFixture::TearDown();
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

TEST_F(Present, WindowedSurfaceModeCopiesIntoTheWindow) {
  ASSERT_TRUE(Init(Mode::kSurface, true));
  Paint(&g_DDBackBuffer, [](int32_t x, int32_t y) { return uint32_t(x * 64 + y); });
  PresentFrame(60, 0);
  EXPECT_EQ(Shown::last, Raw(&g_DDBackBuffer));
  EXPECT_EQ(Raw(&g_DDPrimary), Raw(&g_DDBackBuffer));
  EXPECT_EQ(DDFlip(60, 0, nullptr), 1);  // nothing to flip in this mode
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

TEST_F(Present, FramesArePacedByTheClockAtTheTargetOrTheDisplaysRate) {
  const struct {
    int32_t vsync;
    uint32_t target;
    uint32_t firstToTenth;  // ms from the first frame to the tenth
  } rows[] = {{0, 60, 150}, {0, 120, 75}, {1, 120, 150}, {0, 0, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << "vsync " << r.vsync << " target " << r.target);
    ASSERT_TRUE(DDInit(1, g_hMainWindow, 64, 48, 32, r.vsync, 1, 1, 60, 0, nullptr, nullptr, 0));
    ResetFrameTiming();
    DDFlip(r.target, 0, nullptr);
    const uint32_t first = clock_.NowMs();
    for (int32_t i = 0; i < 9; ++i) DDFlip(r.target, 0, nullptr);
    EXPECT_EQ(clock_.NowMs() - first, r.firstToTenth);
    DDRelease();
  }
}

}  // namespace
