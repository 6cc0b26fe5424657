// Text on surfaces of 8 and 16 bits: the value a glyph's pixels take at
// each depth and in each mode, and the glyph sheets made at that depth.
#include <list>
#include <set>
#include <string>
#include <vector>

#include "media/text/font.h"
#include "platform/cp932_literal.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/media_fixture.h"

namespace {

constexpr const char* kDepthFace = "ＭＳ ゴシック"_sj;

struct TextDepthRun {
  const char* name;
  int32_t d3d, bpp, windowed;
};
constexpr TextDepthRun kTextSurface8{"surface 8", 0, 8, 0};
constexpr TextDepthRun kTextSurface16{"surface 16", 0, 16, 0};
constexpr TextDepthRun kTextTexture16Full{"texture 16 full screen", 1, 16, 0};
constexpr TextDepthRun kTextTexture16Window{"texture 16 window", 1, 16, 1};

class FontDepth : public MediaFixture {
 protected:
  void Run(const TextDepthRun& run) {
    fonts_.clear();
    for (DDSURFACEDATA& s : surfaces_) DDReleaseSurface(&s);
    surfaces_.clear();
    DDRelease();
    ASSERT_TRUE(DDInit(run.d3d, g_hMainWindow, 320, 240, run.bpp, 0, run.windowed, 1, 60, 0,
                       nullptr, nullptr, 0))
        << run.name;
    ASSERT_EQ(g_DDConfig.nBpp, run.bpp);
  }
  cFont& Font(int32_t colour, int32_t fast = 0) {
    cFont& f = fonts_.emplace_back();
    EXPECT_TRUE(f.Create(kDepthFace, 0, 16, 16, 18, colour, nullptr, 0, 0, nullptr, fast));
    return f;
  }
  // A surface of the running depth holding `value` everywhere.
  DDSURFACEDATA& Canvas(uint32_t value, int32_t memType = DTMEMORYTYPE_VIDEO_RT) {
    DDSURFACEDATA& s = surfaces_.emplace_back();
    EXPECT_TRUE(DDCreateSurface(&s, 64, 24, 0, 0, memType, 0, 0));
    Paint(&s, [value](int32_t, int32_t) { return value; });
    return s;
  }
  // The values a surface holds besides `background`, and how many pixels
  // hold them.
  static std::set<uint32_t> Ink(DDSURFACEDATA* s, uint32_t background, int32_t* count) {
    std::set<uint32_t> out;
    *count = 0;
    for (uint32_t v : Raw(s)) {
      if (v == background) continue;
      out.insert(v);
      ++*count;
    }
    return out;
  }
  void TearDown() override {
    fonts_.clear();
    for (DDSURFACEDATA& s : surfaces_) DDReleaseSurface(&s);
    surfaces_.clear();
    MediaFixture::TearDown();
  }

