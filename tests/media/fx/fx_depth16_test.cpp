// The per-pixel effects at 16 bits: surface mode's widened components,
// texture mode's formats of textures and back buffers, turned pictures and
// the picture fade.
#include <string>
#include <vector>

#include "media/fx/fx_blur.h"
#include "media/fx/fx_geometry.h"
#include "media/fx/fx_palette.h"
#include "media/fx/fx_tint.h"
#include "tests/media/fx/fx_depth_fixture.h"

namespace {

// Surface mode at 16 bits: components widened to 0..255 (x 255 / maximum),
// mixed, narrowed back (x maximum / 255); the palette holds the format's
// own ranges.
TEST_F(FxDepth, SurfaceSixteenBitsMixesWidenedComponents) {
  Run(kSurface16);
  const uint32_t key = 0xF81F;
  g_DDTransmit = key;
  g_Palette[7] = PALETTEENTRY{31, 0, 10, 0};
  const uint32_t source = Pack565(0, 50, 31);
  // Tint: target (255, 0, 82); source (0, 202, 255).
  const struct {
    int32_t strength;
    uint32_t written;
  } tints[] = {{1, Pack565(15, 24, 20)}, {2, Pack565(23, 12, 15)}};
  for (const auto& t : tints) {
    DDSURFACEDATA& src = Made(2, 1, [&](int32_t x, int32_t) { return x == 0 ? source : key; });
    DDSURFACEDATA& dst = Filled(2, 1, 0x1111);
    ASSERT_EQ(DDTintBlt(&dst, 0, 0, 2, 1, &src, 0, 0, 1, g_Palette, &g_BlendTable, 7, t.strength),
              1);
    EXPECT_EQ(Raw(&dst), (std::vector<uint32_t>{t.written, 0x1111})) << t.strength;
  }
  // Half alpha: the key destination takes the source; white over blue.
  DDSURFACEDATA& src = Made(3, 1, [&](int32_t x, int32_t) { return x == 2 ? key : 0xFFE0u; });
  DDSURFACEDATA& dst = Made(3, 1, [&](int32_t x, int32_t) { return x == 0 ? key : 0x001Fu; });
  ASSERT_EQ(DDHalfAlphaBlt(&dst, 0, 0, 3, 1, &src, 0, 0, 1, nullptr), 1);
  EXPECT_EQ(Raw(&dst), (std::vector<uint32_t>{0xFFE0, Pack565(15, 31, 15), 0x001F}));
  // Mosaic and blur: white and black average to 127 of 255.
  DDSURFACEDATA& pair = Made(2, 1, [](int32_t x, int32_t) { return x == 0 ? 0xFFFFu : 0u; });
  DDSURFACEDATA& mosaic = Filled(2, 1, 0x1111);
  ASSERT_EQ(DDMosaic(&mosaic, 0, 0, 2, 1, 2, &pair, 0, 0, 1), 1);
  EXPECT_EQ(Raw(&mosaic), (std::vector<uint32_t>{0x7BEF, 0x7BEF}));
  DDSURFACEDATA& blur = Filled(2, 1, 0x1111);
  ASSERT_EQ(DDBlur(&blur, 0, 0, 2, 1, 1, 1, &pair, 0, 0, 1), 1);
  EXPECT_EQ(Raw(&blur), (std::vector<uint32_t>{0xFFFF, Pack565(15, 31, 15)}));
  // The picture fade: factor 128 toward black, factor 0 the colour itself.
  DDSURFACEDATA& faded = Filled(2, 1, 0x1111);
  ASSERT_EQ(DDFade_UnPal(&faded, 128, 0, 0, 0, &pair), 1);
  EXPECT_EQ(Raw(&faded), (std::vector<uint32_t>{0x7BEF, 0}));
  ASSERT_EQ(DDFade_UnPal(&faded, 0, 255, 0, 255, &pair), 1);
  EXPECT_EQ(Raw(&faded), (std::vector<uint32_t>{key, key}));
}

// Texture mode at 16 bits, the pixel path (a plain-texture source):
// textures take A1R5G5B5 with the alpha bit, the full-screen back buffer
// R5G6B5 with green doubled; transparent texels are those with bits 15
// and 13 clear.
TEST_F(FxDepth, TextureSixteenBitsWritesEachTargetsFormat) {
  const uint32_t red = Pack1555(31, 0, 0), green = Pack1555(0, 31, 0);
  const struct {
    DepthRun run;
    bool back;
    uint32_t tint;    // red tinted toward black, strength 1
    uint32_t mosaic;  // green's block
    uint32_t half;    // red over green, half and half
    uint32_t opaque;  // the block of 0x2000
    uint32_t blur;    // red and green averaged (radius 1)
  } rows[] = {
      {kTexture16Window, false, Pack1555(15, 0, 0), green, Pack1555(15, 15, 0), 0x2000,
       Pack1555(15, 15, 0)},
      {kTexture16Window, true, Pack1555(15, 0, 0), green, Pack1555(15, 15, 0), 0x2000,
       Pack1555(15, 15, 0)},
      {kTexture16Full, false, Pack1555(15, 0, 0), green, Pack1555(15, 15, 0), 0x2000,
       Pack1555(15, 15, 0)},
      // The back buffer holds R5G6B5: the half of red over green reads the
      // destination's 6-bit green.
      {kTexture16Full, true, Pack565(15, 0, 0), Pack565(0, 62, 0), Pack565(15, 31, 0),
       Pack565(8, 0, 0), Pack565(15, 30, 0)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.run.name) + (row.back ? " back" : " plain"));
    Run(row.run);
    g_Palette[3] = PALETTEENTRY{0, 0, 0, 0};
    DDSURFACEDATA& src = Made(
        4, 1, [&](int32_t x, int32_t) { return x == 0   ? red
                                               : x == 1 ? green
                                                        : 0x2000u * (x - 2); },
        DTMEMORYTYPE_SYSTEM);
    DDSURFACEDATA* dst = row.back ? &g_DDBackBuffer : &Filled(4, 1, 0);
    const uint32_t greenThere = row.back && !row.run.windowed ? Pack565(0, 62, 0) : green;
    Paint(dst, [&](int32_t, int32_t) { return greenThere; });
    ASSERT_EQ(DDTintBlt(dst, 0, 0, 1, 1, &src, 0, 0, 1, g_Palette, &g_BlendTable, 3, 1), 1);
    EXPECT_EQ(At(dst, 0, 0), row.tint);
    ASSERT_EQ(DDMosaic(dst, 1, 0, 1, 1, 1, &src, 1, 0, 1), 1);
    EXPECT_EQ(At(dst, 1, 0), row.mosaic);
    // 0x0000 is transparent, 0x2000 opaque.
    ASSERT_EQ(DDMosaic(dst, 2, 0, 2, 1, 1, &src, 2, 0, 1), 1);
    EXPECT_EQ(At(dst, 2, 0), greenThere);
    EXPECT_EQ(At(dst, 3, 0), row.opaque);
    Paint(dst, [&](int32_t, int32_t) { return greenThere; });
    ASSERT_EQ(DDHalfAlphaBlt(dst, 0, 0, 1, 1, &src, 0, 0, 1, nullptr), 1);
    EXPECT_EQ(At(dst, 0, 0), row.half);
    ASSERT_EQ(DDBlur(dst, 0, 0, 2, 1, 1, 1, &src, 0, 0, 1), 1);
    const uint32_t redThere = row.back && !row.run.windowed ? Pack565(31, 0, 0) : red;
    EXPECT_EQ(At(dst, 0, 0), redThere);  // alone in its window
    EXPECT_EQ(At(dst, 1, 0), row.blur);
    // The lens copies as the mosaic does (depth 0: the centre's texel,
    // its own on the circle).
    Paint(dst, [&](int32_t, int32_t) { return greenThere; });
    ASSERT_EQ(DDLensBlt(dst, 1, 0, 1, 0, &src, 1, 0, 1, 0), 1);
    EXPECT_EQ(At(dst, 0, 0), redThere);
    EXPECT_EQ(At(dst, 1, 0), row.mosaic);
  }
}

