// Where text goes: fixed-pitch cells and line feeds, proportional lines,
// the centre flag, icons, boxes, clipping and the work surface's box.
#include "platform/cp932_literal.h"
#include "tests/media/text/font_fixture.h"

namespace {

class FontLayout : public FontFixture {};

// A text drawn at once, against its pieces drawn one by one where the
// layout puts them (fixed pitch, spacing 16, line height 20), and the
// text's measured size.
struct Piece {
  const char* text;
  int32_t x, y;
};
struct LayoutRow {
  const char* text;
  std::vector<Piece> pieces;
  int32_t cx, cy;
};

const LayoutRow kFixedRows[] = {
    {"aあ"_sj, {{"a", 0, 0}, {"あ"_sj, 16, 0}}, 32, 20},
    {"ab\nあ"_sj, {{"a", 0, 0}, {"b", 16, 0}, {"あ"_sj, 0, 20}}, 32, 40},
    {" A", {{"A", 16, 0}}, 32, 20},
    {"　A"_sj, {{"A", 16, 0}}, 32, 20},
    {"漢\n\nｱ"_sj, {{"漢"_sj, 0, 0}, {"ｱ"_sj, 0, 40}}, 16, 60},
    {"A\x82", {{"A", 0, 0}}, 32, 20},     // a lead byte alone at the end: a blank cell
    {"\x82\nA", {{"A", 0, 20}}, 16, 40},  // ... before a line feed
    {"\x82\x41", {}, 16, 20},             // 82 41 is a pair, one that names no character
    {"ソ表\\"_sj, {{"ソ"_sj, 0, 0}, {"表"_sj, 16, 0}, {"\\", 32, 0}}, 48, 20},
};

TEST_P(FontLayout, FixedPitchGivesEveryCharacterOneCell) {
  cFont& font = Font(kFixedFace, 16, 16, 20);
  for (const LayoutRow& row : kFixedRows) {
    SCOPED_TRACE(row.text);
    DDSURFACEDATA& whole = Canvas(80, 70);
    DDSURFACEDATA& pieces = Canvas(80, 70);
    font.Draw(&whole, 4, 4, row.text);
    for (const Piece& p : row.pieces) font.Draw(&pieces, 4 + p.x, 4 + p.y, p.text);
    EXPECT_EQ(Opaque(&whole), Opaque(&pieces));
    const FONTEXTENT e = font.GetTextExtent(row.text);
    EXPECT_EQ(e.cx, row.cx);
    EXPECT_EQ(e.cy, row.cy);
  }
}

TEST_P(FontLayout, ProportionalLinesAreALineHeightApartAndMeasuredByTheWidest) {
  cFont& font = Font(kPropFace, 16, 0, 21);
  DDSURFACEDATA& whole = Canvas(120, 60);
  DDSURFACEDATA& pieces = Canvas(120, 60);
  font.Draw(&whole, 2, 3, "Ag漢\nWW"_sj);
  font.Draw(&pieces, 2, 3, "Ag漢"_sj);
  font.Draw(&pieces, 2, 24, "WW");
  EXPECT_EQ(Opaque(&whole), Opaque(&pieces));
  const FONTEXTENT wide = font.GetTextExtent("Ag漢"_sj);
  const FONTEXTENT both = font.GetTextExtent("Ag漢\nWW"_sj);
  EXPECT_EQ(both.cx, wide.cx);
  EXPECT_EQ(both.cy, 42);
  EXPECT_EQ(font.GetTextExtent("i").cx < font.GetTextExtent("W").cx, true);
}

// A single byte is drawn spacing / 8 right and line height / 16 - 1 down
// of its cell; against spacing 16 and line height 16 (2 right, 0 down):
struct OffsetRow {
  int32_t spacing, lineHeight, dx, dy;
};
const OffsetRow kOffsetRows[] = {
    {24, 16, 1, 0}, {16, 32, 0, 1}, {12, 16, -1, 0}, {40, 48, 3, 2}, {16, 15, 0, -1},
};

TEST_P(FontLayout, SingleBytesSitAnEighthOfTheSpacingIn) {
  cFont& base = Font(kFixedFace, 16, 16, 16);
  for (const OffsetRow& row : kOffsetRows) {
    SCOPED_TRACE(row.spacing * 100 + row.lineHeight);
    cFont& font = Font(kFixedFace, 16, row.spacing, row.lineHeight);
    DDSURFACEDATA& a = Canvas(40, 40);
    DDSURFACEDATA& b = Canvas(40, 40);
    font.Draw(&a, 10, 10, "A");
    base.Draw(&b, 10 + row.dx, 10 + row.dy, "A");
    EXPECT_EQ(Opaque(&a), Opaque(&b));
  }
}

TEST_P(FontLayout, TheCentreFlagCentresEachGlyphInItsCell) {
  // Spacing 16, line height 16: a single byte is drawn 16 / 8 = 2 right
  // and 16 / 16 - 1 = 0 down; centred, the 8-wide 'A' (cell 17 high) goes
  // 4 right and (16 - 17) / 2 = 0 down, and a full-width kanji stays put.
  cFont& plain = Font(kFixedFace, 16, 16, 16);
  cFont& centred = Font(kFixedFace, 16, 16, 16);
  centred.m_bCentre = 1;
  DDSURFACEDATA& a = Canvas(60, 30);
  DDSURFACEDATA& b = Canvas(60, 30);
  centred.Draw(&a, 4, 4, "A漢"_sj);
  plain.Draw(&b, 4 + 2, 4, "A");
  plain.Draw(&b, 4 + 16, 4, "漢"_sj);
  EXPECT_EQ(Opaque(&a), Opaque(&b));
}

// 26 icon cells of 16 x 16, cell i filled with a colour of its own.
uint32_t IconColour(int32_t i) { return 0xFF000000u | uint32_t(0x40 + 4 * i) << 16 | 0x80u; }
uint32_t Icons(int32_t x, int32_t) { return IconColour(x / 16); }

TEST_P(FontLayout, LowercaseLettersBecomeIconsUnlessDrawnAsText) {
  DDSURFACEDATA& icons = Painted(16 * 26, 16, 1, Icons);
  cFont& font = Font(kFixedFace, 16, 16, 16, 0, &icons);
  cFont& letters = Font(kFixedFace, 16, 16, 16);
  DDSURFACEDATA& drawn = Canvas(64, 20);
  font.Draw(&drawn, 0, 2, "aア"_sj);
  EXPECT_EQ(Area(&drawn, 0, 2, 16, 16), std::vector<uint32_t>(256, IconColour(0)));
  DDSURFACEDATA& kana = Canvas(64, 20);
  letters.Draw(&kana, 16, 2, "ア"_sj);
  EXPECT_EQ(Area(&drawn, 16, 0, 48, 20), Area(&kana, 16, 0, 48, 20));
  // Letters as text, and a font whose icon surface has no pixels yet.
  DDSURFACEDATA& asText = Canvas(64, 20);
  DDSURFACEDATA& expected = Canvas(64, 20);
  font.Draw(&asText, 0, 2, "zア"_sj, 1);
  letters.Draw(&expected, 0, 2, "zア"_sj);
  EXPECT_EQ(Opaque(&asText), Opaque(&expected));
  DDSURFACEDATA unloaded;
  cFont& waiting = Font(kFixedFace, 16, 16, 16, 0, &unloaded);
  DDSURFACEDATA& noIcons = Canvas(64, 20);
  waiting.Draw(&noIcons, 0, 2, "zア"_sj);
  EXPECT_EQ(Opaque(&noIcons), Opaque(&expected));
}

TEST_P(FontLayout, ABoxOfWidthZeroIsTheTextWidthPlusTheMargin) {
  DDSURFACEDATA& window = Painted(100, 60, 0, [](int32_t, int32_t) { return 0xFF102040u; });
  cFont& font = Font(kFixedFace, 16, 16, 16, 0, nullptr, &window);
  DDSURFACEDATA& canvas = Canvas(120, 50);
  font.DrawInBox(&canvas, 10, 10, 0, 0, "AB", 8);
  // Box (10, 10, 40, 16); its line of thickness 1 lies around it.
  const std::vector<uint32_t> p = Opaque(&canvas);
  auto at = [&](int32_t x, int32_t y) { return p[static_cast<size_t>(y * 120 + x)]; };
  EXPECT_EQ(at(9, 9), kFrameLine);
  EXPECT_EQ(at(50, 26), kFrameLine);
  EXPECT_EQ(at(49, 25), 0xFF102040u);
  EXPECT_EQ(at(51, 20), kBackground);
  EXPECT_EQ(at(30, 27), kBackground);
  // The text starts after the margin.
  DDSURFACEDATA& text = Canvas(120, 50);
  DDDrawFramedBox(&text, 10, 10, 40, 16, &window, 1, 240);
  font.Draw(&text, 18, 10, "AB");
  EXPECT_EQ(p, Opaque(&text));
}

TEST_P(FontLayout, CentredFramesSitInTheMiddleOfTheFrameImage) {
  DDSURFACEDATA& window = Painted(100, 60, 0, [](int32_t, int32_t) { return 0xFF102040u; });
  cFont& font = Font(kFixedFace, 16, 16, 16, 0, nullptr, &window);
  DDSURFACEDATA& a = Canvas(120, 80);
  DDSURFACEDATA& b = Canvas(120, 80);
  font.DrawFrame(&a, cFont::kCentre, cFont::kCentre, 30, 20);
  font.DrawFrame(&b, 50 - 15, 30 - 10, 30, 20);
  EXPECT_EQ(Opaque(&a), Opaque(&b));
}

TEST_P(FontLayout, TextCutByTheSurfaceEdgesKeepsWhatLiesInside) {
  for (cFont* font : {&Font(kFixedFace, 16, 16, 16), &Font(kPropFace, 16, 0, 16)}) {
    DDSURFACEDATA& large = Canvas(80, 40);
    DDSURFACEDATA& small = Canvas(30, 10);
    font->Draw(&large, 20, 10, "漢字AB"_sj);
    font->Draw(&small, -5, -6, "漢字AB"_sj);
    EXPECT_EQ(Opaque(&small), Area(&large, 25, 16, 30, 10));
  }
}

// Composed on the work surface, text is cut to its measured box; drawn
// straight onto a render target it is not.  A proportional 'g' of 16
// pixels reaches 16 rows down, past a line height of 12.
TEST_P(FontLayout, TheWorkSurfaceCutsTextToItsMeasuredBox) {
  cFont& font = Font(kPropFace, 16, 0, 12);
  DDSURFACEDATA& canvas = Canvas(20, 20);
  font.Draw(&canvas, 0, 0, "g");
  const int32_t below = Count(Area(&canvas, 0, 12, 20, 8), kText);
  if (GetParam() == Mode::kTexture)
    EXPECT_GT(below, 0);
  else
    EXPECT_EQ(below, 0);
  if (GetParam() == Mode::kTexture) {
    DDSURFACEDATA& system = Canvas(20, 20, DTMEMORYTYPE_SYSTEM);
    font.Draw(&system, 0, 0, "g");
    EXPECT_EQ(Count(Area(&system, 0, 12, 20, 8), kText), 0);
    EXPECT_EQ(Area(&system, 0, 0, 20, 12), Area(&canvas, 0, 0, 20, 12));
  }
}

TEST_P(FontLayout, ALineFeedMovesDownByTheLineHeightNotTheFontsOwn) {
  cFont& font = Font(kPropFace, 16, 0, 30);
  DDSURFACEDATA& a = Canvas(40, 80);
  DDSURFACEDATA& b = Canvas(40, 80);
  font.Draw(&a, 0, 0, "A\nB");
  font.Draw(&b, 0, 0, "A");
  font.Draw(&b, 0, 30, "B");
  EXPECT_EQ(Opaque(&a), Opaque(&b));
  EXPECT_EQ(GetLineLength("AB\nC"), 2);
  EXPECT_EQ(GetLineLength("漢字"_sj), 4);
}

FONT_MODES(FontLayout);

}  // namespace
