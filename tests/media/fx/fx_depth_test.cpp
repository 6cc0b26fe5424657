// The per-pixel effects and palette effects at 8 bits, the copies of the
// lens and the rotation, and the transparency and write rules of each mode
// and depth below 32 bits.
#include <string>
#include <vector>

#include "core/frame_timing.h"
#include "media/draw/dd_present.h"
#include "media/fx/fx_blur.h"
#include "media/fx/fx_geometry.h"
#include "media/fx/fx_palette.h"
#include "media/fx/fx_tint.h"
#include "platform/cp932_literal.h"
#include "tests/media/fx/fx_depth_fixture.h"
#include "tests/support/fake_clock.h"

namespace {

TEST_F(FxDepth, LocksTransparencyAndWritesFollowModeAndDepth) {
  const struct {
    DepthRun run;
    bool back;          // the back buffer, else a plain surface
    int32_t bytes;      // of a locked pixel
    uint32_t transmit;  // g_DDTransmit (surface mode)
    std::vector<std::pair<uint32_t, bool>> transparent;
    uint32_t r, g, b;  // a computed colour in the texture format's ranges
    uint32_t written;
  } rows[] = {
      {kSurface8, false, 1, 5, {{5, true}, {0, false}, {6, false}}, 0, 0, 0, 0x77},
      {kSurface8, true, 1, 5, {{5, true}, {0, false}}, 0, 0, 0, 0x77},
      {kSurface16, false, 2, 0xF81F, {{0xF81F, true}, {0, false}}, 31, 40, 3, Pack565(31, 40, 3)},
      {kSurface16, true, 2, 0xF81F, {{0xF81F, true}, {0xF81E, false}}, 1, 63, 0, Pack565(1, 63, 0)},
      // Texture mode: bits 15 and 13 both clear; 0x2000 stays opaque.
      {kTexture16Window,
       false,
       2,
       0,
       {{0x2000, false}, {0, true}, {0x1FFF, true}, {0x8000, false}},
       31,
       31,
       0,
       Pack1555(31, 31, 0)},
      {kTexture16Window,
       true,
       2,
       0,
       {{0x2000, false}, {0x5FFF, true}},
       3,
       17,
       9,
       Pack1555(3, 17, 9)},
      {kTexture16Full, false, 2, 0, {{0x2000, false}, {0, true}}, 31, 31, 0, Pack1555(31, 31, 0)},
      // The full-screen back buffer: R5G6B5, green doubled, no alpha.
      {kTexture16Full, true, 2, 0, {{0x2000, false}, {0, true}}, 31, 31, 1, Pack565(31, 62, 1)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.run.name) + (row.back ? " back" : " plain"));
    Run(row.run);
    g_DDTransmit = row.transmit;
    DDSURFACEDATA* s = row.back ? &g_DDBackBuffer : &Filled(4, 3, 0x77);
    cSurfaceLock lock(s);
    ASSERT_TRUE(lock.Locked());
    EXPECT_EQ(lock.m_nBytes, row.bytes);
    EXPECT_GE(lock.m_nPitch, lock.m_nWidth);
    const PIXELRULES rules = DDPixelRules(lock.m_lpSD);
    for (const auto& [pixel, transparent] : row.transparent)
      EXPECT_EQ(IsTransparentPixel(rules, pixel), transparent) << std::hex << pixel;
    EXPECT_EQ(ComposePixel(rules, 0x77, row.r, row.g, row.b), row.written);
  }
}

