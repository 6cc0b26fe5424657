// Surface mode at 8 bits (palette indices shown through the display
// palette) and at 16 bits (R5G6B5): the transparent colour in all its
// forms, bitmap loading, palette numbers, the palette file, the present and
// recovery.
#include "media/draw/dd_palette.h"
#include "media/draw/dd_surface.h"
#include "media/draw/frame_convert.h"
#include "platform/cp932_literal.h"
#include "tests/media/draw/depth_helpers.h"

namespace {

using DepthSurfaces = DepthFixture;

constexpr uint32_t kDepthKey = 0xFF00FF;
constexpr uint32_t kDepthNearKey = 0xFF03FF;  // packs to the key's 16-bit value

// Entries (i, 255 - i, i / 2); entry `key` is the key colour, 6 one step
// from it, 7 black.
uint32_t KeyTestColour(uint32_t i, uint32_t key = 5) {
  if (i == key) return kDepthKey;
  if (i == 6) return kDepthNearKey;
  if (i == 7) return 0x000000;
  return i << 16 | (255 - i) << 8 | i / 2;
}
std::vector<uint32_t> KeyTestColours(uint32_t key = 5) {
  std::vector<uint32_t> out;
  for (uint32_t i = 0; i < 256; ++i) out.push_back(KeyTestColour(i, key));
  return out;
}

TEST_F(DepthSurfaces, EveryFormOfTheKeyComesFromOneColour) {
  struct Row {
    int32_t bpp;
    uint32_t firstPixel;   // index of the palette bitmap's pixel (0, 0)
    int32_t paletteBits;   // the palette bitmap's depth
    bool projectColour;    // DDSetTransmit with the key colour instead of the file
    int32_t spriteBits;    // the sprite file's depth
    uint32_t transmit;     // g_DDTransmit
  };
  const Row rows[] = {
      {8, 5, 8, false, 8, 5},          {8, 0, 8, false, 24, 0},         {8, 5, 24, false, 24, 0},
      {16, 5, 8, false, 8, 0xF81F},    {16, 0, 24, false, 24, 0xF81F},  {16, 5, 8, true, 8, 0xF81F},
      {32, 5, 8, false, 8, 0xFF00FF},  {32, 5, 8, true, 24, 0xFF00FF},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.bpp << " bits, pixel (0, 0) index " << r.firstPixel
                                    << ", " << r.paletteBits << "-bit file, project "
                                    << r.projectColour << ", " << r.spriteBits << "-bit sprite");
    ASSERT_TRUE(InitAt(r.bpp));
    Write("Pal.bmp", DepthPaletteBmp(KeyTestColours(r.firstPixel), r.firstPixel, r.paletteBits));
    ASSERT_EQ(DDLoadPaletteFromFile(g_Palette, "Pal.bmp"), 1);
    if (r.projectColour)
      DDSetTransmit(0xFF, 0x00, 0xFF);
    else
      ASSERT_EQ(DDSetTransmitFromFile("Pal.bmp"), 1);
    EXPECT_EQ(g_DDTransmit, r.transmit);
    EXPECT_EQ(DepthRgb(g_lpDDState->rgbTransmit16), kDepthKey);
    EXPECT_EQ(DepthRgb(g_lpDDState->rgbTransmit), kDepthKey);

    // A sprite of the key, the colour one step from it, black and another
    // colour, drawn with its key over palette number 9: only the key is
    // left out.
    const auto entry = [&](int32_t x, int32_t) -> uint32_t {
      return x == 0 ? r.firstPixel : x == 1 ? 6 : x == 2 ? 7 : 20;
    };
    if (r.spriteBits == 8)
      Write("Key.bmp", Bmp8(4, 1, KeyTestColours(r.firstPixel), entry));
    else
      Write("Key.bmp", Bmp24(4, 1, [&](int32_t x, int32_t y) {
              return KeyTestColour(entry(x, y), r.firstPixel);
            }));
    DDSURFACEDATA sprite;
    ASSERT_EQ(DDCreateSurfaceFromFile(&sprite, "Key.bmp", 1, r.bpp, 0, 0, 0, 0, 0, 0, 0), DDSURF_OK);
    const std::vector<uint32_t> drawn = Raw(&sprite);
    EXPECT_EQ(drawn[0], r.transmit);
    DDFillSurface(&g_DDBackBuffer, 9);
    DDBlt(&g_DDBackBuffer, 0, 0, 4, 1, &sprite, 0, 0, 1);
    const uint32_t back = PalNumToRGB(9);
    EXPECT_EQ(At(&g_DDBackBuffer, 0, 0), back);
    for (int32_t x = 1; x < 4; ++x) {
      EXPECT_NE(drawn[x], r.transmit) << x;
      EXPECT_EQ(At(&g_DDBackBuffer, x, 0), drawn[x]) << x;
    }
    DDReleaseSurface(&sprite);
    DDRelease();
  }
}