// Texture mode at 16 bits turns pictures as quads (a render-target source)
// and pixel by pixel (a plain-texture source): an opaque texel lands as a
// blit puts it (green doubled into the full-screen back buffer's R5G6B5),
// a translucent one is mixed as bytes, a texel without alpha is left out.
TEST_F(FxDepth, TurnedPicturesAtSixteenBitsInTextureMode) {
  const uint32_t red = Pack1555(31, 0, 0), green = Pack1555(0, 31, 0), dim = Pack1555(1, 2, 3);
  const std::vector<uint32_t> texels = {red, green, 0x7FFF, dim};
  const struct {
    DepthRun run;
    bool back;
    int32_t memType;            // of the source
    bool translucent;           // the vertex colour's alpha 128 taken into the texel's
    uint32_t blue;              // what the destination holds
    std::vector<uint32_t> row;  // destination x = 8..11 of row 3
  } rows[] = {
      {kTexture16Window,
       false,
       DTMEMORYTYPE_VIDEO_RT,
       false,
       Pack1555(0, 0, 31),
       {red, green, Pack1555(0, 0, 31), dim}},
      {kTexture16Full,
       true,
       DTMEMORYTYPE_VIDEO_RT,
       false,
       Pack565(0, 0, 31),
       {Pack565(31, 0, 0), Pack565(0, 62, 0), Pack565(0, 0, 31), Pack565(1, 4, 3)}},
      {kTexture16Full,
       true,
       DTMEMORYTYPE_SYSTEM,
       false,
       Pack565(0, 0, 31),
       {Pack565(31, 0, 0), Pack565(0, 62, 0), Pack565(0, 0, 31), Pack565(1, 4, 3)}},
      {kTexture16Window,
       false,
       DTMEMORYTYPE_VIDEO_RT,
       true,
       Pack1555(0, 0, 31),
       {Pack1555(16, 0, 15), Pack1555(0, 16, 15), Pack1555(0, 0, 31), Pack1555(0, 1, 17)}},
      {kTexture16Full,
       true,
       DTMEMORYTYPE_VIDEO_RT,
       true,
       Pack565(0, 0, 31),
       {Pack565(16, 0, 15), Pack565(0, 32, 15), Pack565(0, 0, 31), Pack565(0, 2, 17)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.run.name) + (row.back ? " back " : " plain ") +
                 std::to_string(row.memType) + (row.translucent ? " translucent" : ""));
    Run(row.run);
    g_DDTransmit = 0x7FFF;
    if (row.translucent) {
      lpDTCon->dwDiffuse = 0x80FFFFFFu;
      lpDTCon->nAlphaOp = 4;  // MODULATE
    }
    DDSURFACEDATA& src = Made(
        4, 2, [&](int32_t x, int32_t) { return texels[static_cast<size_t>(x)]; }, row.memType);
    DDSURFACEDATA* dst = row.back ? &g_DDBackBuffer : &Filled(16, 8, 0);
    Paint(dst, [&](int32_t, int32_t) { return row.blue; });
    ASSERT_EQ(DDRotateBlt(dst, 10, 4, 4, 2, 2, 1, 0, &src, 0, 0, 1), 1);
    std::vector<uint32_t> got;
    for (int32_t x = 8; x < 12; ++x) got.push_back(At(dst, x, 3));
    EXPECT_EQ(got, row.row);
    EXPECT_EQ(At(dst, 7, 3), row.blue);
    EXPECT_EQ(At(dst, 8, 2), row.blue);
  }
}

