// Palette effects and the screen fades.
#include "media/fx/fx_palette.h"

#include <cmath>

#include "platform/cp932_literal.h"
#include "tests/media/fx/fx_fixture.h"

namespace {

using FxPalette = FxSurfaceMode;
using FxFadeUnPal = FxFixture;

// Fades keep their angles for the whole run: every test leaves them at
// their starts by finishing both fades.
void FinishFades() {
  g_DDConfig.nBpp = 32;
  DDFadeOut(g_Palette, 0, 255, 0, 0, 0, 10, g_PaletteSaved, 1);
  DDFadeIn(g_Palette, 0, 255, 0, 0, 0, 10, g_PaletteSaved, 1);
}

int32_t Out(int32_t finish = 0, int32_t step = 10) {
  return DDFadeOut(g_Palette, 0, 255, 0, 0, 0, step, g_PaletteSaved, finish);
}
int32_t In(int32_t finish = 0, int32_t step = 10) {
  return DDFadeIn(g_Palette, 0, 255, 0, 0, 0, step, g_PaletteSaved, finish);
}

template <typename Base>
class Fades : public Base {
 protected:
  void TearDown() override {
    FinishFades();
    Base::TearDown();
  }
};
using FxFade = Fades<FxFixture>;
using FxFadeTexture = Fades<FxTextureMode>;
using FxFadeSurface = Fades<FxSurfaceMode>;

PALETTE Ramp() {
  PALETTE p;
  for (uint32_t i = 0; i < 256; ++i)
    p[i] = PALETTEENTRY{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 77};
  return p;
}
const PALETTEENTRY kFxPaletteMarker{9, 9, 9, 9};

bool Same(const PALETTEENTRY& a, const PALETTEENTRY& b) {
  return a.peRed == b.peRed && a.peGreen == b.peGreen && a.peBlue == b.peBlue &&
         a.peFlags == b.peFlags;
}

TEST_F(FxPalette, BlendTowardAColour) {
  const PALETTE source = Ramp();
  const struct {
    int32_t first, last, factor;
    uint8_t r, g, b;
    int32_t entry;
    PALETTEENTRY expected;
  } rows[] = {
      {0, 255, 256, 10, 20, 30, 200, {200, 55, 100, 1}},  // the source, flag 1
      {5, 9, 0, 10, 20, 30, 7, {10, 20, 30, 1}},          // the colour
      {5, 9, 0, 10, 20, 30, 4, kFxPaletteMarker},                  // outside the range
      {0, 255, 128, 0, 0, 0, 200, {100, 27, 50, 1}},
      {0, 255, 128, 255, 255, 255, 0, {127, 255, 127, 1}},
      {0, 255, 300, 10, 20, 30, 200, {200, 55, 100, 1}},  // factor kept to 256
      {0, 255, -5, 10, 20, 30, 200, {10, 20, 30, 1}},     // and to 0
      {-5, 300, 0, 1, 2, 3, 255, {1, 2, 3, 1}},           // the range kept to the table
      {10, 9, 0, 1, 2, 3, 10, kFxPaletteMarker},                   // an empty range
  };
  for (const auto& r : rows) {
    PALETTE dst;
    dst.fill(kFxPaletteMarker);
    DDBlendPalette(dst, r.first, r.last, r.factor, r.r, r.g, r.b, source);
    const PALETTEENTRY& e = dst[static_cast<size_t>(r.entry)];
    EXPECT_TRUE(Same(e, r.expected))
        << "row " << &r - rows << ": " << int(e.peRed) << "," << int(e.peGreen) << ","
        << int(e.peBlue) << "," << int(e.peFlags);
  }
  // In place: the destination may be the source.
  PALETTE same = Ramp();
  DDBlendPalette(same, 0, 255, 128, 0, 0, 0, same);
  EXPECT_TRUE(Same(same[200], PALETTEENTRY{100, 27, 50, 1}));
}

TEST_F(FxPalette, RotateARange) {
  const PALETTE source = Ramp();
  // Entry e of the result holds the source's entry from[e] (or the marker).
  const struct {
    int32_t first, last, count, direction;
    std::vector<std::pair<int32_t, int32_t>> moves;  // {entry, source entry}
  } rows[] = {
      {208, 239, 1, 0, {{208, 239}, {209, 208}, {239, 238}, {207, 207}, {240, 240}}},
      {208, 239, 1, 1, {{208, 209}, {238, 239}, {239, 208}}},
      {208, 239, 33, 0, {{208, 239}, {209, 208}}},  // a whole turn and one
      {208, 239, -1, 0, {{208, 209}, {239, 208}}},  // the other way
      {208, 239, 0, 0, {{208, 208}, {239, 239}}},
      {208, 239, 5, 2, {{208, 208}, {239, 239}}},  // no such direction: a copy
      {16, 207, 48, 1, {{16, 64}, {31, 79}, {160, 16}, {207, 63}, {15, 15}}},
      {-3, 400, 1, 0, {{0, 255}, {1, 0}, {255, 254}}},
      {9, 3, 1, 0, {{3, 3}, {9, 9}}},
  };
  for (const auto& r : rows) {
    PALETTE dst;
    dst.fill(kFxPaletteMarker);
    DDRotatePalette(dst, r.first, r.last, r.count, r.direction, source);
    for (const auto& [entry, from] : r.moves)
      EXPECT_TRUE(Same(dst[size_t(entry)], source[size_t(from)]))
          << "row " << &r - rows << " entry " << entry << " holds "
          << int(dst[size_t(entry)].peRed);
  }
  // Only at 8, 16 and 32 bits.
  for (int32_t bpp : {8, 16, 24}) {
    g_DDConfig.nBpp = bpp;
    PALETTE dst;
    dst.fill(kFxPaletteMarker);
    DDRotatePalette(dst, 0, 255, 1, 0, source);
    EXPECT_TRUE(Same(dst[1], bpp == 24 ? kFxPaletteMarker : source[0])) << bpp;
  }
  g_DDConfig.nBpp = 32;
}

TEST_P(FxFadeUnPal, ThePictureTowardAColour) {
  DDSURFACEDATA dst, src;
  Make(&src, 3, 2, [](int32_t, int32_t) { return 0x00C86400u; });
  Make(&dst, 4, 2, [](int32_t, int32_t) { return 0xAB123456u; });
  const struct {
    int32_t factor;
    uint32_t written;
  } rows[] = {{0, 0xAB0000FFu},
              {256, 0xABC86400u},
              {128, 0xAB64327Fu},
              {-1, 0xAB0000FFu},
              {999, 0xABC86400u}};
  for (const auto& r : rows) {
    EXPECT_EQ(DDFade_UnPal(&dst, r.factor, 0, 0, 255, &src), 1);
    if (Texture()) {
      EXPECT_EQ(At(&dst, 0, 0), 0xAB123456u);  // not drawn
      continue;
    }
    EXPECT_EQ(At(&dst, 2, 1), r.written) << r.factor;
    EXPECT_EQ(At(&dst, 3, 1), 0xAB123456u);  // beyond the source
  }
  if (Texture()) {
    EXPECT_NE(DebugLog().find("D3DではDDFade_UnPalは未対応"_sj), std::string::npos);
  }
  EXPECT_EQ(DDFade_UnPal(&dst, 0, 0, 0, 0, nullptr), 1);
}

// The factor of a fade step at an angle: the sine of it times 256.
int32_t Factor(double angle) {
  return static_cast<int32_t>(std::sin(angle * 0.017453292519943278) * 256);
}

TEST_P(FxFade, OutStepByStep) {
  EXPECT_EQ(Factor(90), 256);
  EXPECT_EQ(Factor(60), 221);
  EXPECT_EQ(Factor(0), 0);
  const PixelFn picture = [](int32_t x, int32_t y) { return 0xFF000000u | Rgb(4 * x, 5 * y, 200); };
  Paint(&g_DDBackBuffer, picture);
  std::vector<uint32_t> expected = Picture(64, 48, picture);
  for (int32_t call = 0; call < 10; ++call) {
    const double angle = 90 - 10 * call;
    SCOPED_TRACE(angle);
    EXPECT_EQ(Out() & 0xFF, call == 9 ? 1 : 0);
    for (size_t i = 0; i < expected.size(); ++i) {
      if (Texture()) {
        // Black over what is there, alpha 255 - trunc(sin x 255).
        const uint32_t alpha =
            255 - static_cast<uint32_t>(std::sin(angle * 0.017453292519943278) * 255);
        expected[i] = BlendOver(alpha << 24, expected[i], false);
      } else {
        // The picture kept at the first step, weighed by the factor.
        const uint32_t p = picture(int32_t(i % 64), int32_t(i / 64)), f = uint32_t(Factor(angle));
        expected[i] = 0xFF000000u | Rgb((((p >> 16) & 0xFF) * f) >> 8, (((p >> 8) & 0xFF) * f) >> 8,
                                        ((p & 0xFF) * f) >> 8);
      }
    }
    ASSERT_EQ(Raw(&g_DDBackBuffer), expected);
  }
  EXPECT_EQ(At(&g_DDBackBuffer, 5, 5) & 0xFFFFFF, 0u);
}

TEST_P(FxFade, InStepByStep) {
  const PixelFn picture = [](int32_t x, int32_t y) { return 0xFF000000u | Rgb(4 * x, 5 * y, 200); };
  for (int32_t call = 0; call < 10; ++call) {
    const double angle = 10 * call;
    SCOPED_TRACE(angle);
    Paint(&g_DDBackBuffer, picture);  // scenes draw their picture, then fade
    EXPECT_EQ(In() & 0xFF, call == 9 ? 1 : 0);
    const uint32_t p = picture(20, 30);
    uint32_t expected;
    if (Texture()) {
      const uint32_t alpha =
          255 - static_cast<uint32_t>(std::sin(angle * 0.017453292519943278) * 255);
      expected = BlendOver(alpha << 24, p, false);
    } else {
      const uint32_t f = uint32_t(Factor(angle));
      expected = 0xFF000000u | Rgb((((p >> 16) & 0xFF) * f) >> 8, (((p >> 8) & 0xFF) * f) >> 8,
                                   ((p & 0xFF) * f) >> 8);
    }
    EXPECT_EQ(At(&g_DDBackBuffer, 20, 30), expected);
  }
  EXPECT_EQ(At(&g_DDBackBuffer, 20, 30), picture(20, 30));
}

TEST_P(FxFade, FinishingAndGoingOn) {
  const PixelFn picture = [](int32_t, int32_t) { return 0xFF8040C0u; };
  Paint(&g_DDBackBuffer, picture);
  EXPECT_EQ(Out(1) & 0xFF, 1);  // the end at once
  EXPECT_EQ(At(&g_DDBackBuffer, 1, 1), 0xFF000000u);
  Paint(&g_DDBackBuffer, picture);
  EXPECT_EQ(In(1) & 0xFF, 1);
  EXPECT_EQ(At(&g_DDBackBuffer, 1, 1), 0xFF8040C0u);
  // Angles are back at their starts: a new fade-out begins at 90 (nothing
  // changes yet), stops after three calls and goes on at 60.
  for (int32_t call = 0; call < 3; ++call) EXPECT_EQ(Out() & 0xFF, 0);
  Paint(&g_DDBackBuffer, picture);
  EXPECT_EQ(Out() & 0xFF, 0);
  const uint32_t alpha = 255 - static_cast<uint32_t>(std::sin(60 * 0.017453292519943278) * 255);
  EXPECT_EQ(At(&g_DDBackBuffer, 1, 1),
            Texture() ? BlendOver(alpha << 24, 0xFF8040C0u, false)
                      : 0xFF000000u | Rgb((0x80 * 221) >> 8, (0x40 * 221) >> 8, (0xC0 * 221) >> 8));
  // A step below 1 would never end: it ends at once.
  EXPECT_EQ(Out(0, 0) & 0xFF, 1);
  EXPECT_EQ(In(0, -10) & 0xFF, 1);
}

TEST_F(FxFadeTexture, TheVirtualBackBufferIsFadedWhileItIsOn) {
  DDFillSurfaceColor(&g_DDBackBuffer, 0xFF808080u);
  DDSetVirtualMode(1);
  DDFillSurfaceColor(&g_DDVirBackBuffer, 0xFF808080u);
  EXPECT_EQ(Out(1) & 0xFF, 1);
  EXPECT_EQ(At(&g_DDVirBackBuffer, 3, 3), 0xFF000000u);
  EXPECT_EQ(g_lpDevice->lpBackBuffer->Row32(3)[3], 0xFF808080u);  // the device's own
  DDSetVirtualMode(0);
}

TEST_F(FxFadeSurface, EightBitsFadeThePaletteOnTheScreen) {
  g_PaletteSaved = Ramp();
  g_Palette.fill(kFxPaletteMarker);
  const uint32_t back = At(&g_DDBackBuffer, 0, 0);
  g_DDConfig.nBpp = 8;
  for (int32_t call = 0; call < 4; ++call)
    EXPECT_EQ(DDFadeOut(g_Palette, 16, 31, 0, 0, 255, 10, g_PaletteSaved, 0) & 0xFF, 0);
  // The fourth call drew at 60 degrees: factor 221.
  const PALETTEENTRY want{uint8_t((20 * 221) >> 8), uint8_t((235 * 221) >> 8),
                          uint8_t((255 * 35 + 10 * 221) >> 8), 1};
  EXPECT_TRUE(Same(g_Palette[20], want));
  EXPECT_TRUE(Same(g_lpDD->Palette[20], want));
  EXPECT_TRUE(Same(g_Palette[15], kFxPaletteMarker));
  EXPECT_TRUE(Same(g_Palette[32], kFxPaletteMarker));
  EXPECT_EQ(DDFadeOut(g_Palette, 16, 31, 0, 0, 255, 10, g_PaletteSaved, 1) & 0xFF, 1);
  EXPECT_TRUE(Same(g_lpDD->Palette[20], PALETTEENTRY{0, 0, 255, 1}));
  g_DDConfig.nBpp = 32;
  EXPECT_EQ(At(&g_DDBackBuffer, 0, 0), back);  // the picture is not touched
}

FX_BOTH_MODES(FxFadeUnPal);
FX_BOTH_MODES(FxFade);

}  // namespace