TEST_F(DepthSurfaces, SixteenBitSetTransmitSaysItIsNotSupportedAndShowsTheValue) {
  ASSERT_TRUE(InitAt(16));
  DDSetTransmit(0xFF, 0x08, 0x84);
  EXPECT_EQ(g_DDTransmit, 31u << 11 | 1u << 5 | 16u);
  EXPECT_NE(DebugLog().find("※16bit色で　DDSetTransmit(BYTE cbRed,BYTE cbGreen,BYTE cbBlue)　は未対応！"_sj),
            std::string::npos);
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].text, "Tr 63536 RGB32(255,8,132) -> RGB16(255,4,131)");
}

TEST_F(DepthSurfaces, SixteenBitBitmapsOfEveryDepthConvertWithoutTurningTransparent) {
  struct Row {
    uint32_t key;
    uint32_t colour;
    int32_t bits;  // the file's depth
    uint32_t want;
  };
  const Row rows[] = {
      {kDepthKey, kDepthKey, 24, 0xF81F},      // the key: the transparent value
      {kDepthKey, kDepthNearKey, 24, 0xF81E},  // one step away: blue moved down
      {kDepthKey, kDepthNearKey, 8, 0xF81E},
      {kDepthKey, 0xF700FF, 24, 0xF01F},
      {kDepthKey, 0x000000, 24, 0x0000},       // black stays opaque black
      {0x000000, 0x000000, 8, 0x0000},
      {0x000000, 0x010101, 24, 0x0001},        // near the black key: blue moved up
      {0x080808, 0x070808, 24, 0x0021},
      {kDepthKey, 0xFFFFFF, 8, 0xFFFF},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << r.key << " " << r.colour << " " << r.bits);
    ASSERT_TRUE(InitAt(16));
    DDSetTransmit(static_cast<uint8_t>(r.key >> 16), static_cast<uint8_t>(r.key >> 8),
                  static_cast<uint8_t>(r.key));
    if (r.bits == 8)
      Write("One.bmp", Bmp8(1, 1, {0x123456, r.colour}, [](int32_t, int32_t) { return 1u; }));
    else
      Write("One.bmp", Bmp24(1, 1, [&](int32_t, int32_t) { return r.colour; }));
    DDSURFACEDATA s;
    ASSERT_EQ(DDCreateSurfaceFromFile(&s, "One.bmp", 1, 16, 0, 0, 0, 0, 0, 0, 0), DDSURF_OK);
    EXPECT_EQ(At(&s, 0, 0), r.want);
    DDReleaseSurface(&s);
    DDRelease();
  }
}

// At 8 bits: the key colour is entry 2, and entries 4 and 5 are equal.
std::vector<uint32_t> MappingColours() {
  std::vector<uint32_t> out(256, 0x808080);
  out[1] = 0x0A0A0A;
  out[2] = kDepthKey;
  out[3] = 0xFA00FA;
  out[4] = out[5] = 0x141414;
  out[6] = 0x00001E;
  return out;
}

