// Text where palette entry 0 is not the transparent colour: whatever is
// drawn through the font's work surface, its glyph sheets and the digit
// sheets leaves nothing but the glyphs' ink on the target, in each mode
// and at each depth, after a loss of the surfaces as before it.  The
// background of the composed text is the value the transparent blits leave
// out (surface mode: the surface's key, an index at 8 bits), never entry
// 0's colour.
#include <list>
#include <set>
#include <string>
#include <vector>

#include "media/draw/dd_system_surfaces.h"
#include "media/text/dd_digits.h"
#include "media/text/font.h"
#include "platform/cp932_literal.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/media/media_fixture.h"

namespace {

constexpr const char* kKeyFixedFace = "ＭＳ ゴシック"_sj;
constexpr const char* kKeyPropFace = "ＭＳ Ｐゴシック"_sj;
constexpr int32_t kKeyIndex = 5;  // the palette picture's first pixel

struct KeyRun {
  const char* name;
  int32_t d3d, bpp, windowed;
};
constexpr KeyRun kKeyRuns[] = {
    {"surface 32", 0, 32, 1},
    {"surface 16", 0, 16, 0},
    {"surface 8", 0, 8, 0},
    {"texture 32", 1, 32, 1},
    {"texture 16", 1, 16, 1},
};

class FontKey : public MediaFixture {
 protected:
  void Run(const KeyRun& run) {
    Clear();
    DDRelease();
    ASSERT_TRUE(DDInit(run.d3d, g_hMainWindow, 320, 240, run.bpp, 0, run.windowed, 1, 60, 0,
                       nullptr, nullptr, 0))
        << run.name;
    ASSERT_EQ(g_DDConfig.nBpp, run.bpp);
    // Surface mode at 16 bits keeps the palette in the screen format's
    // ranges (5, 6, 5 bits); entry 0 is a dark colour, never the key.
    const bool fields = run.d3d == 0 && run.bpp == 16;
    g_Palette = PALETTE{};
    g_Palette[0] = fields ? PALETTEENTRY{3, 7, 11, 0} : PALETTEENTRY{10, 20, 30, 0};
    g_Palette[2] = fields ? PALETTEENTRY{4, 12, 20, 0} : PALETTEENTRY{0x20, 0x30, 0x50, 0};
    g_Palette[kKeyIndex] = fields ? PALETTEENTRY{31, 0, 31, 0} : PALETTEENTRY{255, 0, 255, 0};
    g_Palette[241] = fields ? PALETTEENTRY{30, 60, 28, 0} : PALETTEENTRY{0xF0, 0xF0, 0xE0, 0};
    g_PaletteSaved = g_Palette;
    // The transparent colour as start-up takes it from a palette picture
    // whose first pixel is entry 5 (magenta): at 8 bits the key is index 5.
    std::vector<uint32_t> table(256, 0x000000);
    table[0] = 0x0A141E;
    table[kKeyIndex] = 0xFF00FF;
    Write("Key.bmp", Bmp8(16, 24, table, [](int32_t x, int32_t y) -> uint32_t {
            return x == 0 && y == 0 ? kKeyIndex : 0;
          }));
    ASSERT_EQ(DDSetTransmitFromFile("Key.bmp"), 1);
    if (run.d3d == 0) {
      ASSERT_NE(PalNumToRGB(0), g_DDTransmit) << run.name;
      if (run.bpp == 8) {
        ASSERT_EQ(g_DDTransmit, uint32_t{kKeyIndex});
      }
    }
  }
  cFont& Font(const char* face, int32_t spacing, int32_t fast) {
    cFont& f = fonts_.emplace_back();
    EXPECT_TRUE(f.Create(face, 0, 16, spacing, 18, 241, nullptr, 0, 0, nullptr, fast));
    return f;
  }
  // A surface of palette colour 2 without a key, in system memory (texture
  // mode composes text for it on the work surface).
  DDSURFACEDATA& Canvas() {
    DDSURFACEDATA& s = surfaces_.emplace_back();
    EXPECT_TRUE(DDCreateSurface(&s, 320, 160, 0, 1, DTMEMORYTYPE_SYSTEM, 0, 0));
    DDFillSurface(&s, 2);
    return s;
  }
  // Every path of text: fixed pitch drawn by glyph and from the glyph
  // sheets (a cached kana, a kanji added at its first use, one already
  // added), two lines of proportional text, the text of a box, and a
  // number from a colour-keyed digit sheet.
  void DrawAll(DDSURFACEDATA* canvas, cFont& plain, cFont& fast, cFont& prop,
               DDSURFACEDATA* digits) {
    plain.Draw(canvas, 4, 4, "Ag漢あ12"_sj);
    fast.Draw(canvas, 4, 28, "Ag漢あ12"_sj);
    fast.Draw(canvas, 4, 52, "漢字 Key"_sj);
    prop.Draw(canvas, 4, 76, "Proportional\nあいう"_sj);
    plain.DrawInBox(canvas, 160, 4, 0, 0, "Box"_sj, 8);
    DDDrawNumber(canvas, 4, 120, 16, 18, digits, 0, 0, 1, 1234567890, 10, 0);
  }
  // The values on the canvas, and how many pixels are not the background.
  static std::set<uint32_t> Values(DDSURFACEDATA* s, uint32_t background, int32_t* ink) {
    std::set<uint32_t> out;
    *ink = 0;
    for (uint32_t v : Raw(s)) {
      out.insert(v);
      *ink += v != background;
    }
    return out;
  }
  void Check(DDSURFACEDATA* canvas, const KeyRun& run) {
    const uint32_t background = At(canvas, 0, 0);
    int32_t ink = 0;
    const std::set<uint32_t> values = Values(canvas, background, &ink);
    // The background and one value of ink, nothing else.
    EXPECT_EQ(values.size(), 2u) << run.name;
    EXPECT_GT(ink, 600) << run.name;
    if (run.d3d == 0) {
      EXPECT_EQ(values.count(PalNumToRGB(0)), 0u) << run.name << ": entry 0 around the text";
      EXPECT_EQ(values.count(PalNumToRGB(241)), 1u) << run.name;
    }
  }
  void Clear() {
    fonts_.clear();
    for (DDSURFACEDATA& s : surfaces_) DDReleaseSurface(&s);
    surfaces_.clear();
  }
  void TearDown() override {
    Clear();
    MediaFixture::TearDown();
  }

