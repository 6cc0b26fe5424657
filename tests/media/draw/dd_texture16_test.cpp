// Texture mode at 16 bits: texels of A1R5G5B5, back buffers of R5G6B5
// (full screen) or A1R5G5B5 (windowed), the transparent colour in each of
// its forms, fills, clears, the pixel-by-pixel path, locks, the index map
// and recovery.
#include "media/draw/pixel_convert16.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/media/media_fixture.h"

namespace {

class Texture16 : public MediaFixture {
 protected:
  bool Init16(bool windowed) {
    return DDInit(1, g_hMainWindow, 64, 48, 16, 0, windowed ? 1 : 0, 1, 60, 0, nullptr, nullptr, 0);
  }
};

const char* Screen16Name(bool windowed) { return windowed ? "windowed" : "full screen"; }

constexpr uint32_t kKey16 = 0xFF00FF;

TEST(Texture16Conversion, BytesEnterAndLeaveTheFieldsByOneRule) {
  const struct {
    uint32_t argb;
    D3DFORMAT format;
    uint16_t pixel;
  } rows[] = {
      {0xFFFFFFFFu, FMT_A1R5G5B5, 0xFFFF}, {0x00FFFFFFu, FMT_A1R5G5B5, 0x7FFF},
      {0x80000000u, FMT_A1R5G5B5, 0x8000}, {0x7F000000u, FMT_A1R5G5B5, 0x0000},
      {0xFF040404u, FMT_A1R5G5B5, 0x8000}, {0xFF050505u, FMT_A1R5G5B5, 0x8421},
      {0xFF123456u, FMT_A1R5G5B5, 0x88CA}, {0xFFFFFFFFu, FMT_R5G6B5, 0xFFFF},
      {0xFF000200u, FMT_R5G6B5, 0x0000},   {0xFF000300u, FMT_R5G6B5, 0x0020},
      {0x00FF00FFu, FMT_R5G6B5, 0xF81F},
  };
  for (const auto& r : rows)
    EXPECT_EQ(Narrow16(r.argb, r.format), r.pixel) << std::hex << r.argb << " " << r.format;
  // Each byte enters a field as (c x m + 127) / 255; each field leaves it
  // as v x 255 / m.
  for (uint32_t c = 0; c < 256; ++c) {
    ASSERT_EQ(Narrow16(0xFF000000u | c << 8, FMT_R5G6B5), (c * 63 + 127) / 255 << 5) << c;
    ASSERT_EQ(Narrow16(c << 16, FMT_A1R5G5B5), (c * 31 + 127) / 255 << 10) << c;
  }
  for (uint32_t v = 0; v < 64; ++v) {
    ASSERT_EQ(Widen16<Wide16::kR5G6B5>(v << 5), 0xFF000000u | v * 255 / 63 << 8) << v;
    if (v < 32) {
      ASSERT_EQ(Widen16<Wide16::kA1R5G5B5>(v), v * 255 / 31) << v;
    }
  }
  // Every pixel widened and narrowed again is the pixel it was.
  for (uint32_t v = 0; v < 0x10000; ++v) {
    ASSERT_EQ(Narrow16(Widen16<Wide16::kA1R5G5B5>(v), FMT_A1R5G5B5), v) << std::hex << v;
    ASSERT_EQ(Narrow16(Widen16<Wide16::kR5G6B5>(v), FMT_R5G6B5), v) << std::hex << v;
  }
  // A texel bound for R5G6B5 has its green doubled.
  for (uint32_t g = 0; g < 32; ++g)
    EXPECT_EQ(Narrow16(Widen16<Wide16::kA1R5G5B5ToR5G6B5>(0x8000u | g << 5), FMT_R5G6B5), g << 6);
}

// A picture with the key, a colour one step from it, and two others.
uint32_t KeyRow(int32_t x, int32_t) {
  const uint32_t colours[] = {kKey16, 0xFE00FF, 0x123456, 0xFFFFFF};
  return colours[x];
}

TEST_F(Texture16, LoadingKeysTheTransparentColourAndNarrowsEveryOther) {
  Write("row24.bmp", Bmp24(4, 1, KeyRow));
  Write("row8.bmp", Bmp8(4, 1, {kKey16, 0xFE00FF, 0x123456, 0xFFFFFF},
                         [](int32_t x, int32_t) { return uint32_t(x); }));
  // The key gives 0; one step from it stays opaque though it narrows to
  // the key's fields.
  const std::vector<uint32_t> texels = {0x0000, 0xFC1F, 0x88CA, 0xFFFF};
  for (bool windowed : {true, false}) {
    SCOPED_TRACE(Screen16Name(windowed));
    ASSERT_TRUE(Init16(windowed));
    DDSetTransmit(255, 0, 255);
    for (const char* file : {"row24.bmp", "row8.bmp"})
      for (int32_t type : {DTMEMORYTYPE_VIDEO_RT, DTMEMORYTYPE_SYSTEM}) {
        SCOPED_TRACE(std::string(file) + " type " + std::to_string(type));
        DDSURFACEDATA s;
        ASSERT_EQ(DDCreateSurfaceFromFile(&s, file, 1, 16, 0, type, 0, 0, 0, 0, 0), 0);
        EXPECT_EQ(Raw(&s), texels);
        DDReleaseSurface(&s);
      }
    DDRelease();
  }
}

// A plain texture's raw pixels blitted pixel by pixel.
TEST_F(Texture16, ThePixelPathTestsBitsFifteenAndThirteenAndDoublesGreenForTheScreen) {
  const uint32_t kUnder = 0x1234;
  const std::vector<uint32_t> source = {0x0000, 0x2000, 0x83E0, 0x1FFF};
  const struct {
    bool windowed;
    bool back;
    int32_t flag;
    std::vector<uint32_t> out;
  } rows[] = {
      {true, false, 1, {kUnder, 0x2000, 0x83E0, kUnder}},
      {true, true, 1, {kUnder, 0x2000, 0x83E0, kUnder}},
      {false, true, 1, {kUnder, 0x4000, 0x07C0, kUnder}},
      {false, false, 0, {0x0000, 0x2000, 0x83E0, 0x1FFF}},
      {false, true, 0, {0x0000, 0x4000, 0x07C0, 0x3FDF}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(Screen16Name(r.windowed)) + (r.back ? " back" : " texture") + " flag " +
                 std::to_string(r.flag));
    ASSERT_TRUE(Init16(r.windowed));
    DDSURFACEDATA plain;
    ASSERT_TRUE(DDCreateSurface(&plain, 4, 1, 1, 1, DTMEMORYTYPE_SYSTEM, 0, 0));
    Paint(&plain, [&](int32_t x, int32_t) { return source[static_cast<size_t>(x)]; });
    DDSURFACEDATA* target = r.back ? &g_DDBackBuffer : &g_DDWorkSD;
    Paint(target, [&](int32_t, int32_t) { return kUnder; });
    DDBlt(target, 2, 1, 4, 1, &plain, 0, 0, r.flag);
    EXPECT_EQ(Picture(4, 1, [&](int32_t x, int32_t) { return At(target, 2 + x, 1); }), r.out);
    EXPECT_EQ(At(target, 1, 1), kUnder);
    EXPECT_EQ(At(target, 6, 1), kUnder);
    DDReleaseSurface(&plain);
    DDRelease();
  }
}

// A palette bitmap whose pixel (0, 0) is index 3, not index 0.
std::string PaletteBitmap() {
  std::vector<uint32_t> table(256, 0x000000);
  table[0] = kKey16;
  table[3] = 0x6496C8;  // (100, 150, 200)
  return Bmp8(16, 24, table, [](int32_t x, int32_t y) { return x == 0 && y == 0 ? 3u : 1u; });
}

TEST_F(Texture16, EveryFormOfTheTransparentColourComesFromOneColour) {
  Write("pal.bmp", PaletteBitmap());
  const struct {
    int32_t bpp;
    bool windowed;
    bool fromFile;  // the palette bitmap's pixel (0, 0); else (100, 150, 200)
    uint32_t back16;
    uint32_t transmit;  // g_DDTransmit
  } rows[] = {
      {16, false, false, 0x64B8, 0}, {16, true, false, 0xB258, 0}, {16, false, true, 0x64B8, 0},
      {16, true, true, 0xB258, 0},   {32, true, false, 0, 0},      {32, true, true, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.bpp) + " " + Screen16Name(r.windowed) +
                 (r.fromFile ? " from the file" : ""));
    ASSERT_TRUE(
        DDInit(1, g_hMainWindow, 64, 48, r.bpp, 0, r.windowed, 1, 60, 0, nullptr, nullptr, 0));
    g_DDTransmit = 0x1234;
    if (r.fromFile)
      ASSERT_EQ(DDSetTransmitFromFile("pal.bmp"), 1);
    else
      DDSetTransmit(100, 150, 200);
    const DTCONTEXT& t = *lpDTCon;
    for (const RGBTRIPLE& c : {t.rgbTransmit, t.rgbTransmit16}) {
      EXPECT_EQ(c.rgbtRed, 100);
      EXPECT_EQ(c.rgbtGreen, 150);
      EXPECT_EQ(c.rgbtBlue, 200);
    }
    EXPECT_EQ(t.dwTransmitTex, 0u);
    EXPECT_EQ(t.dwTransmitBack, 0xFF6496C8u);
    EXPECT_EQ(t.wTransmit_16, 0u);
    EXPECT_EQ(t.wTransmitBack_16, r.back16);
    EXPECT_EQ(g_DDTransmit, r.transmit);
    // The loader keys that colour and nothing else: index 0's colour stays.
    Write("two.bmp", Bmp24(2, 1, [](int32_t x, int32_t) { return x == 0 ? 0x6496C8u : kKey16; }));
    DDSURFACEDATA s;
    ASSERT_EQ(DDCreateSurfaceFromFile(&s, "two.bmp", 1, r.bpp, 0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(At(&s, 0, 0), 0u);
    EXPECT_NE(At(&s, 1, 0), 0u);
    DDReleaseSurface(&s);
    DDRelease();
  }
}

TEST_F(Texture16, FillsAndClearsWriteTheTargetsFormat) {
  enum Op { kPalette1, kPalette0, kHalfRed, kHalfRedBatched, kNearlyRed, kOpaqueKeyedBlit };
  const struct {
    bool windowed;
    int32_t target;  // 0 BackBuffer, 1 keyed render target, 2 plain texture
    Op op;
    uint32_t out;
  } rows[] = {
      {false, 0, kPalette1, 0x64B8},       {true, 0, kPalette1, 0xB258},
      {false, 1, kPalette1, 0xB258},       {false, 1, kPalette0, 0x0000},
      {false, 1, kHalfRed, 0xC00F},        {false, 1, kHalfRedBatched, 0xC00F},
      {false, 2, kNearlyRed, 0xF800},      {false, 0, kOpaqueKeyedBlit, 0xF81F},
      {true, 0, kOpaqueKeyedBlit, 0xFC1F}, {false, 1, kOpaqueKeyedBlit, 0x0000},
  };
  Write("keyed.bmp", Bmp24(2, 1, [](int32_t x, int32_t) { return x == 0 ? kKey16 : 0xFFFFFFu; }));
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(Screen16Name(r.windowed)) + " target " + std::to_string(r.target) +
                 " op " + std::to_string(r.op));
    ASSERT_TRUE(Init16(r.windowed));
    DDSetTransmit(255, 0, 255);
    g_Palette[1] = PALETTEENTRY{100, 150, 200, 0};
    DDSURFACEDATA keyed, plain, sprite;
    ASSERT_TRUE(DDCreateSurface(&keyed, 8, 4, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    ASSERT_TRUE(DDCreateSurface(&plain, 8, 4, 0, 1, DTMEMORYTYPE_SYSTEM, 0, 0));
    ASSERT_EQ(DDCreateSurfaceFromFile(&sprite, "keyed.bmp", 1, 16, 0, 0, 0, 0, 0, 0, 0), 0);
    DDSURFACEDATA* target = r.target == 0 ? &g_DDBackBuffer : r.target == 1 ? &keyed : &plain;
    // Opaque blue under everything.
    const uint32_t blue = r.target == 0 && !r.windowed ? 0x001F : 0x801F;
    Paint(target, [&](int32_t, int32_t) { return blue; });
    switch (r.op) {
      case kPalette1:
        DDFillRect(target, 1, 1, 2, 2, 1);
        break;
      case kPalette0:
        DDFillRect(target, 1, 1, 2, 2, 0);
        break;
      case kHalfRed:
        DDFillRectColor(target, 1, 1, 2, 2, 0x80FF0000u);
        break;
      case kHalfRedBatched:
        DDBeginQuadBatch();
        DDFillRectColor(target, 1, 1, 2, 2, 0x80FF0000u);
        EXPECT_EQ(At(target, 1, 1), blue);
        DDEndQuadBatch();
        break;
      case kNearlyRed:
        DDFillRectColor(target, 1, 1, 2, 2, 0xFFFE0000u);
        break;
      case kOpaqueKeyedBlit:
        DDBlt(target, 1, 1, 2, 1, &sprite, 0, 0, 0);
        break;
    }
    EXPECT_EQ(At(target, 1, 1), r.out) << std::hex << At(target, 1, 1);
    EXPECT_EQ(At(target, 0, 0), blue);
    EXPECT_EQ(At(target, 3, 3), blue);
    DDReleaseSurface(&keyed);
    DDReleaseSurface(&plain);
    DDReleaseSurface(&sprite);
    DDRelease();
  }
}

// A white texel at half the vertex alpha over opaque blue: blended as at
// 32 bits on the widened pixels, then narrowed.
TEST_F(Texture16, ATranslucentBlitBlendsTheWidenedPixels) {
  const struct {
    bool windowed;
    bool back;
    uint32_t out;
  } rows[] = {{false, true, 0x83FF}, {true, true, 0xC21F}, {false, false, 0xC21F}};
  Write("white.bmp", Bmp24(2, 2, [](int32_t, int32_t) { return 0xFFFFFFu; }));
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(Screen16Name(r.windowed)) + (r.back ? " back" : " work"));
    ASSERT_TRUE(Init16(r.windowed));
    DDSURFACEDATA white;
    ASSERT_EQ(DDCreateSurfaceFromFile(&white, "white.bmp", 1, 16, 0, 0, 0, 0, 0, 0, 0), 0);
    DDSURFACEDATA* target = r.back ? &g_DDBackBuffer : &g_DDWorkSD;
    const uint32_t blue = r.back && !r.windowed ? 0x001F : 0x801F;
    Paint(target, [&](int32_t, int32_t) { return blue; });
    DDSetAlphaOp(D3DTOP_MODULATE);
    DDBltEx(target, 1, 1, 2, 2, &white, 0, 0, 1, DDBLTEXPARAM{0x80FFFFFFu, D3DTOP_MODULATE});
    DDResetAlphaOp();
    EXPECT_EQ(At(target, 1, 1), r.out) << std::hex << At(target, 1, 1);
    EXPECT_EQ(At(target, 0, 0), blue);
    DDReleaseSurface(&white);
    DDRelease();
  }
}