  std::list<cFont> fonts_;
  std::list<DDSURFACEDATA> surfaces_;
};

uint32_t TextPack565(uint32_t r, uint32_t g, uint32_t b) { return r << 11 | g << 5 | b; }
uint32_t TextPack1555(uint32_t r, uint32_t g, uint32_t b) { return 0x8000u | r << 10 | g << 5 | b; }

// The value of text pixels: 8 bits the first palette entry of the font's
// colour (else the nearest); 16 bits each byte of the colour entering its
// field as (c x max + 127) / 255, so that surface mode's palette of field
// values comes back whole.
TEST_F(FontDepth, GlyphPixelsTakeTheDepthsValueOfTheColour) {
  const struct {
    const char* what;
    TextDepthRun run;
    bool back;  // drawn on the back buffer, else on a plain surface
    std::vector<std::pair<int32_t, PALETTEENTRY>> palette;  // set before the font is made
    std::vector<std::pair<int32_t, PALETTEENTRY>> later;    // set after
    uint32_t ink;
  } rows[] = {
      {"8: the first equal entry",
       kTextSurface8,
       false,
       {{241, {240, 240, 224, 0}}, {100, {240, 240, 224, 0}}, {200, {240, 240, 224, 0}}},
       {},
       100},
      {"8: its own entry", kTextSurface8, false, {{241, {240, 240, 224, 0}}}, {}, 241},
      {"8: the nearest entry",
       kTextSurface8,
       false,
       {{241, {240, 240, 224, 0}}},
       {{241, {0, 0, 0, 0}},
        {30, {250, 250, 250, 0}},
        {31, {238, 241, 222, 0}},
        {32, {238, 241, 222, 0}}},
       31},
      {"16 surface", kTextSurface16, false, {{241, {31, 20, 10, 0}}}, {}, TextPack565(31, 20, 10)},
      {"16 surface, back buffer",
       kTextSurface16,
       true,
       {{241, {3, 63, 0, 0}}},
       {},
       TextPack565(3, 63, 0)},
      {"16 texture, window",
       kTextTexture16Window,
       false,
       {{241, {200, 100, 50, 0}}},
       {},
       TextPack1555(24, 12, 6)},
      {"16 texture, window back buffer",
       kTextTexture16Window,
       true,
       {{241, {200, 100, 50, 0}}},
       {},
       TextPack1555(24, 12, 6)},
      {"16 texture, full screen",
       kTextTexture16Full,
       false,
       {{241, {200, 100, 50, 0}}},
       {},
       TextPack1555(24, 12, 6)},
      {"16 texture, full-screen back buffer",
       kTextTexture16Full,
       true,
       {{241, {200, 100, 50, 0}}},
       {},
       TextPack565(24, 25, 6)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Run(row.run);
    g_Palette = PALETTE{};
    for (const auto& [i, e] : row.palette) g_Palette[i] = e;
    cFont& font = Font(241);
    for (const auto& [i, e] : row.later) g_Palette[i] = e;
    const uint32_t background = row.run.bpp == 8 ? 7 : 0x0841;
    DDSURFACEDATA* target = &g_DDBackBuffer;
    if (row.back)
      Paint(target, [&](int32_t, int32_t) { return background; });
    else
      target = &Canvas(background);
    font.LayoutText(target, 2, 2, nullptr, 0, 0,
                    "A"_sj
                    "あ"_sj,
                    0);
    int32_t count = 0;
    EXPECT_EQ(Ink(target, background, &count), std::set<uint32_t>{row.ink});
    EXPECT_GT(count, 20);
  }
}

// Surface mode at 16 bits keeps the font's colour as bytes, each field
// value widened x 255 / maximum.
TEST_F(FontDepth, SurfaceSixteenBitsColourIsWidened) {
  Run(kTextSurface16);
  g_Palette[241] = PALETTEENTRY{31, 20, 10, 0};
  cFont& font = Font(241);
  EXPECT_EQ(font.TextRgb(), 255u << 16 | (20u * 255 / 63) << 8 | (10u * 255 / 31));
}

// The glyph sheets hold the depth's text value on the sheet's transparent
// fill (the key, colour 0 here); making them and adding a character at 8
// bits leaves the screen palette as it was.
TEST_F(FontDepth, GlyphSheetsAtEachDepth) {
  for (const TextDepthRun& run :
       {kTextSurface8, kTextSurface16, kTextTexture16Full, kTextTexture16Window}) {
    SCOPED_TRACE(run.name);
    Run(run);
    g_Palette = PALETTE{};
    // Surface mode at 16 bits keeps the format's own ranges.
    const bool fields = run.bpp == 16 && run.d3d == 0;
    g_Palette[241] = fields ? PALETTEENTRY{30, 59, 28, 0} : PALETTEENTRY{240, 240, 224, 0};
    g_PaletteSaved = g_Palette;
    if (run.bpp == 8)
      for (PALETTEENTRY& e : g_lpDD->Palette) e = PALETTEENTRY{9, 8, 7, 0};
    const PALETTE screen = g_lpDD != nullptr ? g_lpDD->Palette : PALETTE{};
    cFont& font = Font(241, 1);
    ASSERT_TRUE(font.UsesSheets());
    const uint32_t ink = run.bpp == 8 ? 241u
                         : fields     ? TextPack565(30, 59, 28)
                                      : TextPack1555(29, 29, 27);
    DDSURFACEDATA* half = &font.m_lpFastFont_Half->m_Sheet;
    DDSURFACEDATA* full = &font.m_lpFastFont_FullAdd->m_Sheet;
    const uint32_t fill = At(half, 0, 0);
    int32_t count = 0;
    EXPECT_EQ(Ink(half, fill, &count), std::set<uint32_t>{ink});
    EXPECT_GT(count, 1000);
    EXPECT_EQ(Ink(full, fill, &count), std::set<uint32_t>{ink});
    // A character met while drawing is added to the full-width sheet.
    const int32_t before = font.m_lpFastFont_FullAdd->m_nCount;
    DDSURFACEDATA& canvas = Canvas(run.bpp == 8 ? 7 : 0x0841);
    font.LayoutText(&canvas, 0, 0, &canvas, 0, 0, "漢"_sj, 0);
    EXPECT_EQ(font.m_lpFastFont_FullAdd->m_nCount, before + 1);
    EXPECT_EQ(Ink(full, fill, &count), std::set<uint32_t>{ink});
    if (g_lpDD != nullptr) {
      for (int32_t i = 0; i < 256; ++i) {
        EXPECT_EQ(g_lpDD->Palette[i].peRed, screen[i].peRed) << i;
        EXPECT_EQ(g_lpDD->Palette[i].peBlue, screen[i].peBlue) << i;
      }
    }
  }
}

}  // namespace
