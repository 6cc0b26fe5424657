// Tinted, translucent and colour-changed drawing, and the blend table.
#include "media/fx/fx_tint.h"

#include "platform/cp932_literal.h"
#include "tests/media/fx/fx_fixture.h"

namespace {

using FxTintSurface = FxSurfaceMode;
using FxTintTexture = FxTextureMode;
using FxAlpha = FxFixture;
using FxAlphaTexture = FxTextureMode;

constexpr uint32_t kOld = 0x55102030u;  // what the destination held

// Surface mode: each step halves the distance to the palette colour.
TEST_F(FxTintSurface, EachStepHalvesTheDistance) {
  g_Palette[7] = PALETTEENTRY{255, 0, 10, 0};
  const struct {
    int32_t strength;
    uint32_t source;
    uint32_t written;
  } rows[] = {
      {1, 0xAB00C80Au, 0x557F640Au}, {2, 0xAB00C80Au, 0x55BF320Au},
      {3, 0x0000C80Au, 0x55DF190Au}, {1000000, 0x0000C80Au, 0x55FE000Au},
      {1, 0x00FFFFFFu, 0x55FF7F84u},
  };
  for (const auto& r : rows) {
    DDSURFACEDATA dst, src;
    Make(&src, 1, 1, [&](int32_t, int32_t) { return r.source; });
    Make(&dst, 1, 1, [](int32_t, int32_t) { return kOld; });
    EXPECT_EQ(DDTintBlt(&dst, 0, 0, 1, 1, &src, 0, 0, 1, g_Palette, &g_BlendTable, 7, r.strength),
              1);
    EXPECT_EQ(At(&dst, 0, 0), r.written) << r.strength << " " << std::hex << r.source;
  }
}

TEST_F(FxTintSurface, WhatIsDrawnAndWhatIsLeft) {
  g_Palette[200] = PALETTEENTRY{0, 0, 0, 0};
  DDSURFACEDATA dst, src;
  Make(&src, 3, 2, [](int32_t x, int32_t) { return x == 1 ? 0xFF00FFu : 0x808080u; });
  Make(&dst, 3, 2, [](int32_t, int32_t) { return kOld; });
  // Transparent pixels are skipped with the flag and tinted without it.
  ASSERT_EQ(DDTintBlt(&dst, 0, 0, 3, 1, &src, 0, 0, 1, g_Palette, nullptr, 200, 1), 1);
  ASSERT_EQ(DDTintBlt(&dst, 0, 1, 3, 1, &src, 0, 0, 0, g_Palette, nullptr, 200, 1), 1);
  EXPECT_EQ(Raw(&dst), (std::vector<uint32_t>{0x55404040u, kOld, 0x55404040u, 0x55404040u,
                                              0x557F007Fu, 0x55404040u}));
  // A pixel is drawn only where both its source and its destination are.
  Make(&dst, 3, 2, [](int32_t, int32_t) { return kOld; });
  ASSERT_EQ(DDTintBlt(&dst, -1, 0, 3, 2, &src, 1, 1, 0, g_Palette, nullptr, 200, 1), 1);
  EXPECT_EQ(Raw(&dst), (std::vector<uint32_t>{0x55404040u, kOld, kOld, kOld, kOld, kOld}));
  // Nothing asked, nothing to lock.
  const std::vector<uint32_t> before = Raw(&dst);
  EXPECT_EQ(DDTintBlt(&dst, 0, 0, 3, 2, &src, 0, 0, 0, g_Palette, nullptr, 200, 0), 1);
  EXPECT_EQ(DDTintBlt(&dst, 0, 0, 3, 2, &src, 0, 0, 0, g_Palette, nullptr, 256, 1), 1);
  EXPECT_EQ(DDTintBlt(&dst, 0, 0, 3, 2, &src, 0, 0, 0, g_Palette, nullptr, -1, 1), 1);
  EXPECT_EQ(DDTintBlt(&dst, 0, 0, 3, 2, nullptr, 0, 0, 0, g_Palette, nullptr, 200, 1), 0);
  EXPECT_EQ(Raw(&dst), before);
}

// Texture mode, red 100 toward palette red 200: the quad weighs the texel
// 128, 80, 48, 16 and 0 of 255 for strengths 1 to 5; the pixel path halves
// at strength 1 and weighs the pixel 64, 32, 16 and 0 of 255 after that.
TEST_F(FxTintTexture, QuadAndPixelPathWeights) {
  g_Palette[7] = PALETTEENTRY{200, 0, 0, 0};
  const struct {
    int32_t strength;
    uint32_t quadRed;
    uint32_t pixelRed;
  } rows[] = {{1, 150, 150}, {2, 169, 174}, {3, 181, 187}, {4, 194, 193}, {5, 200, 200}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.strength);
    DDSURFACEDATA src, target, plain;
    // An opaque texel and a transparent one.
    Make(&src, 2, 1, [](int32_t x, int32_t) { return x == 0 ? 0xFF640000u : 0x00640000u; });
    Make(&target, 2, 1, [](int32_t, int32_t) { return 0xFF000033u; });
    Make(
        &plain, 2, 1, [](int32_t, int32_t) { return 0xFF000033u; }, DTMEMORYTYPE_SYSTEM);
    ASSERT_EQ(DDTintBlt(&target, 0, 0, 2, 1, &src, 0, 0, 1, g_Palette, nullptr, 7, r.strength), 1);
    ASSERT_EQ(DDTintBlt(&plain, 0, 0, 2, 1, &src, 0, 0, 1, g_Palette, nullptr, 7, r.strength), 1);
    EXPECT_EQ(Raw(&target), (std::vector<uint32_t>{0xFF000000u | r.quadRed << 16, 0xFF000033u}));
    EXPECT_EQ(Raw(&plain), (std::vector<uint32_t>{0xFF000000u | r.pixelRed << 16, 0xFF000033u}));
  }
  // The pixel path tints transparent texels too when the flag is 0, and
  // writes them opaque.
  DDSURFACEDATA src, plain;
  Make(&src, 1, 1, [](int32_t, int32_t) { return 0x00640000u; });
  Make(
      &plain, 1, 1, [](int32_t, int32_t) { return 0u; }, DTMEMORYTYPE_SYSTEM);
  ASSERT_EQ(DDTintBlt(&plain, 0, 0, 1, 1, &src, 0, 0, 0, g_Palette, nullptr, 7, 1), 1);
  EXPECT_EQ(At(&plain, 0, 0), 0xFF960000u);
}