TEST_F(Texture16, LocksReadAndWriteSixteenBitPixelsByTheirRules) {
  const struct {
    bool windowed;
    bool back;
    uint32_t white;  // the colour (31, 31, 31) as written
  } rows[] = {{false, true, 0xFFDF}, {false, false, 0xFFFF}, {true, true, 0xFFFF}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(Screen16Name(r.windowed)) + (r.back ? " back" : " work"));
    ASSERT_TRUE(Init16(r.windowed));
    DDSURFACEDATA* s = r.back ? &g_DDBackBuffer : &g_DDWorkSD;
    {
      cSurfaceLock lock(s);
      ASSERT_TRUE(lock.Locked());
      EXPECT_EQ(lock.m_nBpp, 16);
      EXPECT_EQ(lock.m_nBytes, 2);
      EXPECT_EQ(lock.m_nPitch, 64);
      const PIXELRULES rules = DDPixelRules(s);
      EXPECT_TRUE(IsTransparentPixel(rules, 0x0000));
      EXPECT_TRUE(IsTransparentPixel(rules, 0x5FFF));
      EXPECT_FALSE(IsTransparentPixel(rules, 0x2000));
      EXPECT_FALSE(IsTransparentPixel(rules, 0x8000));
      lock.Put(63, 47, ComposePixel(rules, 0, 31, 31, 31));
    }
    EXPECT_EQ(At(s, 63, 47), r.white);
    EXPECT_EQ(At(s, 62, 47), 0u);
    DDRelease();
  }
}

