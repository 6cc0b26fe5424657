// The drawing layer end to end, headless: set up in each mode with a small
// table of system surfaces, create its file and empty rows, draw a little
// and dump the surfaces to images whose pixels are checked exactly.
#include "media/draw/bmp_reader.h"
#include "media/draw/dd_collections.h"
#include "media/draw/dd_image.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/media/media_fixture.h"
#include "tests/media/png_reader.h"
#include "tests/support/utf8.h"

namespace {

using SystemSurfaces = ModeFixture;

constexpr uint32_t kMagenta = 0xFF00FF;

BMPFILEDESC Row(const char* file, int32_t colorKey, int32_t memoryType, int32_t memType,
                int32_t alias, int32_t optional, int32_t mirrorW, int32_t w = 0, int32_t h = 0) {
  BMPFILEDESC d;
  d.szFileName = file;
  d.bColorKey = colorKey;
  d.nMemoryType = memoryType;
  d.nMemType = memType;
  d.bAlias = alias;
  d.bOptional = optional;
  d.nMirrorWidth = mirrorW;
  d.nWidth = w;
  d.nHeight = h;
  return d;
}

// The fixture table, as the program's own table is laid out.
std::vector<BMPFILEDESC> Table() {
  return {
      Row("bmp\\plt\\Palette.bmp", 0, 1, 0, 0, 0, 0),  // 0: read, never created
      Row("bmp\\Debug.bmp", 1, 0, 0, 0, 0, 0),         // 1
      Row("bmp\\Chara.bmp", 1, 0, 0, 0, 0, 0),         // 2
      Row("bmp\\Chara.bmp", 1, 0, 0, 1, 0, 4),         // 3: mirrored, an alias of 2
      Row("bmp\\Extra.bmp", 1, 0, 0, 0, 1, 0),         // 4: optional, missing
      Row("E", 1, 1, 0, 0, 0, 0, 6, 4),                // 5: empty render target
      Row("E", 0, 1, 1, 0, 0, 0, 3, 2),                // 6: empty plain texture
      Row("bmp\\Missing.bmp", 1, 0, 0, 0, 0, 0),       // 7: required, missing
  };
}

// Palette entries 0..255 as (i, i, 255 - i); the first pixel magenta.
std::string PaletteFile() {
  std::vector<uint32_t> table;
  for (uint32_t i = 0; i < 255; ++i) table.push_back(i << 16 | i << 8 | (255 - i));
  table.push_back(kMagenta);  // entry 255
  return Bmp8(16, 24, table, [](int32_t x, int32_t y) -> uint32_t {
    return y < 8 ? 255 : static_cast<uint32_t>(16 * (y - 8) + x);
  });
}

uint32_t Debug(int32_t x, int32_t y) {
  return (x + y) % 3 == 0 ? kMagenta : uint32_t(x * 30) << 8 | uint32_t(y * 50);
}
// Two frames of 4 and a part frame of 2.
uint32_t Chara(int32_t x, int32_t y) { return uint32_t(x * 20 + 10) << 16 | uint32_t(y * 100); }

std::vector<uint32_t> Picture(int32_t w, int32_t h,
                              const std::function<uint32_t(int32_t, int32_t)>& f) {
  std::vector<uint32_t> out;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) out.push_back(f(x, y));
  return out;
}

// Writes the surface as BMP and PNG and reads both back.
void ExpectDump(DDSURFACEDATA* surface, const std::string& name, int32_t w, int32_t h,
                const std::vector<uint32_t>& expected, const testing_support::TempDir& dir) {
  SCOPED_TRACE(name);
  ASSERT_TRUE(DDSaveSurfaceImage(surface, "out\\" + name + ".bmp"));
  ASSERT_TRUE(DDSaveSurfaceImage(surface, "out\\" + name + ".png"));
  BmpImage image;
  ASSERT_EQ(LoadBmpFile("out\\" + name + ".bmp", image), BmpError::kNone);
  EXPECT_EQ(image.nWidth, w);
  EXPECT_EQ(image.nHeight, h);
  // A BMP whose alpha is 0 everywhere reads back opaque.
  std::vector<uint32_t> fromBmp = expected;
  if (std::all_of(fromBmp.begin(), fromBmp.end(), [](uint32_t p) { return p >> 24 == 0; }))
    for (uint32_t& p : fromBmp) p |= 0xFF000000u;
  EXPECT_EQ(image.pixels, fromBmp);
  int32_t pw = 0, ph = 0;
  std::vector<uint32_t> png;
  ASSERT_TRUE(ReadStoredPng(dir.ReadFile("out/" + name + ".png"), pw, ph, png));
  EXPECT_EQ(pw, w);
  EXPECT_EQ(ph, h);
  EXPECT_EQ(png, expected);
}