TEST(FxTintLoop, SixteenAndEightBits) {
  // Surface mode, 16 bits: the palette holds the format's ranges.
  PALETTEENTRY colour{31, 0, 0, 0};
  PixelArray<uint16_t> src(1, 1, [](int32_t, int32_t) { return 0u; });
  PixelArray<uint16_t> dst(1, 1, [](int32_t, int32_t) { return 0u; });
  FxTintSurfaceLoop(dst.View(), src.View(), FXRECT{0, 0, 1, 1, 0, 0}, true, SurfaceRules16(0xF81F),
                    colour, 0, 2, g_BlendTable);
  EXPECT_EQ(dst.At(0, 0), 23u << 11);  // 0 -> 127 -> 191 of 255, 191 x 31 / 255 = 23
  // Texture mode, 16 bits, full-screen back buffer, strength 1: green is
  // the sum of both greens in its six bits.
  PixelArray<uint16_t> tsrc(1, 1, [](int32_t, int32_t) { return 0x8000u | 10u << 5; });
  FxTintTextureLoop(dst.View(), tsrc.View(), FXRECT{0, 0, 1, 1, 0, 0}, true, TextureRules16(true),
                    PALETTEENTRY{0, 255, 0, 0}, 1);
  EXPECT_EQ(dst.At(0, 0), 41u << 5);  // 10 + 31
  // 8 bits: each step is a look-up in the table.
  auto table = std::make_unique<BLENDTABLE>();
  for (uint32_t a = 0; a < 256; ++a) (*table)[a * 256 + 5] = static_cast<uint8_t>((a + 1) % 3);
  PixelArray<uint8_t> src8(3, 1, [](int32_t x, int32_t) { return x == 2 ? 9u : 200u; });
  PixelArray<uint8_t> dst8(3, 1, [](int32_t, int32_t) { return 77u; });
  FxTintSurfaceLoop(dst8.View(), src8.View(), FXRECT{0, 0, 3, 1, 0, 0}, true, SurfaceRules8(9),
                    PALETTEENTRY{}, 5, 4, *table);
  EXPECT_EQ(dst8.px, (std::vector<uint8_t>{0, 0, 77}));  // 200 -> 0 -> 1 -> 2 -> 0
}

