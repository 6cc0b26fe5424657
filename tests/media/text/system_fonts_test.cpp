// The system font table, and the system fonts with their digit sheets
// drawing as before after a lost device (texture mode) or lost surfaces
// (surface mode).
#include "media/text/system_fonts.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/text/dd_digits.h"
#include "platform/cp932_literal.h"
#include "tests/media/text/font_fixture.h"

namespace {

TEST(SystemFontTable, ThreeRowsOfTheFixedFace) {
  const struct {
    int32_t height, spacing, lineHeight, fast;
  } rows[] = {{9, 10, 10, 2}, {16, 16, 16, 2}, {30, 32, 32, 0}};
  for (int32_t i = 0; i < kSystemFontCount; ++i) {
    SCOPED_TRACE(i);
    const FONTDESC& d = g_SystemFontDesc[i];
    EXPECT_EQ(d.szFace, kFixedFace);
    EXPECT_EQ(d.nWidth, 0);
    EXPECT_EQ(d.nHeight, rows[i].height);
    EXPECT_EQ(d.nSpacing, rows[i].spacing);
    EXPECT_EQ(d.nLineHeight, rows[i].lineHeight);
    EXPECT_EQ(d.nColor, 241);
    EXPECT_EQ(d.nFrameSurface, 45);
    EXPECT_EQ(d.nFrameSize, 1);
    EXPECT_EQ(d.nFrameColor, 240);
    EXPECT_EQ(d.nIconSurface, 50);
    EXPECT_EQ(d.nFast, rows[i].fast);
  }
}

class SystemFonts : public FontFixture {
 protected:
  void TearDown() override {
    for (cFont& f : g_SystemFont) f.Release();
    for (DDSURFACEDATA& s : g_ExtraSurface) DDReleaseSurface(&s);
    FontFixture::TearDown();
  }

  // The fonts and digit sheets as start-up makes them, glyph sheets on.
  void MakeFonts() {
    for (int32_t i = 0; i < kSystemFontCount; ++i) {
      rows_[i] = g_SystemFontDesc[i];
      if (rows_[i].nFast == 2) rows_[i].nFast = 1;
    }
    ASSERT_EQ(CreateFonts(g_SystemFont, rows_, kSystemFontCount), 1);
    ASSERT_EQ(
        CreateDigitFonts(g_ExtraSurface, g_ExtraBmpDesc, kExtraSurfaceCount, g_SystemFont, rows_),
        1);
  }

  // Text of each font, then a number from each digit sheet, on a new
  // canvas; its pixels.
  std::vector<uint32_t> DrawAll() {
    DDSURFACEDATA& canvas = Canvas(320, 200);
    int32_t y = 0;
    for (int32_t i = 0; i < kSystemFontCount; ++i) {
      g_SystemFont[i].Draw(&canvas, 0, y, "Ag漢あ12"_sj);
      y += rows_[i].nLineHeight;
      DDDrawNumber(&canvas, 0, y, rows_[i].nSpacing, rows_[i].nLineHeight, &g_ExtraSurface[i], 0, 0,
                   1, 1234567890, 10, 0);
      y += rows_[i].nLineHeight;
    }
    return Opaque(&canvas);
  }

  FONTDESC rows_[kSystemFontCount];
};

TEST_P(SystemFonts, TextAndDigitsDrawAsBeforeAfterALoss) {
  MakeFonts();
  EXPECT_TRUE(g_SystemFont[0].UsesSheets());
  EXPECT_FALSE(g_SystemFont[2].UsesSheets());
  std::vector<std::vector<uint32_t>> sheets;
  for (int32_t i = 0; i < kExtraSurfaceCount; ++i) {
    EXPECT_EQ(g_ExtraSurface[i].nWidth, rows_[i].nSpacing * 10);
    EXPECT_EQ(g_ExtraSurface[i].nHeight, rows_[i].nLineHeight);
    sheets.push_back(Opaque(&g_ExtraSurface[i]));
  }
  const std::vector<uint32_t> before = DrawAll();
  EXPECT_GT(Count(before, kText), 300);

  surfaces_.clear();  // canvases are lost with the rest
  if (GetParam() == Mode::kTexture) {
    DDTestLoseDevice(1);
    ASSERT_EQ(DDRestoreSurface(), 0);  // not yet
    ASSERT_EQ(DDRestoreSurface(), 1);
  } else {
    DDTestLoseSurfaces();
    ASSERT_TRUE(DDIsSurfaceLost(&g_ExtraSurface[0]));
    ASSERT_TRUE(DDRestore());
  }
  for (int32_t i = 0; i < kExtraSurfaceCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g_ExtraSurface[i].bLost, 0);
    EXPECT_EQ(Opaque(&g_ExtraSurface[i]), sheets[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(DrawAll(), before);
}

TEST_P(SystemFonts, ASheetInSystemMemoryIsKeptOrDrawnAgain) {
  // A digit sheet of its own memory type: surface mode never loses it;
  // texture mode makes it again empty and it is drawn again.
  FONTDESC row = g_SystemFontDesc[1];
  row.nFast = 0;
  BMPFILEDESC desc = g_ExtraBmpDesc[0];
  desc.nMemoryType = 1;
  desc.nMemType = DTMEMORYTYPE_SYSTEM;
  cFont& font = fonts_.emplace_back();
  DDSURFACEDATA& sheet = surfaces_.emplace_back();
  ASSERT_EQ(CreateFonts(&font, &row, 1), 1);
  ASSERT_EQ(CreateDigitFonts(&sheet, &desc, 1, &font, &row), 1);
  const std::vector<uint32_t> before = Opaque(&sheet);
  EXPECT_GT(Count(before, kText), 50);
  if (GetParam() == Mode::kTexture) {
    DDTestLoseDevice(0);
    ASSERT_EQ(DDRestoreSurface(), 1);
    EXPECT_EQ(sheet.bLost, 1);  // not one of the program's sheets
  } else {
    DDTestLoseSurfaces();
    ASSERT_TRUE(DDRestore());
    EXPECT_FALSE(DDIsSurfaceLost(&sheet));
  }
  RestoreDigitSheets(&sheet, &font, 1);
  EXPECT_EQ(sheet.bLost, 0);
  EXPECT_EQ(Opaque(&sheet), before);
}

FONT_MODES(SystemFonts);

}  // namespace