// Surface mode at 16 bits: a fade keeps the picture at its first step and
// paints every step from it onto the back buffer.
TEST_F(FxDepth, PictureFadeAtSixteenBits) {
  Run(kSurface16);
  DDResetFades();
  auto fadeOut = [](int32_t finish) {
    return DDFadeOut(g_Palette, 0, 255, 0, 0, 0, 10, g_PaletteSaved, finish) & 0xFF;
  };
  Paint(&g_DDBackBuffer, [](int32_t, int32_t) { return 0xFFFFu; });
  EXPECT_EQ(fadeOut(0), 0);  // angle 90: the picture itself
  EXPECT_EQ(At(&g_DDBackBuffer, 5, 5), 0xFFFFu);
  for (int32_t i = 0; i < 3; ++i) fadeOut(0);
  // Angle 50: factor 196, each byte 195 of 255.
  EXPECT_EQ(fadeOut(0), 0);
  EXPECT_EQ(At(&g_DDBackBuffer, 5, 5), Pack565(23, 48, 23));
  EXPECT_EQ(fadeOut(1), 1);
  EXPECT_EQ(At(&g_DDBackBuffer, 5, 5), 0u);
  // Fading in keeps the picture drawn since.
  Paint(&g_DDBackBuffer, [](int32_t, int32_t) { return 0xFFFFu; });
  auto fadeIn = [](int32_t finish) {
    return DDFadeIn(g_Palette, 0, 255, 0, 0, 0, 10, g_PaletteSaved, finish) & 0xFF;
  };
  EXPECT_EQ(fadeIn(0), 0);
  EXPECT_EQ(At(&g_DDBackBuffer, 5, 5), 0u);
  EXPECT_EQ(fadeIn(0), 0);  // angle 10: factor 44, each byte 43
  EXPECT_EQ(At(&g_DDBackBuffer, 5, 5), Pack565(5, 10, 5));
  EXPECT_EQ(fadeIn(1), 1);
  EXPECT_EQ(At(&g_DDBackBuffer, 5, 5), 0xFFFFu);
}

}  // namespace