TEST(FxTintLoop, TableStepsAnyNumberOfTimes) {
  // A table whose walks end in cycles of 3 (0 -> 1 -> 2 -> 0) and of 1
  // (255 -> 255); everything else falls into the 3-cycle.
  auto table = std::make_unique<BLENDTABLE>();
  for (uint32_t a = 0; a < 256; ++a)
    (*table)[a * 256 + 5] = static_cast<uint8_t>(a == 255 ? 255 : a < 3 ? (a + 1) % 3 : a - 1);
  for (int64_t strength : {0, 1, 2, 3, 300, 301, 302, 1000000000, 1000000001}) {
    const std::array<uint8_t, 256> map = FxTableTintMap(*table, 5, strength);
    for (uint32_t start : {0u, 2u, 3u, 200u, 255u}) {
      // Walked step by step, the long walks cut by whole turns of the cycle.
      uint32_t v = start;
      int64_t steps = strength > 600 ? 600 + (strength - 600) % 3 : strength;
      for (int64_t i = 0; i < steps; ++i) v = (*table)[v * 256 + 5];
      EXPECT_EQ(map[start], v) << strength << " from " << start;
    }
  }
}

TEST_P(FxAlpha, PixelByPixelTheHalfSum) {
  const bool texture = Texture();
  const struct {
    uint32_t source, old;
    int32_t transparent;
    uint32_t written;
  } surfaceRows[] =
      {
          {0x00C86432u, 0x5564C832u, 1, 0x55969632u},
          {0x00FF00FFu, 0x55000000u, 1, 0x55000000u},
          {0x00FF00FFu, 0x55000000u, 0, 0x557F007Fu},
          {0x00123456u, 0x00FF00FFu, 1, 0x00123456u},
      },
    textureRows[] = {
        {0xFFC86432u, 0x0064C832u, 1, 0xFF969632u},
        {0x00C86432u, 0x0064C832u, 1, 0x0064C832u},
        {0x00C86432u, 0x0064C832u, 0, 0xFF969632u},
    };
  for (const auto& r : texture ? std::vector(std::begin(textureRows), std::end(textureRows))
                               : std::vector(std::begin(surfaceRows), std::end(surfaceRows))) {
    DDSURFACEDATA src, dst;
    Make(&src, 1, 1, [&](int32_t, int32_t) { return r.source; });
    // Texture mode's pixel path: a destination that is no render target.
    Make(
        &dst, 1, 1, [&](int32_t, int32_t) { return r.old; }, DTMEMORYTYPE_SYSTEM);
    EXPECT_EQ(DDAlphaBlt(&dst, 0, 0, 1, 1, &src, 0, 0, r.transparent, nullptr, 200), 1);
    EXPECT_EQ(At(&dst, 0, 0), r.written) << std::hex << r.source << " over " << r.old;
  }
}

