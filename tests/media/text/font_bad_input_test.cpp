// Fonts given bad values and bad text: nothing crashes, nothing is drawn
// out of place, and what can be drawn is.
#include <climits>

#include "media/text/dd_digits.h"
#include "platform/cp932_literal.h"
#include "tests/media/text/font_fixture.h"

namespace {

class FontBadInput : public FontFixture {
 protected:
  bool CloseRequested() {
    for (const auto& m : WindowContext().queue)
      if (m.message == WM_CLOSE) return true;
    return false;
  }
};

TEST_P(FontBadInput, SurfaceNumbersOutsideTheTableGiveNoFrameOrIcons) {
  FONTDESC rows[3] = {
      {kFixedFace, 0, 16, 16, 16, 241, -1, 1, 240, 71, 0},
      {kFixedFace, 0, 16, 16, 16, 241, INT_MAX, 1, 240, INT_MIN, 1},
      {"", 0, 16, 0, 16, 999, 0, 1, 240, 0, 0},
  };
  cFont fonts[3];
  ASSERT_EQ(CreateFonts(fonts, rows, 3), 1);
  EXPECT_EQ(fonts[0].m_lpFrameSurface, nullptr);
  EXPECT_EQ(fonts[1].m_lpIconSurface, nullptr);
  EXPECT_EQ(fonts[0].m_bIcon, 0);
  EXPECT_EQ(fonts[2].m_Face.Size.nFile, fontface::kFaceProportional);
  DDSURFACEDATA& canvas = Canvas(100, 40);
  for (cFont& f : fonts) {
    f.DrawInBox(&canvas, 4, 4, 0, 0, "abc漢"_sj, 4);
    f.DrawFrame(&canvas, cFont::kCentre, cFont::kCentre, 20, 10);
  }
  EXPECT_EQ(CreateFonts(nullptr, rows, 0), 1);
  EXPECT_EQ(CreateFonts(nullptr, rows, 2), 0);
}

TEST_P(FontBadInput, BadTextIsDrawnAsFarAsItHoldsCharacters) {
  const std::string kTexts[] = {
      "\x82",
      "\x82\n\x82",
      "\x82 ",
      "\x80\xA0\xFD\xFE\xFF",
      "\x81",
      "A\0B漢"_sj,
      "\xF0\x40",
      "\x87\x94",
      std::string(100000, '\x82'),
      std::string(3000, '\n') + "A",
  };
  for (cFont* f : {&Font(kFixedFace, 16, 16, 16), &Font(kFixedFace, 16, 16, 16, 1),
                   &Font(kPropFace, 16, 0, 16)}) {
    for (const std::string& text : kTexts) {
      DDSURFACEDATA& canvas = Canvas(40, 20);
      f->Draw(&canvas, 0, 0, text);
      f->GetTextExtent(text);
    }
  }
  // Text ends at a zero byte, as a C string does.
  cFont& f = Font(kFixedFace, 16, 16, 16);
  DDSURFACEDATA& a = Canvas(80, 20);
  DDSURFACEDATA& b = Canvas(80, 20);
  f.Draw(&a, 0, 0, std::string("A\0B漢"_sj, 5));
  f.Draw(&b, 0, 0, "A");
  EXPECT_EQ(Opaque(&a), Opaque(&b));
  EXPECT_EQ(f.GetTextExtent(std::string("A\0B", 3)).cx, 16);
}

TEST_P(FontBadInput, FormattedTextIsCutAt255Bytes) {
  cFont& f = Font(kFixedFace, 12, 1, 12);
  DDSURFACEDATA& a = Canvas(300, 14);
  DDSURFACEDATA& b = Canvas(300, 14);
  const std::string as(254, 'A');
  f.DrawF(&a, 0, 0, "%s%s%s", as.c_str(), "漢"_sj, as.c_str());
  f.Draw(&b, 0, 0, as);  // the kanji would take bytes 255 and 256: cut
  EXPECT_EQ(Opaque(&a), Opaque(&b));
  f.DrawInBoxF(&a, 0, 0, 0, 0, 0, "%s", std::string(5000, 'x').c_str());
}

struct SizeRow {
  int32_t height, width, spacing, lineHeight, fast;
};
const SizeRow kSizeRows[] = {
    {0, 0, 16, 16, 0},         {-16, 0, 16, 16, 1},          {INT_MIN, INT_MIN, 16, 16, 0},
    {100000, 100000, 0, 0, 0}, {16, 0, -16, -16, 0},         {16, 0, 16, 0, 1},
    {16, 0, 0, 16, 1},         {16, 0, INT_MAX, INT_MAX, 0}, {16, 0, INT_MIN, 16, 0},
    {2000, 0, 2000, 2000, 0},
};

TEST_P(FontBadInput, BadSizesNeverCrash) {
  for (const SizeRow& row : kSizeRows) {
    SCOPED_TRACE(row.height);
    cFont& f = fonts_.emplace_back();
    ASSERT_TRUE(f.Create(kFixedFace, row.width, row.height, row.spacing, row.lineHeight, 241,
                         nullptr, 1, 240, nullptr, row.fast));
    EXPECT_GE(f.m_Face.Size.nEmHeight, 1);
    EXPECT_LE(f.m_Face.Size.nEmHeight, fontface::kMaxEm);
    DDSURFACEDATA& canvas = Canvas(64, 32);
    f.Draw(&canvas, 0, 0, "A漢\nｱ\\"_sj);
    f.DrawInBox(&canvas, 0, 0, 0, 0, "A漢\nｱ"_sj, 4);
    f.GetTextExtent(std::string(1000, 'W'));
  }
  // Height 0 takes the default, a negative height the same size.
  EXPECT_EQ(FontFaceCreate(kFixedFace, 0, 0).Size.nEmHeight, kDefaultHeight);
  EXPECT_EQ(FontFaceCreate(kFixedFace, 0, -16).Size.nEmHeight, 16);
  EXPECT_EQ(FontFaceCreate(kFixedFace, 5, 16).Size.nEmWidth, 10);
  // Extents saturate instead of wrapping.
  cFont& wide = Font(kFixedFace, 16, INT_MAX, INT_MAX);
  EXPECT_EQ(wide.GetTextExtent("AB\nC").cx, INT_MAX);
  EXPECT_EQ(wide.GetTextExtent("AB\nC").cy, INT_MAX);
}

TEST_P(FontBadInput, SheetsThatCannotBeMadeAreLoggedAndCloseTheProgram) {
  // Cells too large for any sheet.
  cFont& f = Font(kFixedFace, 16, 5000, 5000, 1);
  EXPECT_EQ(f.m_lpFastFont_Half, nullptr);
  EXPECT_EQ(f.m_lpFastFont_FullAdd, nullptr);
  EXPECT_NE(DebugLog().find("m_lpFastFont_Half Err"), std::string::npos);
  EXPECT_NE(DebugLog().find("m_lpFastFont_FullAdd Err"), std::string::npos);
  EXPECT_TRUE(CloseRequested());
  // Glyph sheets asked for without a spacing: none, and a note.
  WindowContext().queue.clear();
  cFont& proportional = Font(kPropFace, 16, 0, 16, 1);
  EXPECT_FALSE(proportional.UsesSheets());
  EXPECT_NE(DebugLog().find("※フォントクラスで文字間が未設定！"_sj), std::string::npos);
  EXPECT_FALSE(CloseRequested());
  DDSURFACEDATA& canvas = Canvas(64, 32);
  f.Draw(&canvas, 0, 0, "A漢"_sj);
  proportional.Draw(&canvas, 0, 0, "A漢"_sj);
}

TEST_P(FontBadInput, NothingIsDrawnWithoutATargetOrBeforeCreate) {
  cFont unmade;
  DDSURFACEDATA& canvas = Canvas(32, 20);
  const std::vector<uint32_t> before = Opaque(&canvas);
  unmade.Draw(&canvas, 0, 0, "A");
  unmade.DrawF(&canvas, 0, 0, "%d", 1);
  EXPECT_EQ(Opaque(&canvas), before);
  Font(kFixedFace, 16, 16, 16, 1).Draw(nullptr, 0, 0, "A漢"_sj);
  DrawDigitSheet(nullptr, nullptr);
}

FONT_MODES(FontBadInput);

}  // namespace
