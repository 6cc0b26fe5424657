// The per-pixel effects on surfaces of 8 and 16 bits made by the layer
// itself: surface mode full screen at 8 bits (palette numbers) and 16 bits
// (R5G6B5), texture mode at 16 bits (A1R5G5B5 textures; the back buffer
// R5G6B5 full screen, A1R5G5B5 in a window).
#include <string>
#include <vector>

#include "core/frame_timing.h"
#include "media/draw/dd_present.h"
#include "media/fx/fx_blur.h"
#include "media/fx/fx_geometry.h"
#include "media/fx/fx_palette.h"
#include "media/fx/fx_tint.h"
#include "platform/cp932_literal.h"
#include "tests/media/fx/fx_fixture.h"
#include "tests/support/fake_clock.h"

namespace {

// One way of running the layer below 32 bits.
struct DepthRun {
  const char* name;
  int32_t d3d, bpp, windowed;
};
constexpr DepthRun kSurface8{"surface 8", 0, 8, 0};
constexpr DepthRun kSurface16{"surface 16", 0, 16, 0};
constexpr DepthRun kTexture16Full{"texture 16 full screen", 1, 16, 0};
constexpr DepthRun kTexture16Window{"texture 16 window", 1, 16, 1};

class FxDepth : public MediaFixture {
 protected:
  void Run(const DepthRun& run) {
    for (DDSURFACEDATA& s : surfaces_) DDReleaseSurface(&s);
    surfaces_.clear();
    DDRelease();
    ASSERT_TRUE(DDInit(run.d3d, g_hMainWindow, 64, 48, run.bpp, 0, run.windowed, 1, 60, 0,
                       nullptr, nullptr, 0))
        << run.name;
    ASSERT_EQ(g_DDConfig.nBpp, run.bpp);
  }
  // A surface of the running depth painted pixel by pixel (raw values).
  DDSURFACEDATA& Made(int32_t w, int32_t h, const PixelFn& f,
                      int32_t memType = DTMEMORYTYPE_VIDEO_RT) {
    DDSURFACEDATA& s = surfaces_.emplace_back();
    EXPECT_TRUE(DDCreateSurface(&s, w, h, 0, 0, memType, 0, 0));
    Paint(&s, f);
    return s;
  }
  DDSURFACEDATA& Filled(int32_t w, int32_t h, uint32_t value) {
    return Made(w, h, [value](int32_t, int32_t) { return value; });
  }
  void TearDown() override {
    for (DDSURFACEDATA& s : surfaces_) DDReleaseSurface(&s);
    surfaces_.clear();
    MediaFixture::TearDown();
  }
  std::vector<DDSURFACEDATA> surfaces_ = std::vector<DDSURFACEDATA>();

 public:
  FxDepth() { surfaces_.reserve(64); }
};

uint32_t Pack565(uint32_t r, uint32_t g, uint32_t b) { return r << 11 | g << 5 | b; }
uint32_t Pack1555(uint32_t r, uint32_t g, uint32_t b) { return 0x8000u | r << 10 | g << 5 | b; }

// A blend table whose steps are easy to follow and never settle at once:
// entry a x 256 + b is (3a + b + 1) mod 256.
void FillDepthBlendTable() {
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t b = 0; b < 256; ++b) g_BlendTable[a * 256 + b] = (3 * a + b + 1) & 0xFF;
}

TEST_F(FxDepth, LocksTransparencyAndWritesFollowModeAndDepth) {
  const struct {
    DepthRun run;
    bool back;         // the back buffer, else a plain surface
    int32_t bytes;     // of a locked pixel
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
      {kTexture16Window, false, 2, 0, {{0x2000, false}, {0, true}, {0x1FFF, true}, {0x8000, false}},
       31, 31, 0, Pack1555(31, 31, 0)},
      {kTexture16Window, true, 2, 0, {{0x2000, false}, {0x5FFF, true}}, 3, 17, 9,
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
        4, 1, [&](int32_t x, int32_t) { return x == 0 ? red : x == 1 ? green : 0x2000u * (x - 2); },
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
    int32_t memType;      // of the source
    bool translucent;     // the vertex colour's alpha 128 taken into the texel's
    uint32_t blue;        // what the destination holds
    std::vector<uint32_t> row;  // destination x = 8..11 of row 3
  } rows[] = {
      {kTexture16Window, false, DTMEMORYTYPE_VIDEO_RT, false, Pack1555(0, 0, 31),
       {red, green, Pack1555(0, 0, 31), dim}},
      {kTexture16Full, true, DTMEMORYTYPE_VIDEO_RT, false, Pack565(0, 0, 31),
       {Pack565(31, 0, 0), Pack565(0, 62, 0), Pack565(0, 0, 31), Pack565(1, 4, 3)}},
      {kTexture16Full, true, DTMEMORYTYPE_SYSTEM, false, Pack565(0, 0, 31),
       {Pack565(31, 0, 0), Pack565(0, 62, 0), Pack565(0, 0, 31), Pack565(1, 4, 3)}},
      {kTexture16Window, false, DTMEMORYTYPE_VIDEO_RT, true, Pack1555(0, 0, 31),
       {Pack1555(16, 0, 15), Pack1555(0, 16, 15), Pack1555(0, 0, 31), Pack1555(0, 1, 17)}},
      {kTexture16Full, true, DTMEMORYTYPE_VIDEO_RT, true, Pack565(0, 0, 31),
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
    DDSURFACEDATA& src =
        Made(4, 2, [&](int32_t x, int32_t) { return texels[static_cast<size_t>(x)]; }, row.memType);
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
  for (int32_t i = 0; i < 256; ++i)
    source[i] = PALETTEENTRY{static_cast<uint8_t>(i), 0, 200, 0};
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

namespace {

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