// 8 bits: every step of the tint is one look-up g_BlendTable[i x 256 +
// colour]; the transparent number is left out with the flag.
TEST_F(FxDepth, TintAtEightBitsStepsThroughTheBlendTable) {
  Run(kSurface8);
  FillDepthBlendTable();
  g_DDTransmit = 5;
  auto steps = [](uint32_t i, int32_t n) {
    for (int32_t k = 0; k < n; ++k) i = g_BlendTable[i * 256 + 40];
    return i;
  };
  const std::vector<uint32_t> source = {5, 0, 17, 200};
  for (int32_t strength : {1, 2, 3, 7, 1000}) {
    for (int32_t transparent : {1, 0}) {
      SCOPED_TRACE(strength * 10 + transparent);
      DDSURFACEDATA& src = Made(4, 1, [&](int32_t x, int32_t) { return source[x]; });
      DDSURFACEDATA& dst = Filled(4, 1, 9);
      ASSERT_EQ(DDTintBlt(&dst, 0, 0, 4, 1, &src, 0, 0, transparent, g_Palette, &g_BlendTable, 40,
                          strength),
                1);
      std::vector<uint32_t> want;
      for (uint32_t p : source) want.push_back(transparent && p == 5 ? 9 : steps(p, strength));
      EXPECT_EQ(Raw(&dst), want);
    }
  }
}

// 8 bits: a destination of number 0 takes the source; otherwise the table's
// mix of destination and source; source number 0 is left out with the flag.
TEST_F(FxDepth, HalfAlphaAtEightBitsMixesByTheTable) {
  Run(kSurface8);
  FillDepthBlendTable();
  g_DDTransmit = 5;
  const std::vector<uint32_t> source = {7, 0, 7, 5};
  const std::vector<uint32_t> before = {0, 3, 3, 3};
  DDSURFACEDATA& src = Made(4, 1, [&](int32_t x, int32_t) { return source[x]; });
  DDSURFACEDATA& dst = Made(4, 1, [&](int32_t x, int32_t) { return before[x]; });
  ASSERT_EQ(DDHalfAlphaBlt(&dst, 0, 0, 4, 1, &src, 0, 0, 1, &g_BlendTable), 1);
  const uint32_t mix = (3 * 3 + 5 + 1) & 0xFF;  // the key number is mixed like any other
  EXPECT_EQ(Raw(&dst), (std::vector<uint32_t>{7, 3, (3 * 3 + 7 + 1) & 0xFF, mix}));
  DDSURFACEDATA& dst2 = Made(4, 1, [&](int32_t x, int32_t) { return before[x]; });
  ASSERT_EQ(DDHalfAlphaBlt(&dst2, 0, 0, 4, 1, &src, 0, 0, 0, nullptr), 1);
  EXPECT_EQ(At(&dst2, 1, 0), (3u * 3 + 0 + 1) & 0xFF);
}

// 8 bits: a block takes its top-left number, and stays unpainted when that
// is the transparent number; the blur draws nothing and says why.
TEST_F(FxDepth, MosaicByNumberAndNoBlurAtEightBits) {
  Run(kSurface8);
  g_DDTransmit = 5;
  DDSURFACEDATA& src = Made(4, 2, [](int32_t x, int32_t y) { return x < 2 ? 20 + y : 5 - y; });
  DDSURFACEDATA& dst = Filled(4, 2, 9);
  ASSERT_EQ(DDMosaic(&dst, 0, 0, 4, 2, 2, &src, 0, 0, 1), 1);
  EXPECT_EQ(Raw(&dst), (std::vector<uint32_t>{20, 20, 9, 9, 20, 20, 9, 9}));
  ASSERT_EQ(DDMosaic(&dst, 0, 0, 4, 2, 2, &src, 0, 0, 0), 1);
  EXPECT_EQ(Raw(&dst), (std::vector<uint32_t>{20, 20, 5, 5, 20, 20, 5, 5}));

  DDSURFACEDATA& blurred = Filled(4, 2, 9);
  EXPECT_EQ(DDBlur(&blurred, 0, 0, 4, 2, 1, 1, &src, 0, 0, 1), 1);
  EXPECT_EQ(Raw(&blurred), std::vector<uint32_t>(8, 9));
  EXPECT_NE(DebugLog().find("8ビットぼかしは不可能！"_sj), std::string::npos);
  // Neither the picture fade nor the colour change draws at 8 bits.
  EXPECT_EQ(DDFade_UnPal(&blurred, 0, 255, 255, 255, &src), 1);
  EXPECT_EQ(DDChangeColor(&blurred, 0, 0, 4, 2, 0, 255, 0, 0), 1);
  EXPECT_EQ(Raw(&blurred), std::vector<uint32_t>(8, 9));
}

