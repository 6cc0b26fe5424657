#include "media/draw/dd_palette.h"

#include "media/draw/bmp_reader.h"
#include "media/draw/dd_surface.h"
#include "platform/cp932_literal.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/media/media_fixture.h"

namespace {

using Palettes = ModeFixture;

// Entry i of the palette picture: (i, 255 - i, i / 2), except a black
// entry 7 and a magenta entry 250.
uint32_t Colour(uint32_t i) {
  if (i == 7) return 0x000000;
  if (i == 250) return 0xFF00FF;
  return i << 16 | (255 - i) << 8 | i / 2;
}

// A palette picture of `height` rows, 16 wide: rows 8 and on hold the
// entries, 16 per row; everything above is magenta, the transparent colour.
std::string PalettePicture(int32_t height) {
  std::vector<uint32_t> table;
  for (uint32_t i = 0; i < 256; ++i) table.push_back(Colour(i));
  return Bmp8(16, height, table, [](int32_t x, int32_t y) -> uint32_t {
    return y < 8 ? 250 : static_cast<uint32_t>(16 * (y - 8) + x);
  });
}

const PALETTEENTRY kMarker{9, 9, 9, 77};

TEST_P(Palettes, PaletteAndTransparentColourFromThePaletteBitmap) {
  const Mode mode = GetParam();
  ASSERT_TRUE(Init(mode));
  Write("Palette.bmp", PalettePicture(24));
  g_Palette.fill(kMarker);
  ASSERT_EQ(DDLoadPaletteFromFile(g_Palette, "Palette.bmp"), 1);
  for (uint32_t i = 0; i < 256; ++i) {
    SCOPED_TRACE(i);
    const PALETTEENTRY& e = g_Palette[i];
    if (mode == Mode::kTexture && i == 7) {
      // Black is the transparent colour while none is set: not read.
      EXPECT_EQ(e.peRed, 9);
      EXPECT_EQ(e.peFlags, 77);
      continue;
    }
    EXPECT_EQ(e.peRed, Colour(i) >> 16);
    EXPECT_EQ(e.peGreen, (Colour(i) >> 8) & 0xFF);
    EXPECT_EQ(e.peBlue, Colour(i) & 0xFF);
    EXPECT_EQ(e.peFlags, mode == Mode::kTexture ? 255 : 77);
  }

  ASSERT_EQ(DDSetTransmitFromFile("Palette.bmp"), 1);
  if (mode == Mode::kTexture) {
    EXPECT_EQ(lpDTCon->rgbTransmit.rgbtRed, 255);
    EXPECT_EQ(lpDTCon->rgbTransmit.rgbtGreen, 0);
    EXPECT_EQ(lpDTCon->rgbTransmit.rgbtBlue, 255);
    EXPECT_EQ(lpDTCon->dwTransmitBack, 0xFFFF00FFu);
    EXPECT_EQ(lpDTCon->dwTransmitTex, 0u);
    // Read again now that magenta is transparent: the colour stays.
    ASSERT_EQ(DDSetTransmitFromFile("Palette.bmp"), 1);
    EXPECT_EQ(lpDTCon->dwTransmitBack, 0xFFFF00FFu);
  } else {
    EXPECT_EQ(g_DDTransmit, 0x00FF00FFu);
    EXPECT_EQ(g_lpDDState->rgbTransmit.rgbtRed, 255);
    EXPECT_EQ(g_lpDDState->rgbTransmit.rgbtGreen, 0);
    EXPECT_EQ(g_lpDDState->rgbTransmit.rgbtBlue, 255);
  }
}

TEST_P(Palettes, AShortPaletteBitmapSetsOnlyTheEntriesItHas) {
  ASSERT_TRUE(Init(GetParam()));
  Write("Short.bmp", PalettePicture(10));  // rows 8 and 9: entries 0 to 31
  g_Palette.fill(kMarker);
  ASSERT_EQ(DDLoadPaletteFromFile(g_Palette, "Short.bmp"), 1);
  EXPECT_EQ(g_Palette[31].peRed, 31);
  EXPECT_EQ(g_Palette[32].peRed, 9);
  EXPECT_EQ(g_Palette[255].peFlags, 77);
}

TEST_P(Palettes, EachLoadDecodesItsFileOnce) {
  ASSERT_TRUE(Init(GetParam()));
  Write("Palette.bmp", PalettePicture(24));
  const uint64_t before = BmpDecodeCount();
  ASSERT_EQ(DDLoadPaletteFromFile(g_Palette, "Palette.bmp"), 1);
  EXPECT_EQ(BmpDecodeCount(), before + 1);
  ASSERT_EQ(DDSetTransmitFromFile("Palette.bmp"), 1);
  EXPECT_EQ(BmpDecodeCount(), before + 2);
  // Mirrored frames too (texture mode draws them from a second surface).
  DDSURFACEDATA mirrored;
  EXPECT_EQ(DDCreateSurfaceFromFile(&mirrored, "Palette.bmp", 1, 32, 0, DTMEMORYTYPE_VIDEO_RT, 0,
                                    0, 8, 0, 0),
            DDSURF_OK);
  EXPECT_EQ(BmpDecodeCount(), before + 3);
  DDReleaseSurface(&mirrored);
}

TEST_P(Palettes, FilesThatDoNotLoad) {
  ASSERT_TRUE(Init(GetParam()));
  Write("a.png", std::string("\x89PNG\r\n\x1A\n", 8));
  g_Palette.fill(kMarker);
  EXPECT_EQ(DDLoadPaletteFromFile(g_Palette, "a.png"), 0);
  EXPECT_EQ(DDLoadPaletteFromFile(g_Palette, "none.bmp"), 0);
  EXPECT_EQ(g_Palette[0].peRed, 9);
  EXPECT_EQ(DDSetTransmitFromFile("none.bmp"), 0);
  EXPECT_NE(DebugLog().find("none.bmp 作成失敗！\r\n"_sj), std::string::npos);
}

TEST_P(Palettes, PaletteNumbersToPixelValues) {
  const Mode mode = GetParam();
  ASSERT_TRUE(Init(mode));
  g_Palette[0] = PALETTEENTRY{1, 2, 3, 0};
  g_Palette[1] = PALETTEENTRY{0x10, 0x20, 0x30, 0};
  g_Palette[255] = PALETTEENTRY{0xFF, 0xFE, 0xFD, 0};
  DDSetTransmit(255, 0, 255);
  const bool texture = mode == Mode::kTexture;
  const struct {
    uint32_t n;
    uint32_t texture;
    uint32_t surface;
  } rows[] = {{0, 0x00000000u, 0x00010203u},
              {1, 0xFF102030u, 0x00102030u},
              {255, 0xFFFFFEFDu, 0x00FFFEFDu},
              {256, 0, 0},
              {0xFFFFFFFFu, 0, 0}};
  for (const auto& r : rows) EXPECT_EQ(PalNumToRGB(r.n), texture ? r.texture : r.surface) << r.n;
  const std::string log = DebugLog();
  EXPECT_NE(log.find("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = 256\r\n"
                     "PalNumToRGB(DWORD dwPalNum) Err dwPalNum = -1\r\n"),
            std::string::npos);
  if (texture) {
    EXPECT_EQ(DDPalToRGB16(1), 0u);
    EXPECT_NE(DebugLog().find("DDPalToRGB16はDirect3Dでは未対応\r\n"_sj), std::string::npos);
  }
}

TEST_P(Palettes, SettingTheTransparentColour) {
  const Mode mode = GetParam();
  ASSERT_TRUE(Init(mode));
  DDSetTransmit(0x12, 0x34, 0x56);
  if (mode == Mode::kTexture) {
    EXPECT_EQ(lpDTCon->dwTransmitBack, 0xFF123456u);
    EXPECT_EQ(lpDTCon->dwTransmitTex, 0u);
    EXPECT_EQ(lpDTCon->wTransmit_16, 0);
    EXPECT_EQ(lpDTCon->wTransmitBack_16, 0);
    EXPECT_EQ(g_DDTransmit, 0u);
    EXPECT_NE(DebugLog().find("SetTrans lpDTCon->rgbTransmit.rgbtRed = 18,lpDTCon->rgbTransmit."
                              "rgbtGreen = 52,lpDTCon->rgbTransmit.rgbtBlue = 86\r\n"),
              std::string::npos);
  } else {
    EXPECT_EQ(g_DDTransmit, 0x00123456u);
    EXPECT_EQ(g_lpDDState->rgbTransmit.rgbtBlue, 0x56);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, Palettes, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

}  // namespace
