// Texture mode's quad paths at 16 bits: the tint, the translucent copy,
// the coloured copy and the screen fade drawn onto the back buffer at 32
// and at 16 bits, from textures whose colours each format holds exactly.
// The 16-bit back buffer holds the 32-bit result with each byte entering
// its field as (c x m + 127) / 255.
#include <functional>
#include <string>
#include <vector>

#include "media/fx/fx_palette.h"
#include "media/fx/fx_tint.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/media/media_fixture.h"

namespace {

class FxTextureQuads : public MediaFixture {};
// The fixture's reading of raw pixels, for the helpers below.
struct QuadPixels : MediaFixture {
  using MediaFixture::Raw;
};

uint32_t QuadField5(uint32_t v) { return v * 255 / 31; }
// Red and blue any 5-bit value widened, green 0: the same bytes whether a
// texel lands on A1R5G5B5 or on R5G6B5 (where its green is doubled, so
// that 31 becomes 62).  Entry 5, the background only, has green 255,
// which the back buffer's own fields hold.
std::vector<uint32_t> QuadPalette() {
  std::vector<uint32_t> out = {0xFF00FF};
  for (uint32_t i = 1; i < 11; ++i)
    out.push_back(QuadField5(i * 3 + 1) << 16 | (i == 5 ? 0xFF00u : 0u) | QuadField5(30 - i * 3));
  return out;
}
uint32_t QuadSpriteIndex(int32_t x, int32_t y) {
  if (x == 0 || (x + y) % 5 == 0) return 0;
  const uint32_t k = 1u + uint32_t(x * 3 + y) % 9;
  return k < 5 ? k : k + 1;
}

using QuadDraw = std::function<void(DDSURFACEDATA* back, DDSURFACEDATA* sprite)>;

// The back buffer after `draw` at the depth, as 0xRRGGBB of each depth's
// own fields (16 bits: field values; 32 bits: bytes).
std::vector<uint32_t> QuadFrame(int32_t bpp, bool windowed, const QuadDraw& draw) {
  EXPECT_TRUE(DDInit(1, g_hMainWindow, 32, 24, bpp, 0, windowed ? 1 : 0, 1, 60, 0, nullptr,
                     nullptr, 0));
  DDResetFades();
  DDSetTransmit(255, 0, 255);
  const std::vector<uint32_t> colours = QuadPalette();
  for (size_t i = 0; i < colours.size(); ++i) {
    const uint32_t c = colours[i];
    g_Palette[i] = PALETTEENTRY{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0};
  }
  DDSURFACEDATA sprite;
  EXPECT_EQ(DDCreateSurfaceFromFile(&sprite, "quad.bmp", 1, bpp, 0, 0, 0, 0, 0, 0, 0), 0);
  DDSURFACEDATA* back = &g_DDBackBuffer;
  DDFillSurface(back, 5);
  draw(back, &sprite);
  std::vector<uint32_t> out;
  for (uint32_t p : QuadPixels::Raw(back)) {
    if (bpp == 32) {
      out.push_back(p & 0xFFFFFF);
    } else if (windowed) {
      out.push_back((p >> 10 & 31) << 16 | (p >> 5 & 31) << 8 | (p & 31));
    } else {
      out.push_back((p >> 11 & 31) << 16 | (p >> 5 & 63) << 8 | (p & 31));
    }
  }
  DDReleaseSurface(&sprite);
  DDRelease();
  return out;
}

uint32_t QuadNarrow(uint32_t rgb, bool windowed) {
  auto field = [](uint32_t c, uint32_t m) { return (c * m + 127) / 255; };
  return field(rgb >> 16 & 0xFF, 31) << 16 | field(rgb >> 8 & 0xFF, windowed ? 31 : 63) << 8 |
         field(rgb & 0xFF, 31);
}

TEST_F(FxTextureQuads, SixteenBitsHoldTheThirtyTwoBitResultInTheFields) {
  Write("quad.bmp", Bmp8(12, 10, QuadPalette(), QuadSpriteIndex));
  const struct {
    const char* what;
    QuadDraw draw;
  } rows[] = {
      {"tint",
       [](DDSURFACEDATA* b, DDSURFACEDATA* s) {
         for (int32_t n = 1; n <= 4; ++n)
           EXPECT_EQ(DDTintBlt(b, 1 + (n - 1) % 2 * 14, 1 + (n - 1) / 2 * 11, 12, 10, s, 0, 0, 1,
                               g_Palette, &g_BlendTable, 4 + n, n),
                     1);
       }},
      {"translucent copy",
       [](DDSURFACEDATA* b, DDSURFACEDATA* s) {
         EXPECT_EQ(DDAlphaBlt(b, 1, 1, 12, 10, s, 0, 0, 1, nullptr, 100), 1);
         EXPECT_EQ(DDAlphaBlt(b, 15, 1, 12, 10, s, 0, 0, 0, nullptr, 200), 1);
         EXPECT_EQ(DDHalfAlphaBlt(b, 8, 12, 12, 10, s, 0, 0, 1, nullptr), 1);
       }},
      {"coloured copy",
       [](DDSURFACEDATA* b, DDSURFACEDATA* s) {
         EXPECT_EQ(DDChangeColorEx(b, 0, 0, 32, 24, s, 90, 200, 120, 40), 1);
       }},
      {"screen fade",
       [](DDSURFACEDATA* b, DDSURFACEDATA* s) {
         DDBlt(b, 3, 3, 12, 10, s, 0, 0, 1);
         DDFadeOut(g_Palette, 0, 255, 0, 0, 0, 25, g_PaletteSaved, 0);
         DDFadeOut(g_Palette, 0, 255, 0, 0, 0, 25, g_PaletteSaved, 0);
       }},
  };
  for (const auto& row : rows) {
    const std::vector<uint32_t> frame32 = QuadFrame(32, true, row.draw);
    for (bool windowed : {true, false}) {
      SCOPED_TRACE(std::string(row.what) + (windowed ? ", window" : ", full screen"));
      const std::vector<uint32_t> frame16 = QuadFrame(16, windowed, row.draw);
      ASSERT_EQ(frame16.size(), frame32.size());
      int32_t wrong = 0, background = 0;
      for (size_t i = 0; i < frame32.size(); ++i) {
        background += frame32[i] == QuadPalette()[5];
        const uint32_t want = QuadNarrow(frame32[i], windowed);
        if (frame16[i] != want && ++wrong <= 4)
          ADD_FAILURE() << "at " << i % 32 << "," << i / 32 << std::hex << ": " << frame16[i]
                        << " for " << want << " (32 bits " << frame32[i] << ")";
      }
      EXPECT_EQ(wrong, 0);
      EXPECT_LT(background, int32_t(frame32.size()) - 60);  // the drawing shows
    }
  }
}

}  // namespace
