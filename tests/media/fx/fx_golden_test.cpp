// One picture per effect family and mode, compared pixel for pixel with its
// golden image (tests/media/golden/fx_<family>_<mode>.png, colours only).
// The golden images were made by this test and checked by eye;
// PLAYER_UPDATE_GOLDEN=1 writes them again from what the layer draws now.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "media/draw/drawing.h"
#include "media/draw/image_writer.h"
#include "tests/media/fx/fx_fixture.h"
#include "tests/media/golden_image.h"
#include "tests/media/png_reader.h"

namespace {

using FxGolden = FxFixture;

constexpr int32_t kFxGoldenW = 64, kFxGoldenH = 32;

// A ball of 20 x 24 on the transparent colour: a colour ramp with stripes,
// a dark rim and an eye up and to the right (so turns and mirrors show).
uint32_t Ball(const FxBase& f, int32_t x, int32_t y) {
  const int32_t dx = 2 * x - 19, dy = 2 * y - 23;
  const int32_t d2 = dx * dx + dy * dy;
  if (d2 > 19 * 19) return f.Key();
  if (d2 > 16 * 16) return f.Opaque(0x202040);
  if (x >= 12 && x <= 14 && y >= 6 && y <= 8) return f.Opaque(0xF0F0F0);
  if ((x + y) % 6 < 2) return f.Opaque(Rgb(250, 220, 60));
  return f.Opaque(Rgb(40 + 10 * x, 60 + 7 * y, 200 - 6 * x));
}

uint32_t Checker(int32_t x, int32_t y) { return ((x / 4 + y / 4) % 2) ? 0xFF607080u : 0xFF405060u; }

// Compares the surface's colours with the golden image `name`.
void FxExpectGolden(const std::vector<uint32_t>& raw, int32_t w, int32_t h, const std::string& name) {
  std::vector<uint32_t> drawn;
  for (uint32_t p : raw) drawn.push_back(p | 0xFF000000u);
  ExpectGolden(name, drawn, w, h);
}

std::string Name(const char* family, Mode mode) {
  return std::string("fx_") + family + "_" + ModeName(mode);
}

TEST_P(FxGolden, BlurAndMosaic) {
  DDSURFACEDATA ball, scene;
  Make(
      &ball, 20, 24, [&](int32_t x, int32_t y) { return Ball(*this, x, y); }, DTMEMORYTYPE_VIDEO_RT,
      1);
  Make(&scene, kFxGoldenW, kFxGoldenH, Checker);
  DDBlt(&scene, 1, 4, 20, 24, &ball, 0, 0, 1);
  ASSERT_EQ(DDBlur(&scene, 22, 4, 20, 24, 2, 2, &ball, 0, 0, 1), 1);
  ASSERT_EQ(DDMosaic(&scene, 43, 4, 20, 24, 4, &ball, 0, 0, 1), 1);
  FxExpectGolden(Raw(&scene), kFxGoldenW, kFxGoldenH, Name("blur", GetParam()));
}

TEST_P(FxGolden, TintTranslucencyAndColourChange) {
  g_Palette[12] = PALETTEENTRY{255, 40, 40, 0};
  DDSURFACEDATA ball, scene;
  Make(
      &ball, 20, 24, [&](int32_t x, int32_t y) { return Ball(*this, x, y); }, DTMEMORYTYPE_VIDEO_RT,
      1);
  Make(&scene, kFxGoldenW, kFxGoldenH, Checker);
  ASSERT_EQ(DDTintBlt(&scene, 1, 4, 20, 24, &ball, 0, 0, 1, g_Palette, &g_BlendTable, 12, 1), 1);
  ASSERT_EQ(DDTintBlt(&scene, 22, 4, 20, 24, &ball, 0, 0, 1, g_Palette, &g_BlendTable, 12, 3), 1);
  ASSERT_EQ(DDHalfAlphaBlt(&scene, 43, 4, 20, 24, &ball, 0, 0, 1, &g_BlendTable), 1);
  // Texture mode warms the whole picture; surface mode has no such drawing.
  ASSERT_EQ(DDChangeColor(&scene, 0, 0, kFxGoldenW, kFxGoldenH, 96, 255, 220, 160), 1);
  FxExpectGolden(Raw(&scene), kFxGoldenW, kFxGoldenH, Name("tint", GetParam()));
}

TEST_P(FxGolden, LensRotationAndDisc) {
  DDSURFACEDATA ball, scene;
  Make(
      &ball, 20, 24, [&](int32_t x, int32_t y) { return Ball(*this, x, y); }, DTMEMORYTYPE_VIDEO_RT,
      1);
  Make(&scene, kFxGoldenW, kFxGoldenH, Checker);
  ASSERT_EQ(DDLensBlt(&scene, 11, 16, 10, 6, &ball, 10, 12, 1, 0), 1);
  ASSERT_EQ(DDRotateBlt(&scene, 32, 16, 20, 24, 10, 12, 30, &ball, 0, 0, 1), 1);
  ASSERT_EQ(DDBltDisc(&scene, 53, 16, 10, 12, 9, 2, &ball, 10, 12, 1), 1);
  FxExpectGolden(Raw(&scene), kFxGoldenW, kFxGoldenH, Name("geometry", GetParam()));
}

TEST_P(FxGolden, PaletteAndFade) {
  // A palette of ramps, entries 208..239 turned by 5 and 0..63 half white.
  PALETTE ramp;
  for (uint32_t i = 0; i < 256; ++i)
    ramp[i] = PALETTEENTRY{uint8_t(i), uint8_t((i * 5) & 0xFF), uint8_t(255 - i), 0};
  DDRotatePalette(g_Palette, 208, 239, 5, 0, ramp);
  DDBlendPalette(g_Palette, 0, 63, 128, 255, 255, 255, g_Palette);
  DDSURFACEDATA ball;
  Make(
      &ball, 20, 24, [&](int32_t x, int32_t y) { return Ball(*this, x, y); }, DTMEMORYTYPE_VIDEO_RT,
      1);
  DDFillSurfaceColor(&g_DDBackBuffer, 0xFF203040u);
  for (int32_t i = 0; i < 256; ++i)
    DDFillRect(&g_DDBackBuffer, (i % 16) * 2, (i / 16) * 2, 2, 2, static_cast<uint32_t>(i));
  DDBlt(&g_DDBackBuffer, 38, 4, 20, 24, &ball, 0, 0, 1);
  // The fourth step of a fade-out draws at 60 degrees.
  for (int32_t call = 0; call < 4; ++call)
    EXPECT_EQ(DDFadeOut(g_Palette, 0, 255, 0, 0, 0, 10, g_PaletteSaved, 0) & 0xFF, 0);
  const std::vector<uint32_t> faded = Raw(&g_DDBackBuffer);
  EXPECT_EQ(DDFadeOut(g_Palette, 0, 255, 0, 0, 0, 10, g_PaletteSaved, 1) & 0xFF, 1);
  FxExpectGolden(faded, 64, 48, Name("palette", GetParam()));
}

FX_BOTH_MODES(FxGolden);

}  // namespace