// The lens and the rotation copy raw values at 8 and 16 bits in surface
// mode, leaving out the transparent value.
TEST_F(FxDepth, LensAndRotationCopyRawValues) {
  const struct {
    DepthRun run;
    uint32_t key, a, b;
  } rows[] = {{kSurface8, 5, 33, 200}, {kSurface16, 0xF81F, 0x1234, 0xFFFF}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.run.name);
    Run(row.run);
    g_DDTransmit = row.key;
    DDSURFACEDATA& src =
        Made(3, 3, [&](int32_t x, int32_t y) { return x == 1 && y == 1 ? row.a : row.key; });
    // Depth 0: the disc takes the centre's value, the points on the circle
    // their own (transparent here, so left as they were).
    DDSURFACEDATA& lens = Filled(3, 3, row.b);
    ASSERT_EQ(DDLensBlt(&lens, 1, 1, 1, 0, &src, 1, 1, 0, 0), 1);
    EXPECT_EQ(Raw(&lens), (std::vector<uint32_t>{row.b, row.b, row.b, row.b, row.a, row.b, row.b,
                                                 row.b, row.b}));
    DDSURFACEDATA& turned = Filled(3, 3, row.b);
    ASSERT_EQ(DDRotateBlt(&turned, 1, 1, 3, 3, 1, 1, 90, &src, 0, 0, 1), 1);
    EXPECT_EQ(Raw(&turned), Raw(&lens));
    ASSERT_EQ(DDRotateBlt(&turned, 1, 1, 3, 3, 1, 1, 0, &src, 0, 0, 0), 1);
    EXPECT_EQ(Raw(&turned), Raw(&src));
  }
}

// Reading a palette from pixels: surface mode at 16 bits keeps the raw
// components, texture mode at 16 bits widens those of pixels with alpha,
// 8 bits reads nothing.
TEST_F(FxDepth, PaletteFromPixelsAtEachDepth) {
  const struct {
    DepthRun run;
    uint32_t pixel;  // every pixel of rows 8..23
    PALETTEENTRY entry;
  } rows[] = {
      {kSurface8, 77, PALETTEENTRY{1, 2, 3, 4}},
      {kSurface16, Pack565(31, 40, 3), PALETTEENTRY{31, 40, 3, 4}},
      {kTexture16Window, Pack1555(31, 10, 3), PALETTEENTRY{255, 82, 24, 4}},
      {kTexture16Window, 0x7FFF, PALETTEENTRY{1, 2, 3, 4}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.run.name);
    Run(row.run);
    DDSURFACEDATA& s = Filled(16, 24, row.pixel);
    PALETTE palette;
    palette.fill(PALETTEENTRY{1, 2, 3, 4});
    EXPECT_EQ(DDSetPalette_UnPal(palette, &s), 1);
    for (const PALETTEENTRY& e : palette) {
      EXPECT_EQ(e.peRed, row.entry.peRed);
      EXPECT_EQ(e.peGreen, row.entry.peGreen);
      EXPECT_EQ(e.peBlue, row.entry.peBlue);
      EXPECT_EQ(e.peFlags, row.entry.peFlags);
    }
  }
}

// Blending and turning palettes are the same at every depth the layer runs.
TEST_F(FxDepth, PaletteBlendAndTurnAtEveryDepth) {
  PALETTE source;
  for (int32_t i = 0; i < 256; ++i) source[i] = PALETTEENTRY{static_cast<uint8_t>(i), 0, 200, 0};
  for (const DepthRun& run : {kSurface8, kSurface16, kTexture16Full}) {
    SCOPED_TRACE(run.name);
    Run(run);
    PALETTE turned{};
    DDRotatePalette(turned, 208, 239, 1, 0, source);
    EXPECT_EQ(turned[208].peRed, 239);
    EXPECT_EQ(turned[209].peRed, 208);
    EXPECT_EQ(turned[240].peRed, 240);
    PALETTE blended = source;
    DDBlendPalette(blended, 10, 10, 128, 100, 100, 100, source);
    EXPECT_EQ(blended[10].peRed, (100 * 128 + 128 * 10) >> 8);
    EXPECT_EQ(blended[10].peBlue, (100 * 128 + 128 * 200) >> 8);
    EXPECT_EQ(blended[10].peFlags, 1);
    EXPECT_EQ(blended[11].peFlags, 0);
  }
}

