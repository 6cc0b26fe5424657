// One scene drawn in surface mode at 32, 16 and 8 bits from 8-bit bitmaps
// on one palette: opaque, keyed, mirrored, stretched and queued blits,
// blits between surfaces, palette fills and a line of text.  At 8 bits the frame shown is
// the 32-bit one; at 16 bits it is the 32-bit one with each component put
// into its field as bitmaps are converted (c x m / 255) and shown again
// (v x 255 / m).
#include <algorithm>

#include "media/draw/dd_palette.h"
#include "media/draw/dd_queue.h"
#include "media/draw/dd_surface.h"
#include "media/text/font.h"
#include "platform/cp932_literal.h"
#include "tests/media/draw/depth_helpers.h"

namespace {

using DepthOracle = DepthFixture;

// A sprite: the key index outside a disc, a pattern of entries inside.
uint32_t OracleSprite(int32_t x, int32_t y) {
  const int32_t dx = 2 * x - 15, dy = 2 * y - 15;
  if (dx * dx + dy * dy > 15 * 15) return kDepthOracleKey;
  return static_cast<uint32_t>(20 + (x * 7 + y * 3) % 200);
}
// An opaque picture with the key index among its pixels.
uint32_t OraclePicture(int32_t x, int32_t y) {
  return (x + y) % 5 == 0 ? kDepthOracleKey : static_cast<uint32_t>(1 + (x * 11 + y * 17) % 250);
}

// Draws the scene and presents it.
void DrawOracleScene(int32_t bpp) {
  DDSURFACEDATA sprite, mirrored, picture, work;
  EXPECT_EQ(DDCreateSurfaceFromFile(&sprite, "Sprite.bmp", 1, bpp, 0, 0, 0, 0, 0, 0, 0), DDSURF_OK);
  EXPECT_EQ(DDCreateSurfaceFromFile(&mirrored, "Sprite.bmp", 1, bpp, 0, 0, 0, 0, 8, 0, 0),
            DDSURF_OK);
  EXPECT_EQ(DDCreateSurfaceFromFile(&picture, "Picture.bmp", 0, bpp, 1, 0, 0, 0, 0, 0, 0),
            DDSURF_OK);
  EXPECT_TRUE(DDCreateSurface(&work, 24, 24, 1, 0, 0, 0, 0));

  DDSURFACEDATA* back = &g_DDBackBuffer;
  DDFillSurface(back, 37);
  DDFillRect(back, 40, 30, 30, 30, 120);
  DDFillRect(back, -5, -5, 12, 12, 0);
  DDPutPixel(back, 63, 47, 200);
  DDCircle(back, 50, 12, 9, 77);
  DDBlt(back, 2, 2, 20, 14, &picture, 0, 0, 0);                  // opaque, key pixels included
  DDBlt(back, 24, 4, 16, 16, &sprite, 0, 0, 1);                  // keyed
  DDBlt(back, -6, 20, 16, 16, &sprite, 0, 0, 1);                 // clipped on the left
  DDBlt(back, 44, 2, 16, 16, &mirrored, 0, 0, 1);                // mirrored frames
  DDStretchBlt(back, 4, 24, 24, 20, &sprite, 0, 0, 16, 16, 1);   // stretched
  DDStretchBlt(back, 56, 36, 10, 9, &picture, 3, 2, 17, 13, 0);  // shrunk, hanging out
  DDFillSurface(&work, kDepthOracleKey);
  DDFillRect(&work, 4, 4, 8, 8, 150);
  DDBlt(&work, 6, 6, 16, 16, &sprite, 0, 0, 1);
  DDBeginQueue(1);
  DDSetQueueDepth(&work);
  DDBlt(back, 30, 22, 24, 24, &work, 0, 0, 1);  // queued, keyed
  DDBlt(back, 10, 30, 16, 16, &sprite, 0, 0, 1);
  DDFlushQueue();
  DDBlt(back, 30, 30, 20, 10, back, 0, 0, 0);  // the back buffer onto itself
  cFont font;
  EXPECT_TRUE(font.Create("ＭＳ ゴシック"_sj, 0, 12, 12, 14, 252, nullptr, 0, 0, nullptr, 0));
  font.Draw(back, 8, 32,
            "Tx"_sj
            "字"_sj);
  font.Release();

  DDReleaseSurface(&sprite);
  DDReleaseSurface(&mirrored);
  DDReleaseSurface(&picture);
  DDReleaseSurface(&work);
  PresentFrame(60, 0);
}

TEST_F(DepthOracle, EachDepthShowsTheThirtyTwoBitPicture) {
  ASSERT_NO_FATAL_FAILURE(CheckDepthOraclePalette());
  Write("Pal.bmp", DepthPaletteBmp(DepthOracleColours(), kDepthOracleKey));
  Write("Sprite.bmp", Bmp8(16, 16, DepthOracleColours(), OracleSprite));
  Write("Picture.bmp", Bmp8(20, 14, DepthOracleColours(), OraclePicture));

  std::vector<uint32_t> frames[3];
  const int32_t depths[3] = {32, 16, 8};
  for (int32_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(depths[k]);
    ASSERT_TRUE(InitAt(depths[k]));
    ASSERT_EQ(DDLoadPaletteFromFile(g_Palette, "Pal.bmp"), 1);
    g_PaletteSaved = g_Palette;
    ASSERT_EQ(DDSetTransmitFromFile("Pal.bmp"), 1);
    DrawOracleScene(depths[k]);
    frames[k] = shown_;
    ASSERT_EQ(frames[k].size(), 64u * 48u);
    DDRelease();
  }
  // The scene shows every kind of pixel: the key colour (opaque copies),
  // the background and the sprites.
  EXPECT_NE(std::count(frames[0].begin(), frames[0].end(), 0xFF00FFu), 0);
  EXPECT_NE(std::count(frames[0].begin(), frames[0].end(), DepthOracleColour(37)), 0);
  EXPECT_GT(std::count(frames[0].begin(), frames[0].end(), DepthOracleColour(252)), 30);

  std::vector<uint32_t> want16;
  for (uint32_t p : frames[0]) want16.push_back(DepthThrough16(p));
  int32_t wrong16 = 0, wrong8 = 0;
  for (size_t i = 0; i < frames[0].size(); ++i) {
    const bool bad16 = frames[1][i] != want16[i];
    if (bad16 && ++wrong16 <= 3)
      ADD_FAILURE() << "16 bits at " << i % 64 << "," << i / 64 << std::hex << ": " << frames[1][i]
                    << " for " << frames[0][i];
    wrong8 += frames[2][i] != frames[0][i];
  }
  EXPECT_EQ(wrong16, 0);
  EXPECT_EQ(wrong8, 0);
}

}  // namespace