TEST_F(Texture16, TheIndexMapFindsTheEntryATexelWasLoadedFrom) {
  ASSERT_TRUE(Init16(false));
  DDSetTransmit(255, 0, 255);
  g_Palette[1] = PALETTEENTRY{100, 150, 200, 0};  // no 5-bit fields give it back
  g_Palette[2] = PALETTEENTRY{255, 255, 255, 0};
  g_Palette[3] = PALETTEENTRY{100, 150, 200, 0};  // a later equal entry
  Write("mapped.bmp", Bmp24(4, 1, [](int32_t x, int32_t) {
          const uint32_t c[] = {0x6496C8, 0xFFFFFF, kKey16, 0x0A0A0A};
          return c[x];
        }));
  DDSURFACEDATA s;
  ASSERT_EQ(DDCreateSurfaceFromFile(&s, "mapped.bmp", 1, 16, 0, 0, 0, 1, 0, 0, 0), 0);
  ASSERT_FALSE(s.lpDT->lpPixels.empty());
  const std::vector<uint8_t> map(s.lpDT->lpPixels.begin(), s.lpDT->lpPixels.begin() + 4);
  EXPECT_EQ(map, (std::vector<uint8_t>{1, 2, 0, 0}));
}

TEST_F(Texture16, ALostDeviceBringsSixteenBitTexturesBack) {
  ASSERT_TRUE(Init16(true));
  DDSetTransmit(255, 0, 255);
  Write("row24.bmp", Bmp24(4, 1, KeyRow));
  DDSURFACEDATA fromFile, plainFile, canvas;
  ASSERT_EQ(DDCreateSurfaceFromFile(&fromFile, "row24.bmp", 1, 16, 0, 0, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(DDCreateSurfaceFromFile(&plainFile, "row24.bmp", 1, 16, 1, DTMEMORYTYPE_SYSTEM, 0, 0, 0,
                                    0, 0),
            0);
  ASSERT_TRUE(DDCreateSurface(&canvas, 3, 2, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
  // A new render target is cleared to the opaque transparent colour.
  EXPECT_EQ(Raw(&canvas), std::vector<uint32_t>(6, 0xFC1Fu));
  Paint(&canvas, [](int32_t, int32_t) { return 0x9999u; });
  const std::vector<uint32_t> texels = {0x0000, 0xFC1F, 0x88CA, 0xFFFF};
  DDTestLoseDevice(0);
  ASSERT_EQ(DDRestoreSurface(), 1);
  EXPECT_EQ(Raw(&fromFile), texels);
  EXPECT_EQ(Raw(&plainFile), texels);
  EXPECT_EQ(canvas.bLost, 1);
  EXPECT_EQ(Raw(&canvas), std::vector<uint32_t>(6, 0xFC1Fu));
  EXPECT_EQ(Raw(&g_DDBackBuffer), std::vector<uint32_t>(64 * 48, 0u));
}

}  // namespace
