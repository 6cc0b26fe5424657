// Start-up's transparent colour: one colour, the project's in full-colour
// projects, else the palette picture's first pixel, whatever the colour
// table's first entry holds; the layer gets it in every mode and depth.
#include <gtest/gtest.h>

#include "media/draw/dd_globals.h"
#include "media/draw/dd_palette.h"
#include "project/system_data.h"
#include "shell/transparent_colour.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/media/media_fixture.h"

namespace {

constexpr uint32_t kFirstPixelColour = 0x0AC81E;  // entry 5 of the table
constexpr int32_t kFirstPixelIndex = 5;

class StartTransparentColour : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    g_SystemData = cSystemData();
    dir_.MakeDir("bmp");
    // Entry 0 black, entry 5 the colour of the first pixel.
    std::vector<uint32_t> table(256, 0x405060);
    table[0] = 0x000000;
    table[kFirstPixelIndex] = kFirstPixelColour;
    Write("bmp/Palette8.bmp", Bmp8(16, 24, table, [](int32_t x, int32_t y) -> uint32_t {
            return x == 0 && y == 0 ? kFirstPixelIndex : 7;
          }));
    Write("bmp/Palette24.bmp", Bmp24(16, 24, [](int32_t x, int32_t y) -> uint32_t {
            return x == 0 && y == 0 ? 0x28323C : 0x010203;
          }));
  }
  void TearDown() override {
    g_SystemData = cSystemData();
    MediaFixture::TearDown();
  }
  // Every form the layer keys with in its mode and depth, as it stands.
  static std::vector<uint32_t> Forms() {
    if (DDIsTextureMode()) {
      const DTCONTEXT& t = *lpDTCon;
      return {t.dwTransmitBack, uint32_t{t.rgbTransmit.rgbtRed} << 16 |
                                    uint32_t{t.rgbTransmit.rgbtGreen} << 8 | t.rgbTransmit.rgbtBlue,
              t.wTransmitBack_16, g_DDTransmit};
    }
    return {g_DDTransmit};
  }
  // The forms the layer makes of one colour given to it.
  static std::vector<uint32_t> FormsOf(uint32_t rgb) {
    DDSetTransmit(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                  static_cast<uint8_t>(rgb));
    return Forms();
  }
};

TEST_F(StartTransparentColour, TheChosenColour) {
  const struct {
    int32_t colourMode;
    const char* file;
    uint32_t colour;
  } cases[] = {
      {0, "bmp\\Palette8.bmp", kFirstPixelColour},  // the first pixel, not entry 0
      {0, "bmp\\Palette24.bmp", 0x28323C},
      {1, "bmp\\Palette8.bmp", 0x010203},  // the project's
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.colourMode));
    g_SystemData.nColourMode = c.colourMode;
    g_SystemData.rgbTransparent[0] = 1;
    g_SystemData.rgbTransparent[1] = 2;
    g_SystemData.rgbTransparent[2] = 3;
    KEYCOLOUR k;
    ASSERT_TRUE(ChooseTransparentColour(c.file, k));
    EXPECT_EQ(uint32_t{k.r} << 16 | uint32_t{k.g} << 8 | k.b, c.colour);
  }
  KEYCOLOUR k;
  g_SystemData.nColourMode = 0;
  EXPECT_FALSE(ChooseTransparentColour("bmp\\Missing.bmp", k));
  EXPECT_FALSE(SetTransparentColour("bmp\\Missing.bmp"));
  EXPECT_NE(DebugLog().find("DDSetTransmit"), std::string::npos);
}

// Each mode and depth keys with the forms of that one colour.
TEST_F(StartTransparentColour, EveryModeAndDepthTakesTheOneColour) {
  const struct {
    Mode mode;
    int32_t bpp, colourMode;
    uint32_t colour;
  } cases[] = {
      {Mode::kSurface, 32, 0, kFirstPixelColour}, {Mode::kSurface, 16, 0, kFirstPixelColour},
      {Mode::kTexture, 32, 0, kFirstPixelColour}, {Mode::kTexture, 16, 0, kFirstPixelColour},
      {Mode::kSurface, 16, 1, 0x102030},          {Mode::kTexture, 16, 1, 0x102030},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ModeName(c.mode)) + " " + std::to_string(c.bpp) + " " +
                 std::to_string(c.colourMode));
    g_SystemData.nColourMode = c.colourMode;
    g_SystemData.rgbTransparent[0] = 0x10;
    g_SystemData.rgbTransparent[1] = 0x20;
    g_SystemData.rgbTransparent[2] = 0x30;
    ASSERT_TRUE(DDInit(c.mode == Mode::kTexture ? 1 : 0, g_hMainWindow, 640, 480, c.bpp, 0,
                       c.bpp == 32 ? 1 : 0, 1, 60, 0, nullptr, nullptr, 0));
    ASSERT_TRUE(SetTransparentColour("bmp\\Palette8.bmp"));
    const std::vector<uint32_t> got = Forms();
    EXPECT_EQ(got, FormsOf(c.colour));
    EXPECT_NE(got, FormsOf(0));
    DDRelease();
  }
}

// A palette screen keys by index: the one of the first pixel.
TEST_F(StartTransparentColour, APaletteScreenKeysByTheFirstPixelsIndex) {
  ASSERT_TRUE(DDInit(0, g_hMainWindow, 640, 480, 8, 0, 0, 1, 60, 0, nullptr, nullptr, 0));
  ASSERT_TRUE(SetTransparentColour("bmp\\Palette8.bmp"));
  EXPECT_EQ(g_DDTransmit, uint32_t{kFirstPixelIndex});
}

}  // namespace
