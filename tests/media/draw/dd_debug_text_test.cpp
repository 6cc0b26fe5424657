// Debug text: the cell of each character, the pen, and the frame timing's
// overlay.
#include "core/frame_timing.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/media_fixture.h"
#include "tests/support/fake_clock.h"

namespace {

using DebugText = MediaFixture;
using DebugTextInEachMode = ModeFixture;

TEST_F(DebugText, TheCellOfEachCharacter) {
  const struct {
    uint8_t c;
    int32_t column, row;
  } rows[] = {
      {0x20, 0, 2},   {0x41, 1, 4},   {0x7E, 14, 7}, {0xA1, 1, 10},
      {0xA5, 5, 10},  // before the packed kana: as they are
      {0xA6, 6, 0},   {0xAF, 15, 0},  {0xB0, 0, 1},  {0xBF, 15, 1},  // less 10
      {0xC0, 0, 8},   {0xCF, 15, 8},  {0xD0, 0, 9},  {0xDD, 13, 9},  // less 4
      {0xDE, 14, 13}, {0xFF, 15, 15},
  };
  for (const auto& r : rows) {
    int32_t column = -1, row = -1;
    DDDebugTextCell(r.c, &column, &row);
    EXPECT_EQ(column, r.column) << std::hex << int(r.c);
    EXPECT_EQ(row, r.row) << std::hex << int(r.c);
  }
}

// A 32 x 32 sheet of 2 x 2 cells: cell (c, r) is 0xFF000000 | c << 8 | r,
// its bottom-right pixel transparent.
void MakeFont(DDSURFACEDATA* font, Mode mode) {
  const uint32_t key = mode == Mode::kTexture ? 0u : 0xFF00FFu;
  ASSERT_TRUE(MakePainted(font, 32, 32, 1, [&](int32_t x, int32_t y) {
    if (x % 2 == 1 && y % 2 == 1) return key;
    return 0xFF000000u | uint32_t(x / 2) << 8 | uint32_t(y / 2);
  }));
}

TEST_P(DebugTextInEachMode, GlyphsFollowThePenAndLineFeeds) {
  ASSERT_TRUE(Init(GetParam()));
  DDSetTransmit(255, 0, 255);
  DDSURFACEDATA font;
  MakeFont(&font, GetParam());
  DDSURFACEDATA* target = GetParam() == Mode::kTexture ? &g_DDWorkSD : &g_DDBackBuffer;
  Paint(target, [](int32_t, int32_t) { return 0x55u; });
  // 'A' and 'B' on one line, then 'C' below; at x 60 the pen reaches the
  // screen's width (64) after two cells.
  DDDebugText(target, 4, 2, 2, 2, &font, "AB\nC");
  DDDebugTextF(target, 60, 10, 2, 2, &font, "%d", 420);
  auto glyph = [&](int32_t x, int32_t y, int32_t c) {
    const uint32_t colour = 0xFF000000u | uint32_t(c & 15) << 8 | uint32_t(c >> 4);
    EXPECT_EQ(At(target, x, y), colour) << c;
    EXPECT_EQ(At(target, x + 1, y + 1), 0x55u) << c;  // the transparent pixel
  };
  glyph(4, 2, 'A');
  glyph(6, 2, 'B');
  glyph(4, 4, 'C');
  glyph(60, 10, '4');
  glyph(62, 10, '2');
  glyph(60, 12, '0');
  EXPECT_EQ(At(target, 8, 2), 0x55u);
}

INSTANTIATE_TEST_SUITE_P(Modes, DebugTextInEachMode,
                         ::testing::Values(Mode::kTexture, Mode::kSurface),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

TEST_F(DebugText, GlyphsJoinAQueueTheCallerHasOpen) {
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSURFACEDATA font;
  MakeFont(&font, Mode::kTexture);
  Paint(&g_DDWorkSD, [](int32_t, int32_t) { return 0x55u; });
  DDBeginQueue(1);
  DDSetQueueDepth(&font);
  DDDebugText(&g_DDWorkSD, 0, 0, 2, 2, &font, "AB");
  EXPECT_TRUE(g_DrawQueue.bOpen);
  EXPECT_EQ(g_DrawQueue.Entries.size(), 2u);
  EXPECT_EQ(At(&g_DDWorkSD, 0, 0), 0x55u);
  DDFlushQueue();
  EXPECT_EQ(At(&g_DDWorkSD, 0, 0), 0xFF000104u);
}

TEST_F(DebugText, TheFrameTimingOverlayIsDrawnOnTheBackBuffer) {
  testing_support::FakeClock clock(100);
  ResetFrameTiming();
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSetPresentSink([](const uint32_t*, int32_t, int32_t, int32_t) { return true; });
  DDSURFACEDATA font;  // every cell one colour: each glyph covers 8 x 16
  ASSERT_TRUE(MakePainted(&font, 128, 256, 1, [](int32_t, int32_t) { return 0xFF00C000u; }));
  Paint(&g_DDBackBuffer, [](int32_t, int32_t) { return 0xFF000000u; });
  DDFlip(60, 1, &font);
  EXPECT_EQ(At(&g_DDBackBuffer, 0, 16), 0xFF00C000u);
  EXPECT_EQ(At(&g_DDBackBuffer, 7, 31), 0xFF00C000u);
  EXPECT_EQ(At(&g_DDBackBuffer, 0, 15), 0xFF000000u);
  DDSetPresentSink(nullptr);
  DDRelease();
  ResetFrameTiming();
}

}  // namespace
