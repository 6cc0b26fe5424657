// Glyph sheets: their sizes, the built-in first fill, characters added at
// first use, a full sheet, the half-width cells, and sheets drawn again
// after a lost device or lost surfaces.
#include <string>

#include "media/draw/dd_test_hooks.h"
#include "platform/cp932_literal.h"
#include "tests/media/text/font_fixture.h"

namespace {

class FontSheet : public FontFixture {};

// A text of every kind of character: ASCII, 0x5C, half-width kana, kana,
// kanji (one of them not in the built-in list), full-width space, a line
// feed and a lead byte alone at the end.
const std::string kMixed = std::string("Ag\\ｱﾞ「あア」漢字　ソ表\n12ＡＢ％"_sj) + "\x82";

TEST_P(FontSheet, SheetsDrawWhatTheFontDrawsWithoutThem) {
  // Texture mode draws onto a render target directly and onto a plain
  // texture through the work surface; surface mode always through it.
  std::vector<int32_t> targets = {DTMEMORYTYPE_VIDEO_RT};
  if (GetParam() == Mode::kTexture) targets.push_back(DTMEMORYTYPE_SYSTEM);
  for (int32_t size : {12, 16, 24}) {
    cFont& plain = Font(kFixedFace, size, size, size + 2);
    cFont& fast = Font(kFixedFace, size, size, size + 2, 1);
    ASSERT_TRUE(fast.UsesSheets());
    for (int32_t memType : targets) {
      SCOPED_TRACE(size * 10 + memType);
      DDSURFACEDATA& a = Canvas(320, 60, memType);
      DDSURFACEDATA& b = Canvas(320, 60, memType);
      plain.Draw(&a, 3, 2, kMixed);
      fast.Draw(&b, 3, 2, kMixed);
      fast.Draw(&b, 3, 2, kMixed);  // the second time every glyph comes from a sheet
      EXPECT_EQ(Opaque(&a), Opaque(&b));
      EXPECT_GT(Count(Opaque(&a), kText), 100);
    }
  }
}

struct FontSheetSizeRow {
  Mode mode;
  int32_t spacing, lineHeight, columns, rows;
};
// Texture mode: up to 32 x 32 cells within 1024 pixels; surface mode: up to
// 32 x 30 cells within the screen (320 x 240 here).
const FontSheetSizeRow kFontSheetSizeRows[] = {
    {Mode::kTexture, 16, 16, 32, 32}, {Mode::kTexture, 10, 10, 32, 32},
    {Mode::kTexture, 40, 64, 25, 16}, {Mode::kSurface, 16, 16, 20, 15},
    {Mode::kSurface, 10, 10, 32, 24}, {Mode::kSurface, 40, 64, 8, 3},
};

TEST_P(FontSheet, SheetSizesFollowTheCellAndTheMode) {
  for (const FontSheetSizeRow& row : kFontSheetSizeRows) {
    if (row.mode != GetParam()) continue;
    SCOPED_TRACE(row.spacing * 100 + row.lineHeight);
    cFont& f = Font(kFixedFace, 16, row.spacing, row.lineHeight, 1);
    const cFastFont& half = *f.m_lpFastFont_Half;
    const cFastFont& full = *f.m_lpFastFont_FullAdd;
    EXPECT_EQ(half.m_nColumns, 16);
    EXPECT_EQ(half.m_nRows, 16);
    EXPECT_EQ(half.m_Sheet.nWidth, 16 * row.spacing);
    EXPECT_EQ(half.m_Sheet.nHeight, 16 * row.lineHeight);
    EXPECT_EQ(full.m_nColumns, row.columns);
    EXPECT_EQ(full.m_nRows, row.rows);
    EXPECT_EQ(full.m_nCapacity, row.columns * row.rows);
    EXPECT_EQ(full.m_Sheet.nWidth, row.columns * row.spacing);
    // First filled from the built-in list, in order, as far as it fits.
    EXPECT_EQ(full.m_nCount, std::min(256, full.m_nCapacity));
    EXPECT_EQ(std::string(full.m_CharList.front().szCode), "０"_sj);
    const GLYPHENTRY& last = full.m_CharList.back();
    EXPECT_EQ(std::string(last.szCode),
              std::string(g_FastFontFullList + 2 * (full.m_nCount - 1), 2));
    EXPECT_EQ(last.nX, (last.nIndex % row.columns) * row.spacing);
    EXPECT_EQ(last.nY, (last.nIndex / row.columns) * row.lineHeight);
  }
}

TEST_P(FontSheet, TheBuiltInListHas256Characters) {
  EXPECT_EQ(std::string(g_FastFontFullList).size(), 512u);
  int32_t pairs = 0;
  for (size_t i = 0; i < 512; i += 2) pairs += FontCharBytes(g_FastFontFullList, i) == 2;
  EXPECT_EQ(pairs, 256);
}

TEST_P(FontSheet, ANewKanjiIsAddedAtItsFirstUseAndDrawnFromTheSheetAfterwards) {
  cFont& fast = Font(kFixedFace, 16, 16, 16, 1);
  cFastFont& full = *fast.m_lpFastFont_FullAdd;
  const int32_t before = full.m_nCount;
  ASSERT_EQ(full.Find("漢"_sj), nullptr);
  DDSURFACEDATA& a = Canvas(64, 20);
  fast.Draw(&a, 0, 0, "漢あ漢"_sj);
  ASSERT_EQ(full.m_nCount, before + 1);
  const GLYPHENTRY* kan = full.Find("漢"_sj);
  ASSERT_NE(kan, nullptr);
  EXPECT_EQ(kan->nIndex, before);
  // Its cell holds the glyph as the font draws it.
  DDSURFACEDATA& cell = Canvas(16, 16);
  DDBlt(&cell, 0, 0, 16, 16, &full.m_Sheet, kan->nX, kan->nY, 1);
  DDSURFACEDATA& direct = Canvas(16, 16);
  Font(kFixedFace, 16, 16, 16).Draw(&direct, 0, 0, "漢"_sj);
  EXPECT_EQ(Opaque(&cell), Opaque(&direct));
  // Drawn again: nothing more is added.
  fast.Draw(&a, 0, 0, "漢"_sj);
  EXPECT_EQ(full.m_nCount, before + 1);
  // The full-width space is never put on the sheet.
  fast.Draw(&a, 0, 0, "　"_sj);
  EXPECT_EQ(full.Find("　"_sj), nullptr);
}

TEST_P(FontSheet, AFullSheetLeavesNewCharactersToBeDrawnDirectly) {
  cFont& fast = Font(kFixedFace, 16, 16, 16, 1);
  cFastFont& full = *fast.m_lpFastFont_FullAdd;
  while (full.AddChar("亜"_sj)) {
  }
  ASSERT_EQ(full.m_nCount, full.m_nCapacity);
  EXPECT_EQ(full.AddChar("漢"_sj), 0);
  DDSURFACEDATA& a = Canvas(64, 20);
  DDSURFACEDATA& b = Canvas(64, 20);
  fast.Draw(&a, 0, 0, "漢字"_sj);
  fast.Draw(&a, 0, 0, "漢字"_sj);
  Font(kFixedFace, 16, 16, 16).Draw(&b, 0, 0, "漢字"_sj);
  EXPECT_EQ(full.m_nCount, full.m_nCapacity);
  EXPECT_EQ(full.Find("漢"_sj), nullptr);
  EXPECT_EQ(Opaque(&a), Opaque(&b));
}

TEST_P(FontSheet, EachSingleByteHasTheCellOfItsNumber) {
  cFont& fast = Font(kFixedFace, 16, 16, 16, 1);
  cFastFont& half = *fast.m_lpFastFont_Half;
  cFont& plain = Font(kFixedFace, 16, 16, 16);
  // code, and whether its cell holds a glyph (a lead byte alone has none)
  const std::pair<uint8_t, bool> kCells[] = {
      {'A', true},   {'\\', true},  {0xB1, true},  {'~', true},   {' ', false},
      {0x82, false}, {0xE0, false}, {0x80, false}, {0xFD, false},
  };
  for (const auto& [code, glyph] : kCells) {
    SCOPED_TRACE(static_cast<int32_t>(code));
    DDSURFACEDATA& cell = Canvas(16, 16);
    half.DrawHalf(&cell, 0, 0, code, 1);
    DDSURFACEDATA& direct = Canvas(16, 16);
    plain.Draw(&direct, 0, 0, std::string(1, static_cast<char>(code)));
    EXPECT_EQ(Opaque(&cell), Opaque(&direct));
    EXPECT_EQ(Count(Opaque(&cell), kText) > 0, glyph);
  }
}

// With the line height equal to the glyph height some characters reach a
// row past their cell ('g', 'j', '(', ')' below it, 'W' above it): a sheet
// keeps that ink out of the neighbouring cells ('w', 'z', '8', '9' lie
// under them), so text from the sheets has no pixel the font does not draw
// without them.
TEST_P(FontSheet, InkPastACellStaysOutOfItsNeighbours) {
  std::string text;
  for (int32_t code = 0x21; code < 0x7F; ++code) {
    text += static_cast<char>(code);
    if ((code - 0x20) % 20 == 0) text += '\n';
  }
  text += '\n';
  // The built-in full-width characters in lines of 20, as far as the
  // screen's height lets surface mode's work surface show them.
  for (size_t i = 0; i < 2 * 120; i += 2) {
    text.append(g_FastFontFullList + i, 2);
    if ((i / 2 + 1) % 20 == 0) text += '\n';
  }
  for (const char* face : {kFixedFace, kPropFace}) {
    SCOPED_TRACE(face);
    cFont& plain = Font(face, 16, 16, 16);
    cFont& fast = Font(face, 16, 16, 16, 1);
    DDSURFACEDATA& a = Canvas(320, 240);
    DDSURFACEDATA& b = Canvas(320, 240);
    plain.Draw(&a, 0, 0, text);
    fast.Draw(&b, 0, 0, text);
    const std::vector<uint32_t> direct = Opaque(&a), sheets = Opaque(&b);
    int32_t extra = 0;
    for (size_t i = 0; i < direct.size(); ++i) extra += sheets[i] == kText && direct[i] != kText;
    EXPECT_EQ(extra, 0);
    EXPECT_GT(Count(sheets, kText), 5000);
  }
}

TEST_P(FontSheet, SheetsAreDrawnAgainAfterALoss) {
  cFont& fast = Font(kFixedFace, 16, 16, 16, 1);
  DDSURFACEDATA& a = Canvas(64, 20);
  fast.Draw(&a, 0, 0, "漢"_sj);  // added at run time: kept across the loss
  const std::vector<uint32_t> half = Pixels(&fast.m_lpFastFont_Half->m_Sheet);
  const std::vector<uint32_t> full = Pixels(&fast.m_lpFastFont_FullAdd->m_Sheet);
  const int32_t count = fast.m_lpFastFont_FullAdd->m_nCount;
  if (GetParam() == Mode::kTexture) {
    DDTestLoseDevice(0);
    ASSERT_EQ(DDRestoreSurface(), 1);
  } else {
    DDTestLoseSurfaces();
    ASSERT_TRUE(DDIsSurfaceLost(&fast.m_lpFastFont_Half->m_Sheet));
    ASSERT_TRUE(DDRestore());
  }
  EXPECT_EQ(Pixels(&fast.m_lpFastFont_Half->m_Sheet), half);
  EXPECT_EQ(Pixels(&fast.m_lpFastFont_FullAdd->m_Sheet), full);
  EXPECT_EQ(fast.m_lpFastFont_FullAdd->m_nCount, count);
  EXPECT_EQ(fast.m_lpFastFont_Half->m_Sheet.bLost, 0);
  EXPECT_EQ(fast.m_lpFastFont_FullAdd->m_Sheet.bLost, 0);
  // Text drawn through the restored sheets and work surface is as before.
  DDSURFACEDATA& b = Canvas(64, 20);
  DDSURFACEDATA& c = Canvas(64, 20);
  fast.Draw(&b, 0, 0, "A漢あ"_sj);
  Font(kFixedFace, 16, 16, 16).Draw(&c, 0, 0, "A漢あ"_sj);
  EXPECT_EQ(Opaque(&b), Opaque(&c));
}

TEST_P(FontSheet, FontsStayInTheListUntilReleased) {
  const size_t before = g_FontList.size();
  cFont& a = Font(kFixedFace, 16, 16, 16);
  cFont& b = Font(kPropFace, 16, 0, 16);
  ASSERT_EQ(g_FontList.size(), before + 2);
  EXPECT_EQ(g_FontList[before], &a);
  EXPECT_EQ(b.nID, a.nID + 1);
  EXPECT_EQ(a.m_Work.szName, "Font::Work");
  EXPECT_EQ(a.m_Work.nWidth, 320);
  EXPECT_EQ(a.m_Work.nHeight, 240);
  // Made again: one place in the list still.
  EXPECT_TRUE(a.Create(kFixedFace, 0, 12, 12, 12, 241, nullptr, 0, 0, nullptr, 1));
  EXPECT_EQ(g_FontList.size(), before + 2);
  a.Release();
  EXPECT_EQ(g_FontList.size(), before + 1);
  EXPECT_EQ(g_FontList[before], &b);
  EXPECT_EQ(a.m_lpFastFont_Half, nullptr);
}

FONT_MODES(FontSheet);

}  // namespace