TEST_P(SystemSurfaces, CreatesTheTableAndDumpsWhatItDrew) {
  const bool texture = GetParam() == Mode::kTexture;
  dir_.MakeDir("bmp/plt");
  dir_.MakeDir("out");
  Write("bmp/plt/Palette.bmp", PaletteFile());
  Write("bmp/Debug.bmp", Bmp24(5, 3, Debug));
  Write("bmp/chara.BMP", Bmp24(10, 2, Chara));  // names match without regard to case

  std::vector<BMPFILEDESC> descs = Table();
  std::vector<DDSURFACEDATA> system(descs.size());
  ASSERT_TRUE(DDInit(texture ? 1 : 0, g_hMainWindow, 64, 48, 32, 0, 1, 1, 60, 0, system.data(),
                     descs.data(), static_cast<int32_t>(descs.size())));
  system[3].lpAlias = &system[2];
  ASSERT_EQ(DDLoadPaletteFromFile(g_Palette, descs[0].szFileName), 1);
  g_PaletteSaved = g_Palette;
  ASSERT_EQ(DDSetTransmitFromFile(descs[0].szFileName), 1);

  const int32_t rows[] = {1, 2, 3, 4, 5, 6};
  ASSERT_TRUE(DDLoadSurfaces(system.data(), rows, 6));
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
  EXPECT_FALSE(system[4].lpDT || system[4].lpDDraw);  // the optional row is skipped

  const int32_t missing[] = {7};
  EXPECT_FALSE(DDLoadSurfaces(system.data(), missing, 1));
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].text, Utf8(u8"bmp\\Missing.bmp の読み込みに失敗！"));
  EXPECT_NE(DebugLog().find("LOADIMAGE_ERR\r\n"), std::string::npos);
  const int32_t outside[] = {8};
  EXPECT_FALSE(DDLoadSurfaces(system.data(), outside, 1));

  // Dumps give opaque colours; in texture mode transparent texels are 0.
  const uint32_t clear = texture ? 0u : 0xFF000000u | kMagenta;
  ExpectDump(&system[1], "debug", 5, 3,
             Picture(5, 3,
                     [&](int32_t x, int32_t y) {
                       return Debug(x, y) == kMagenta ? clear : 0xFF000000u | Debug(x, y);
                     }),
             dir_);
  const auto chara = [](int32_t x, int32_t y) { return 0xFF000000u | Chara(x, y); };
  ExpectDump(&system[2], "chara", 10, 2, Picture(10, 2, chara), dir_);
  // Texture mode draws the alias from row 2 (mirrored only when drawn);
  // surface mode holds a copy with its whole frames turned round.
  ExpectDump(&system[3], "chara_mirror", 10, 2,
             Picture(10, 2,
                     [&](int32_t x, int32_t y) {
                       return chara(texture || x >= 8 ? x : (x / 4) * 4 + 3 - x % 4, y);
                     }),
             dir_);

  // Empty rows (the keyed one as its transparent colour in both modes, the
  // other as palette 0 in surface mode), then a frame of palette 200 and a
  // transparent hole.
  const uint32_t entry0 = 0xFF0000FFu;  // (0, 0, 255)
  ExpectDump(&system[5], "empty_target", 6, 4, std::vector<uint32_t>(24, 0xFF000000u | kMagenta),
             dir_);
  ExpectDump(&system[6], "empty_plain", 3, 2, std::vector<uint32_t>(6, texture ? 0u : entry0),
             dir_);
  DDFillSurface(&system[5], 200);
  DDFillRect(&system[5], 1, 1, 4, 2, 0);
  const uint32_t c200 = 0xFFC8C837u;  // (200, 200, 55)
  ExpectDump(&system[5], "drawn", 6, 4,
             Picture(6, 4,
                     [&](int32_t x, int32_t y) {
                       const bool hole = x >= 1 && x <= 4 && y >= 1 && y <= 2;
                       return hole ? (texture ? 0u : entry0) : c200;
                     }),
             dir_);
  DDRelease();                                     // before the table goes
  EXPECT_TRUE(msgbox::ShownBoxes().size() == 1u);  // no leak box
}

INSTANTIATE_TEST_SUITE_P(Modes, SystemSurfaces, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

}  // namespace