TEST_F(FxAlphaTexture, OnARenderTargetTheValueIsTheTranslucency) {
  const struct {
    int32_t value;
    uint32_t written;  // red, green, blue of source (200, 0, 255) over (100, 255, 0)
  } rows[] = {{128, 0x96807F}, {0, 0xC800FF}, {-7, 0xC800FF}, {255, 0x64FF00}, {300, 0x64FF00}};
  for (const auto& r : rows) {
    DDSURFACEDATA src, dst;
    Make(&src, 1, 1, [](int32_t, int32_t) { return 0xFFC800FFu; });
    Make(&dst, 1, 1, [](int32_t, int32_t) { return 0xFF64FF00u; });
    EXPECT_EQ(DDAlphaBlt(&dst, 0, 0, 1, 1, &src, 0, 0, 1, nullptr, r.value), 1);
    EXPECT_EQ(At(&dst, 0, 0) & 0xFFFFFF, r.written) << r.value;
  }
  DDSURFACEDATA src, dst;
  Make(&src, 1, 1, [](int32_t, int32_t) { return 0xFFC800FFu; });
  Make(&dst, 1, 1, [](int32_t, int32_t) { return 0xFF64FF00u; });
  EXPECT_EQ(DDHalfAlphaBlt(&dst, 0, 0, 1, 1, &src, 0, 0, 1, nullptr), 1);
  EXPECT_EQ(At(&dst, 0, 0) & 0xFFFFFF, 0x96807Fu);
}

TEST_F(FxAlphaTexture, AMirroredViewIsReadBackwards) {
  DDSURFACEDATA sheet, view, target, plain;
  Make(&sheet, 4, 1, [](int32_t x, int32_t) { return 0xFF000000u | uint32_t(x + 1) * 0x20; });
  ASSERT_TRUE(DDCreateSurface(&view, 4, 1, 0, 0, DTMEMORYTYPE_VIDEO_RT, 1, 0));
  view.lpAlias = &sheet;
  view.nMirrorWidth = 4;
  Make(&target, 4, 1, [](int32_t, int32_t) { return 0xFF000000u; });
  Make(
      &plain, 4, 1, [](int32_t, int32_t) { return 0xFF000000u; }, DTMEMORYTYPE_SYSTEM);
  ASSERT_EQ(DDAlphaBlt(&target, 0, 0, 4, 1, &view, 0, 0, 1, nullptr, 0), 1);
  ASSERT_EQ(DDAlphaBlt(&plain, 0, 0, 4, 1, &view, 0, 0, 1, nullptr, 0), 1);
  EXPECT_EQ(Raw(&target),
            (std::vector<uint32_t>{0xFF000080u, 0xFF000060u, 0xFF000040u, 0xFF000020u}));
  EXPECT_EQ(Raw(&plain),
            (std::vector<uint32_t>{0xFF000040u, 0xFF000030u, 0xFF000020u, 0xFF000010u}));
}

TEST(FxAlphaLoop, SixteenAndEightBits) {
  const struct {
    const char* what;
    PIXELRULES rules;
    uint16_t source, old, written;
  } rows[] = {
      {"surface: half of 255 and 0", SurfaceRules16(0xF81F), 0xFFFF, 0x0000, 0x7BEF},
      {"surface: over the transparent value", SurfaceRules16(0xF81F), 0x1234, 0xF81F, 0x1234},
      {"texture", TextureRules16(false), 0xFFFF, 0x8000, 0xBDEF},
      {"texture, full-screen back", TextureRules16(true), 0xFFFF, 0x0000, 0x7BEF},
  };
  for (const auto& r : rows) {
    PixelArray<uint16_t> src(1, 1, [&](int32_t, int32_t) { return r.source; });
    PixelArray<uint16_t> dst(1, 1, [&](int32_t, int32_t) { return r.old; });
    FxAlphaLoop(dst.View(), src.View(), FXRECT{0, 0, 1, 1, 0, 0}, true, r.rules, g_BlendTable);
    EXPECT_EQ(dst.At(0, 0), r.written) << r.what;
  }
  // 8 bits: over number 0 the source number itself, number 0 of the source
  // skipped, otherwise the table's mix of destination and source.
  auto table = std::make_unique<BLENDTABLE>();
  (*table)[7 * 256 + 9] = 42;
  PixelArray<uint8_t> src(3, 1, [](int32_t x, int32_t) { return x == 1 ? 0u : 9u; });
  PixelArray<uint8_t> dst(3, 1, [](int32_t x, int32_t) { return x == 0 ? 0u : 7u; });
  FxAlphaLoop(dst.View(), src.View(), FXRECT{0, 0, 3, 1, 0, 0}, true, SurfaceRules8(250), *table);
  EXPECT_EQ(dst.px, (std::vector<uint8_t>{9, 7, 42}));
}