// The frames presented while one lives, on a clock that moves only by the
// present's own waits.
struct FadeFrames {
  static inline std::vector<uint32_t> last;
  static bool Sink(const uint32_t* pixels, int32_t width, int32_t height, int32_t pitch) {
    last.clear();
    for (int32_t y = 0; y < height; ++y)
      last.insert(last.end(), pixels + static_cast<size_t>(y) * pitch,
                  pixels + static_cast<size_t>(y) * pitch + width);
    return true;
  }
  FadeFrames() {
    ResetFrameTiming();
    DDSetPresentSink(&Sink);
    DDSetPresentByCopy(0);
  }
  ~FadeFrames() {
    DDSetPresentSink(nullptr);
    DDSetPresentByCopy(0);
    ResetFrameTiming();
  }
  testing_support::FakeClock clock{1000};
};

// 8 bits: a fade sets entries of the screen palette; the numbers drawn stay
// and the next present shows them in the faded colours.
TEST_F(FxDepth, PaletteFadeAtEightBitsRecoloursTheNextPresent) {
  Run(kSurface8);
  for (int32_t i = 0; i < 256; ++i)
    g_PaletteSaved[i] = g_Palette[i] = PALETTEENTRY{200, 100, static_cast<uint8_t>(i), 0};
  Paint(&g_DDBackBuffer, [](int32_t x, int32_t) { return x & 0xFF; });
  const std::vector<uint32_t> drawn = Raw(&g_DDBackBuffer);
  // What the next present shows at (x, 0); both pictures of the flip
  // chain hold what was drawn.
  FadeFrames frames;
  PresentFrame(60, 0);
  Paint(&g_DDBackBuffer, [](int32_t x, int32_t) { return x & 0xFF; });
  auto shown = [&](int32_t x) {
    PresentFrame(60, 0);
    return frames.last.at(static_cast<size_t>(x)) & 0xFFFFFFu;
  };
  DDResetFades();
  // Angle 90 first: the saved colours, flagged.
  EXPECT_EQ(DDFadeOut(g_Palette, 0, 255, 0, 0, 0, 10, g_PaletteSaved, 0) & 0xFF, 0);
  EXPECT_EQ(g_lpDD->Palette[40].peBlue, 40);
  EXPECT_EQ(shown(40), Rgb(200, 100, 40));
  for (int32_t i = 0; i < 3; ++i) DDFadeOut(g_Palette, 0, 255, 0, 0, 0, 10, g_PaletteSaved, 0);
  // Angle 50: factor trunc(sin 50 x 256) = 196.
  EXPECT_EQ(DDFadeOut(g_Palette, 0, 255, 0, 0, 0, 10, g_PaletteSaved, 0) & 0xFF, 0);
  EXPECT_EQ(shown(40), Rgb(200 * 196 >> 8, 100 * 196 >> 8, 40 * 196 >> 8));
  EXPECT_EQ(Raw(&g_DDBackBuffer), drawn);
  EXPECT_EQ(DDFadeOut(g_Palette, 0, 255, 0, 0, 0, 10, g_PaletteSaved, 1) & 0xFF, 1);
  EXPECT_EQ(shown(40), 0u);
  EXPECT_EQ(Raw(&g_DDBackBuffer), drawn);
  // Fading in brings the saved colours back.
  EXPECT_EQ(DDFadeIn(g_Palette, 0, 255, 0, 0, 0, 10, g_PaletteSaved, 1) & 0xFF, 1);
  EXPECT_EQ(shown(40), Rgb(200, 100, 40));
  EXPECT_EQ(Raw(&g_DDBackBuffer), drawn);
}

}  // namespace