TEST_F(DepthSurfaces, PaletteModeLoadsIndicesAndMapsOtherFilesToTheNearestEntry) {
  ASSERT_TRUE(InitAt(8));
  Write("Pal.bmp", DepthPaletteBmp(MappingColours(), 2));
  ASSERT_EQ(DDLoadPaletteFromFile(g_Palette, "Pal.bmp"), 1);
  ASSERT_EQ(DDSetTransmitFromFile("Pal.bmp"), 1);
  ASSERT_EQ(g_DDTransmit, 2u);

  // An 8-bit file: its indices as they are, upright, and mirrored in
  // frames of 2.
  const auto index = [](int32_t x, int32_t y) { return static_cast<uint32_t>(10 * y + x + 1); };
  Write("Idx.bmp", Bmp8(4, 2, MappingColours(), index));
  struct Row {
    int32_t mirror;
    std::vector<uint32_t> want;
  };
  for (const Row& r : {Row{0, {1, 2, 3, 4, 11, 12, 13, 14}}, Row{2, {2, 1, 4, 3, 12, 11, 14, 13}}}) {
    DDSURFACEDATA s;
    ASSERT_EQ(DDCreateSurfaceFromFile(&s, "Idx.bmp", 0, 8, 0, 0, 0, 0, r.mirror, 0, 0), DDSURF_OK);
    EXPECT_EQ(Raw(&s), r.want) << r.mirror;
    DDReleaseSurface(&s);
  }

  // A 24-bit file: each colour takes the nearest entry other than the key
  // index (the lowest of equal ones); the key colour takes the key index.
  const std::vector<uint32_t> colours = {kDepthKey, 0xFE00FF, 0x0C0C0C, 0x141414, 0x00001D, 0x808080};
  const std::vector<uint32_t> want = {2, 3, 1, 4, 6, 0};
  Write("Rgb.bmp", Bmp24(6, 1, [&](int32_t x, int32_t) { return colours[static_cast<size_t>(x)]; }));
  DDSURFACEDATA mapped;
  ASSERT_EQ(DDCreateSurfaceFromFile(&mapped, "Rgb.bmp", 1, 8, 0, 0, 0, 0, 0, 0, 0), DDSURF_OK);
  EXPECT_EQ(Raw(&mapped), want);

  // A bitmap of another size than the surface leaves it as it was.
  DDSURFACEDATA small;
  ASSERT_TRUE(DDCreateSurface(&small, 3, 2, 0, 0, 0, 0, 0));
  DDFillSurface(&small, 9);
  EXPECT_TRUE(CopyBitmap(&small, "Idx.bmp", 8, 0, 0, 0));
  EXPECT_EQ(Raw(&small), std::vector<uint32_t>(6, 9u));
  EXPECT_NE(DebugLog().find("CopyBitmap Err Idx.bmp Surface(3,2) Bmp(4,2)"), std::string::npos);
  DDReleaseSurface(&mapped);
  DDReleaseSurface(&small);
}

TEST_F(DepthSurfaces, PaletteModeReadsThePaletteFileIntoTheTableAndTheDisplay) {
  for (const int32_t bits : {8, 24}) {
    SCOPED_TRACE(bits);
    ASSERT_TRUE(InitAt(8));
    Write("Pal.bmp", DepthPaletteBmp(KeyTestColours(), 5, bits));
    g_Palette.fill(PALETTEENTRY{9, 9, 9, 77});
    ASSERT_EQ(DDLoadPaletteFromFile(g_Palette, "Pal.bmp"), 1);
    for (uint32_t i = 0; i < 256; ++i) {
      const PALETTEENTRY& e = g_Palette[i];
      EXPECT_EQ(DepthRgb(e), KeyTestColour(i)) << i;
      EXPECT_EQ(e.peFlags, i <= 9 || i >= 246 ? PC_EXPLICIT : PC_RESERVED) << i;
      EXPECT_EQ(DepthRgb(g_lpDD->Palette[i]), DepthRgb(e)) << i;
      EXPECT_EQ(g_lpDD->Palette[i].peFlags, e.peFlags) << i;
    }
    DDRelease();
  }
}

TEST_F(DepthSurfaces, PaletteNumbersFillAsIndicesAndPackedComponents) {
  struct Row {
    int32_t bpp;
    uint32_t want;  // palette number 9 as a pixel
  };
  for (const Row& r : {Row{8, 9}, Row{16, 3u << 11 | 40u << 5 | 17u}}) {
    SCOPED_TRACE(r.bpp);
    ASSERT_TRUE(InitAt(r.bpp));
    g_Palette[9] = PALETTEENTRY{3, 40, 17, 0};  // at 16 bits in the format's ranges
    EXPECT_EQ(PalNumToRGB(9), r.want);
    if (r.bpp == 16) {
      EXPECT_EQ(DDPalToRGB16(9), r.want);
    }
    DDSURFACEDATA s;
    ASSERT_TRUE(DDCreateSurface(&s, 8, 8, 0, 0, 0, 0, 0));
    DDFillRect(&s, 1, 1, 2, 2, 9);
    DDPutPixel(&s, 7, 7, 9);
    DDCircle(&s, 4, 4, 2, 9);
    const std::vector<uint32_t> raw = Raw(&s);
    for (const auto& [x, y] : {std::pair{1, 1}, {2, 2}, {7, 7}, {4, 2}, {6, 4}})
      EXPECT_EQ(raw[static_cast<size_t>(8 * y + x)], r.want) << x << "," << y;
    EXPECT_EQ(raw[0], PalNumToRGB(0));
    DDReleaseSurface(&s);
    DDRelease();
  }
}