  std::list<cFont> fonts_;
  std::list<DDSURFACEDATA> surfaces_;
};

TEST_F(FontKey, NoColourOfEntryZeroAroundTheText) {
  for (const KeyRun& run : kKeyRuns) {
    SCOPED_TRACE(run.name);
    Run(run);
    cFont& plain = Font(kKeyFixedFace, 16, 0);
    cFont& fast = Font(kKeyFixedFace, 16, 1);
    ASSERT_TRUE(fast.UsesSheets());
    cFont& prop = Font(kKeyPropFace, 0, 0);
    FONTDESC row;
    row.szFace = kKeyFixedFace;
    row.nHeight = 16;
    row.nSpacing = 16;
    row.nLineHeight = 18;
    DDSURFACEDATA& digits = surfaces_.emplace_back();
    ASSERT_EQ(CreateDigitFonts(&digits, &g_ExtraBmpDesc[0], 1, &plain, &row), 1);
    if (run.d3d == 0) {
      // The sheets hold the key where they hold no glyph.
      EXPECT_EQ(At(&fast.m_lpFastFont_Half->m_Sheet, 0, 0), g_DDTransmit);
      EXPECT_EQ(At(&fast.m_lpFastFont_FullAdd->m_Sheet, 0, 0), g_DDTransmit);
      EXPECT_EQ(At(&digits, 0, 0), g_DDTransmit);
    }
    DDSURFACEDATA& canvas = Canvas();
    DrawAll(&canvas, plain, fast, prop, &digits);
    Check(&canvas, run);
    if (run.d3d != 0) continue;
    // Lost and restored: the sheets are drawn again on the key.
    const std::vector<uint32_t> before = Raw(&canvas);
    DDTestLoseSurfaces();
    ASSERT_TRUE(DDRestore());
    RestoreDigitSheets(&digits, &plain, 1);
    DDSURFACEDATA& again = Canvas();
    DrawAll(&again, plain, fast, prop, &digits);
    Check(&again, run);
    EXPECT_EQ(Raw(&again), before);
  }
}

}  // namespace
