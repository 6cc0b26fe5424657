// The effects that draw through the blits, and text, in surface mode at 32,
// 16 and 8 bits from 8-bit bitmaps on one palette: at 8 bits the frame
// shown is the 32-bit one; at 16 bits it is the 32-bit one with each
// component put into its field as bitmaps are converted (c x m / 255) and
// shown again (v x 255 / m).
#include <algorithm>
#include <list>

#include "media/draw/dd_palette.h"
#include "media/draw/dd_surface.h"
#include "media/fx/dd_distort.h"
#include "media/fx/dd_frame.h"
#include "media/fx/fx_geometry.h"
#include "media/text/font.h"
#include "platform/cp932_literal.h"
#include "tests/media/draw/depth_helpers.h"

namespace {

using FxSurfaceOracle = DepthFixture;

constexpr int32_t kFxOracleW = 128, kFxOracleH = 96;

uint32_t FxOracleSprite(int32_t x, int32_t y) {
  const int32_t dx = 2 * x - 23, dy = 2 * y - 23;
  if (dx * dx + dy * dy > 23 * 23) return kDepthOracleKey;
  return static_cast<uint32_t>(20 + (x * 7 + y * 3) % 200);
}
uint32_t FxOraclePicture(int32_t x, int32_t y) {
  return (x + y) % 5 == 0 ? kDepthOracleKey : static_cast<uint32_t>(1 + (x * 11 + y * 17) % 250);
}

// Draws the scene on `back` (the back buffer, or texture mode's canvas).
void DrawFxOracleScene(int32_t bpp, DDSURFACEDATA* back) {
  DDSURFACEDATA sprite, picture;
  EXPECT_EQ(DDCreateSurfaceFromFile(&sprite, "FxSprite.bmp", 1, bpp, 0, 0, 0, 0, 0, 0, 0),
            DDSURF_OK);
  EXPECT_EQ(DDCreateSurfaceFromFile(&picture, "FxPicture.bmp", 0, bpp, 1, 0, 0, 0, 0, 0, 0),
            DDSURF_OK);
  DDFillSurface(back, 37);
  DDBltDisc(back, 14, 14, 12, 12, 10, 0, &sprite, 12, 12, 1);
  DDBltDisc(back, 42, 14, 12, 10, 12, 3, &picture, 10, 8, 0);
  DDWaveBlt(back, 58, 2, 24, 24, 2, 4.0, 30, 2, &sprite, 0, 0, 1, 0);
  DDWaveBlt(back, 86, 2, 20, 24, 1, 3.0, 0, 3, &picture, 0, 0, 0, 1);
  DDStripeBlt(back, 2, 30, 24, 24, 4, 3, &sprite, 0, 0, 1, 0);
  DDStripeBlt(back, 30, 30, 20, 20, 5, 2, &picture, 0, 0, 0, 1);
  DDFlipCardBlt(back, 54, 30, 24, 24, &sprite, 0, 0, &picture, 0, 0, 20, 20, 1, 5, 1);
  DDFlipCardBlt(back, 80, 30, 24, 24, &sprite, 0, 0, &picture, 0, 0, 20, 20, 1, 15, 0);
  DDQuarterBlt(back, 2, 60, 24, 24, &sprite, 0, 0, 3, 1);
  DDDrawFramedBox(back, 36, 62, 16, 12, &picture, 2, 120);

  // Text composed on the font's work surface and blitted, drawn straight
  // and from glyph sheets.
  std::list<cFont> fonts;
  for (int32_t fast : {0, 1}) {
    cFont& f = fonts.emplace_back();
    EXPECT_TRUE(f.Create("ＭＳ ゴシック"_sj, 0, 16, 16, 18, 200, nullptr, 0, 0, nullptr, fast));
    f.Draw(back, 60, 58 + 18 * fast,
           "Ab"_sj
           "あ漢"_sj);
  }
  fonts.clear();
  DDReleaseSurface(&sprite);
  DDReleaseSurface(&picture);
}

TEST_F(FxSurfaceOracle, EffectsAndTextShowTheThirtyTwoBitPictureAtEachDepth) {
  ASSERT_NO_FATAL_FAILURE(CheckDepthOraclePalette());
  Write("FxPal.bmp", DepthPaletteBmp(DepthOracleColours(), kDepthOracleKey));
  Write("FxSprite.bmp", Bmp8(24, 24, DepthOracleColours(), FxOracleSprite));
  Write("FxPicture.bmp", Bmp8(20, 20, DepthOracleColours(), FxOraclePicture));

  std::vector<uint32_t> frames[3];
  const int32_t depths[3] = {32, 16, 8};
  for (int32_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(depths[k]);
    ASSERT_TRUE(InitAt(depths[k], kFxOracleW, kFxOracleH));
    ASSERT_EQ(DDLoadPaletteFromFile(g_Palette, "FxPal.bmp"), 1);
    g_PaletteSaved = g_Palette;
    ASSERT_EQ(DDSetTransmitFromFile("FxPal.bmp"), 1);
    DrawFxOracleScene(depths[k], &g_DDBackBuffer);
    PresentFrame(60, 0);
    frames[k] = shown_;
    ASSERT_EQ(frames[k].size(), size_t{kFxOracleW * kFxOracleH});
    DDRelease();
  }
  // Every piece drew: the text's colour, the frame's and the key shown by
  // the opaque pieces.
  EXPECT_GT(std::count(frames[0].begin(), frames[0].end(), DepthOracleColour(200)), 100);
  EXPECT_GT(std::count(frames[0].begin(), frames[0].end(), DepthOracleColour(120)), 20);
  EXPECT_GT(std::count(frames[0].begin(), frames[0].end(), 0xFF00FFu), 20);
  EXPECT_GT(std::count(frames[0].begin(), frames[0].end(), DepthOracleColour(37)), 1000);

  for (int32_t k = 1; k < 3; ++k) {
    SCOPED_TRACE(depths[k]);
    int32_t wrong = 0;
    for (size_t i = 0; i < frames[0].size(); ++i) {
      const uint32_t want = k == 1 ? DepthThrough16(frames[0][i]) : frames[0][i];
      if (frames[k][i] != want && ++wrong <= 4)
        ADD_FAILURE() << "at " << i % kFxOracleW << "," << i / kFxOracleW << std::hex << ": "
                      << frames[k][i] << " for " << want;
    }
    EXPECT_EQ(wrong, 0);
  }
}

// Texture mode draws the same scene on a render-target canvas shown
// opaque: at 16 bits each byte enters the canvas's 5-bit field as
// (c x 31 + 127) / 255, and a full-screen back buffer takes the 5-bit green
// doubled into its 6 bits.
TEST_F(FxSurfaceOracle, EffectsAndTextInTextureModeAtSixteenBits) {
  Write("FxSprite.bmp", Bmp8(24, 24, DepthOracleColours(), FxOracleSprite));
  Write("FxPicture.bmp", Bmp8(20, 20, DepthOracleColours(), FxOraclePicture));
  auto frame = [](int32_t bpp, int32_t windowed) {
    EXPECT_TRUE(DDInit(1, g_hMainWindow, kFxOracleW, kFxOracleH, bpp, 0, windowed, 1, 60, 0,
                       nullptr, nullptr, 0));
    for (uint32_t i = 0; i < 256; ++i) {
      const uint32_t c = DepthOracleColour(i);
      g_Palette[i] = PALETTEENTRY{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0};
    }
    g_PaletteSaved = g_Palette;
    DDSetTransmit(255, 0, 255);
    DDSURFACEDATA canvas;
    EXPECT_TRUE(
        DDCreateSurface(&canvas, kFxOracleW, kFxOracleH, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    DrawFxOracleScene(bpp, &canvas);
    DDBlt(&g_DDBackBuffer, 0, 0, kFxOracleW, kFxOracleH, &canvas, 0, 0, 0);
    DDReleaseSurface(&canvas);
    PresentFrame(60, 0);
    DDRelease();
    return shown_;
  };
  const std::vector<uint32_t> frame32 = frame(32, 1);
  ASSERT_EQ(frame32.size(), size_t{kFxOracleW * kFxOracleH});
  EXPECT_GT(std::count(frame32.begin(), frame32.end(), DepthOracleColour(200)), 100);
  EXPECT_GT(std::count(frame32.begin(), frame32.end(), DepthOracleColour(120)), 20);
  auto field = [](uint32_t c, uint32_t m) { return (c * m + 127) / 255 * 255 / m; };
  for (int32_t windowed : {1, 0}) {
    SCOPED_TRACE(windowed ? "window" : "full screen");
    const std::vector<uint32_t> frame16 = frame(16, windowed);
    ASSERT_EQ(frame16.size(), frame32.size());
    int32_t wrong = 0;
    for (size_t i = 0; i < frame32.size(); ++i) {
      const uint32_t p = frame32[i], g = p >> 8 & 0xFF;
      const uint32_t g16 = windowed ? field(g, 31) : (g * 31 + 127) / 255 * 2 * 255 / 63;
      const uint32_t want = field(p >> 16 & 0xFF, 31) << 16 | g16 << 8 | field(p & 0xFF, 31);
      if (frame16[i] != want && ++wrong <= 4)
        ADD_FAILURE() << "at " << i % kFxOracleW << "," << i / kFxOracleW << std::hex << ": "
                      << frame16[i] << " for " << want << " (32 bits " << p << ")";
    }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