TEST_F(DepthSurfaces, EntriesSetAfterDrawingRecolourTheNextPresent) {
  ASSERT_TRUE(InitAt(8));
  g_lpDD->Palette[3] = PALETTEENTRY{10, 20, 30, 0};
  g_lpDD->Palette[4] = PALETTEENTRY{40, 50, 60, 0};
  DDFillRect(&g_DDBackBuffer, 0, 0, 32, 48, 3);
  DDFillRect(&g_DDBackBuffer, 32, 0, 32, 48, 4);
  std::vector<uint32_t> frame = Present();
  ASSERT_EQ(frame.size(), 64u * 48u);
  EXPECT_EQ(frame[0], 0x0A141Eu);
  EXPECT_EQ(frame[63], 0x28323Cu);
  g_lpDD->Palette[3] = PALETTEENTRY{200, 100, 0, 0};
  frame = Present();
  EXPECT_EQ(frame[0], 0xC86400u);
  EXPECT_EQ(frame[63], 0x28323Cu);
  EXPECT_EQ(At(&g_DDBackBuffer, 0, 0), 3u);  // the drawn indices stay
  EXPECT_EQ(At(&g_DDBackBuffer, 63, 0), 4u);
}

TEST_F(DepthSurfaces, ASimulatedLossAtEightBitsSetsTheSavedPaletteBack) {
  ASSERT_TRUE(InitAt(8));
  for (uint32_t i = 0; i < 256; ++i) {
    g_PaletteSaved[i] = PALETTEENTRY{static_cast<uint8_t>(i), 1, 2, PC_RESERVED};
    g_lpDD->Palette[i] = PALETTEENTRY{0, 0, 0, 0};
  }
  DDTestLoseSurfaces();
  EXPECT_TRUE(DDRestore());
  for (uint32_t i = 0; i < 256; ++i) EXPECT_EQ(DepthRgb(g_lpDD->Palette[i]), i << 16 | 0x0102u) << i;
}

TEST_F(DepthSurfaces, SixteenBitIndexMapsLookUpTheFormatsOwnComponents) {
  ASSERT_TRUE(InitAt(16));
  Write("Pal.bmp", DepthPaletteBmp(KeyTestColours(), 5));
  ASSERT_EQ(DDLoadPaletteFromFile(g_Palette, "Pal.bmp"), 1);
  ASSERT_EQ(DDSetTransmitFromFile("Pal.bmp"), 1);
  Write("Map.bmp", Bmp8(4, 1, KeyTestColours(), [](int32_t x, int32_t) -> uint32_t {
          return x == 0 ? 5 : x == 1 ? 7 : x == 2 ? 200 : 100;
        }));
  DDSURFACEDATA s;
  ASSERT_EQ(DDCreateSurfaceFromFile(&s, "Map.bmp", 1, 16, 0, 0, 0, 1, 0, 0, 0), DDSURF_OK);
  // The first entry of each pixel's packed colour; the key's pixel 0.
  auto first = [](uint32_t i) {
    uint8_t n = 0;
    while (DepthPack565(KeyTestColour(n)) != DepthPack565(KeyTestColour(i))) ++n;
    return n;
  };
  const std::vector<uint8_t>& map = s.lpDDraw->lpPixels;
  ASSERT_GE(map.size(), 4u);
  EXPECT_EQ(std::vector<uint8_t>(map.begin(), map.begin() + 4),
            (std::vector<uint8_t>{0, first(7), first(200), first(100)}));
  EXPECT_NE(first(200), 0);
  DDReleaseSurface(&s);
}

}  // namespace

namespace {

TEST(DepthFrames, SixteenBitFramesExpandEachFieldAsVTimes255OverItsMaximum) {
  struct Row {
    D3DFORMAT format;
    int32_t shiftR, maxR, shiftG, maxG;
  };
  for (const Row& r : {Row{FMT_R5G6B5, 11, 31, 5, 63}, Row{FMT_A1R5G5B5, 10, 31, 5, 31}}) {
    std::shared_ptr<cPixelSurface> all = cPixelSurface::Make(256, 256, r.format);
    ASSERT_TRUE(all);
    for (int32_t v = 0; v < 65536; ++v) all->Row16(v / 256)[v % 256] = static_cast<uint16_t>(v);
    std::vector<uint32_t> out(65536);
    ASSERT_TRUE(ConvertFrameTo32(*all, 256, 256, out.data(), 256, PALETTE{}));
    int32_t wrong = 0;
    for (uint32_t v = 0; v < 65536; ++v) {
      const uint32_t red = (v >> r.shiftR & uint32_t(r.maxR)) * 255 / uint32_t(r.maxR);
      const uint32_t green = (v >> r.shiftG & uint32_t(r.maxG)) * 255 / uint32_t(r.maxG);
      const uint32_t blue = (v & 31) * 255 / 31;
      wrong += out[v] != (0xFF000000u | red << 16 | green << 8 | blue);
    }
    EXPECT_EQ(wrong, 0) << r.format;
  }
}

}  // namespace