TEST_F(FxTintTexture, ChangeColorMultipliesTheWholeSurface) {
  const struct {
    int32_t alpha;
    uint32_t written;  // (200, 100, 50) times (255, 128, 0)
  } rows[] = {{255, 0xC86432}, {0, 0xC83200}, {128, 0xC84B19}, {-9, 0xC83200}};
  for (const auto& r : rows) {
    DDSURFACEDATA s;
    Make(&s, 3, 2, [](int32_t, int32_t) { return 0xFFC86432u; });
    EXPECT_EQ(DDChangeColor(&s, 1, 1, 1, 1, r.alpha, 255, 128, 0), 1);
    for (uint32_t p : Raw(&s)) EXPECT_EQ(p & 0xFFFFFF, r.written) << r.alpha;
  }
  // The screen, as the colour tone passes it.
  DDFillSurfaceColor(&g_DDBackBuffer, 0xFFC86432u);
  EXPECT_EQ(DDChangeColor(&g_DDBackBuffer, 0, 0, 640, 480, 0, 255, 128, 0), 1);
  EXPECT_EQ(At(&g_DDBackBuffer, 63, 47) & 0xFFFFFF, 0xC83200u);
}

TEST_F(FxTintSurface, ChangeColorIsNotDrawnInSurfaceMode) {
  DDSURFACEDATA s;
  Make(&s, 2, 1, [](int32_t, int32_t) { return 0xC86432u; });
  EXPECT_EQ(DDChangeColor(&s, 0, 0, 2, 1, 0, 255, 0, 0), 1);
  EXPECT_EQ(Raw(&s), (std::vector<uint32_t>{0xC86432u, 0xC86432u}));
  EXPECT_NE(
      DebugLog().find("DDrawでは DDChangeColor(DDSURFACEDATA *lpDstSD,int x,int y,int "_sj
                      "nWidth,int nHeight,int nAlpha,BYTE bRed,BYTE bGreen,BYTE bBlue) は未対応"_sj),
      std::string::npos);
}

TEST_F(FxTintSurface, BlendTableFile) {
  std::string bytes(70000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  Write("long.dat", bytes);
  Write("short.dat", "\x01\x02\x03");
  auto table = std::make_unique<BLENDTABLE>();
  table->fill(0xEE);
  ASSERT_EQ(ReadFile64K("short.dat", *table), 1);
  EXPECT_EQ((*table)[0], 1);
  EXPECT_EQ((*table)[2], 3);
  EXPECT_EQ((*table)[3], 0xEE);  // a shorter file fills only its first bytes
  ASSERT_EQ(ReadFile64K("long.dat", *table), 1);
  EXPECT_EQ(std::string(table->begin(), table->end()), bytes.substr(0, 65536));
  EXPECT_EQ(ReadFile64K("missing.dat", *table), 0);
  DDRelease();
  ASSERT_TRUE(Init(Mode::kTexture));
  table->fill(0xEE);
  EXPECT_EQ(ReadFile64K("missing.dat", *table), 1);  // texture mode reads nothing
  EXPECT_EQ((*table)[0], 0xEE);
}

FX_BOTH_MODES(FxAlpha);

}  // namespace
