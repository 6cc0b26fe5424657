// The program's system bitmap table, its alias links and the digit-sheet
// rows, and the table loaded from a game folder whose bitmaps our own image
// writer made.
#include <map>

#include "media/draw/dd_collections.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/draw/image_writer.h"
#include "platform/cp932_literal.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/media_fixture.h"
#include "tests/support/utf8.h"

namespace {

std::vector<int32_t> Span(int32_t first, int32_t last) {
  std::vector<int32_t> rows;
  for (int32_t r = first; r <= last; ++r) rows.push_back(r);
  return rows;
}

std::vector<int32_t> Join(std::initializer_list<std::vector<int32_t>> parts) {
  std::vector<int32_t> rows;
  for (const auto& p : parts) rows.insert(rows.end(), p.begin(), p.end());
  return rows;
}

TEST(SystemBmpTable, FileNamesByRow) {
  std::map<int32_t, std::string> names = {
      {0, "bmp\\plt\\Palette.bmp"}, {1, "bmp\\Debug.bmp"},         {2, "bmp\\Block.bmp"},
      {3, "bmp\\Block.bmp"},        {40, "bmp\\Item.bmp"},         {41, "bmp\\Item.bmp"},
      {42, "bmp\\Item_Mini.bmp"},   {43, "bmp\\Mark.bmp"},         {44, "bmp\\Mark.bmp"},
      {45, "bmp\\Window.bmp"},      {46, "bmp\\StatusWindow.bmp"}, {47, "bmp\\Title.bmp"},
      {48, "bmp\\GameMode.bmp"},    {49, "bmp\\Accessory.bmp"},    {50, "bmp\\Symbol.bmp"},
      {51, "bmp\\Word.bmp"},        {52, "bmp\\WorldMapChip.bmp"}, {53, "bmp\\WorldEvent.bmp"},
      {54, "bmp\\WorldBack.bmp"},
  };
  // Two rows per sheet, and the 18 rows again from 22.
  for (int32_t sheet = 0; sheet < 9; ++sheet) {
    const std::string file =
        sheet < 8 ? "bmp\\Character" + std::to_string(sheet + 1) + ".bmp" : "bmp\\Shot.bmp";
    for (int32_t first : {4, 22}) names[first + 2 * sheet] = names[first + 2 * sheet + 1] = file;
  }
  const char* const layers[] = {"背景その1.bmp"_sj, "背景その2.bmp"_sj, "背景その3.bmp"_sj,
                                "背景その4.bmp"_sj, "背景その5.bmp"_sj, "背景その6.bmp"_sj,
                                "背景その7.bmp"_sj, "背景その8.bmp"_sj};
  for (int32_t i = 0; i < 8; ++i) names[55 + i] = layers[i];
  for (int32_t row = 63; row <= 70; ++row) names[row] = "E";
  ASSERT_EQ(names.size(), 71u);
  for (const auto& [row, name] : names) EXPECT_EQ(g_SystemBmpDesc[row].szFileName, name) << row;
}

// One column of the table: the rule and the rows that break it.
struct Column {
  const char* name;
  int32_t BMPFILEDESC::*member;
  int32_t rule;
  std::vector<std::pair<std::vector<int32_t>, int32_t>> exceptions;
};

TEST(SystemBmpTable, EveryColumnIsItsRuleExceptForTheListedRows) {
  const std::vector<int32_t> mirrored32 = {5,  7,  9,  11, 13, 15, 17, 19,
                                           23, 25, 27, 29, 31, 33, 35, 37};
  const Column columns[] = {
      {"bColorKey", &BMPFILEDESC::bColorKey, 1, {{{0, 45, 47, 54, 66}, 0}}},
      {"nMemoryType",
       &BMPFILEDESC::nMemoryType,
       0,
       {{Join({{0, 3}, Span(22, 39), {41, 44, 53, 54}, Span(63, 66), {68, 70}}), 1}}},
      {"nMemType", &BMPFILEDESC::nMemType, 0, {{{69}, 2}, {{70}, 1}}},
      {"bAlias",
       &BMPFILEDESC::bAlias,
       0,
       {{Join({{3, 5, 7, 9, 11, 13, 15, 17, 19, 21}, Span(22, 39), {41, 44, 68}}), 1}}},
      {"bIndexMap", &BMPFILEDESC::bIndexMap, 0, {}},
      {"bOptional",
       &BMPFILEDESC::bOptional,
       0,
       {{Join({Span(6, 19), Span(24, 37), {48, 54}, Span(55, 62)}), 1}}},
      {"nMirrorWidth", &BMPFILEDESC::nMirrorWidth, 0, {{mirrored32, 32}, {{21, 39}, 16}}},
      {"nMirrorHeight", &BMPFILEDESC::nMirrorHeight, 0, {}},
      {"nWidth", &BMPFILEDESC::nWidth, 0, {{{63, 64}, 256}, {Span(65, 68), 640}, {{69, 70}, 1024}}},
      {"nHeight",
       &BMPFILEDESC::nHeight,
       0,
       {{{63, 64}, 960}, {Span(65, 68), 480}, {{69, 70}, 1024}}},
  };
  for (const Column& c : columns) {
    std::vector<int32_t> expected(kSystemSurfaceCount, c.rule);
    for (const auto& [rows, value] : c.exceptions)
      for (int32_t row : rows) expected[static_cast<size_t>(row)] = value;
    for (int32_t row = 0; row < kSystemSurfaceCount; ++row)
      EXPECT_EQ(g_SystemBmpDesc[row].*c.member, expected[static_cast<size_t>(row)])
          << c.name << " of row " << row;
  }
}

TEST(SystemBmpTable, DigitSheetRowsHaveNoFileAndOnlyTheColourKey) {
  for (const BMPFILEDESC& d : g_ExtraBmpDesc) {
    EXPECT_EQ(d.szFileName, "");
    EXPECT_EQ(d.bColorKey, 1);
    for (int32_t v : {d.nMemoryType, d.nMemType, d.bAlias, d.bIndexMap, d.bOptional, d.nMirrorWidth,
                      d.nMirrorHeight, d.nWidth, d.nHeight})
      EXPECT_EQ(v, 0);
  }
}

TEST(SystemBmpTable, AliasLinksFollowTheFixedTableAndCanBeMadeAgain) {
  // Shared row -> the rows that draw from it.
  const std::map<int32_t, std::vector<int32_t>> shares = {
      {2, {3}},           {4, {5, 22, 23}},   {6, {7, 24, 25}},   {8, {9, 26, 27}},
      {10, {11, 28, 29}}, {12, {13, 30, 31}}, {14, {15, 32, 33}}, {16, {17, 34, 35}},
      {18, {19, 36, 37}}, {20, {21, 38, 39}}, {40, {41}},         {43, {44}},
      {67, {68}},
  };
  std::vector<DDSURFACEDATA*> expected(kSystemSurfaceCount, nullptr);
  for (const auto& [shared, aliases] : shares)
    for (int32_t row : aliases) expected[static_cast<size_t>(row)] = &g_SystemSurface[shared];
  for (int32_t pass = 0; pass < 2; ++pass) {
    LinkSystemAliases();
    int32_t links = 0;
    for (int32_t row = 0; row < kSystemSurfaceCount; ++row) {
      EXPECT_EQ(g_SystemSurface[row].lpAlias, expected[static_cast<size_t>(row)]) << row;
      // Exactly the rows flagged as aliases are linked, and nothing is made.
      EXPECT_EQ(g_SystemBmpDesc[row].bAlias, expected[static_cast<size_t>(row)] ? 1 : 0) << row;
      EXPECT_FALSE(g_SystemSurface[row].lpDT || g_SystemSurface[row].lpDDraw);
      links += g_SystemSurface[row].lpAlias != nullptr;
    }
    EXPECT_EQ(links, kSystemAliasCount);
  }
  for (DDSURFACEDATA& s : g_SystemSurface) s.Clear();
}

// A game folder holding the required bitmaps of the table, written by the
// program's image writer, and none of the optional ones.
class SystemTableLoad : public ModeFixture {
 protected:
  static constexpr uint32_t kKey = 0xFF00FF;

  void SetUp() override {
    ModeFixture::SetUp();
    dir_.MakeDir("bmp");
    for (const char* name :
         {"Debug", "Block", "Character1", "Shot", "Item", "Item_Mini", "Mark", "Window",
          "StatusWindow", "Title", "Accessory", "Symbol", "Word", "WorldMapChip", "WorldEvent"})
      WriteBitmap(std::string("bmp\\") + name + ".bmp");
  }
  void TearDown() override {
    ModeFixture::TearDown();  // releases the system surfaces with the layer
    for (DDSURFACEDATA& s : g_SystemSurface) s.Clear();
  }

  // Two 32 x 32 frames; a different colour in every pixel, the corner
  // pixel of the second frame the transparent colour.
  static uint32_t Sheet(int32_t x, int32_t y) {
    return x == 32 && y == 0 ? kKey : uint32_t(x * 3 + 20) << 16 | uint32_t(y * 7 + 10) << 8 | 0x40;
  }
  static void WriteBitmap(const std::string& path) {
    const std::vector<uint32_t> pixels =
        Picture(64, 32, [](int32_t x, int32_t y) { return 0xFF000000u | Sheet(x, y); });
    ASSERT_TRUE(WriteImageFile(path, pixels.data(), 64, 32));
  }

  bool Start() {
    if (!DDInit(GetParam() == Mode::kTexture ? 1 : 0, g_hMainWindow, 640, 480, 32, 0, 1, 1, 60, 0,
                g_SystemSurface, g_SystemBmpDesc, kSystemSurfaceCount))
      return false;
    LinkSystemAliases();
    DDSetTransmit(255, 0, 255);
    return true;
  }
  // What each caller creates: start-up, the title, world-map and game
  // scenes.
  static std::vector<std::vector<int32_t>> CallerRows() {
    return {{1},
            {47, 48, 49, 45},
            {54, 52, 53, 49, 45, 67},
            Join({Span(2, 47), Span(49, 51), Span(55, 70)})};
  }
};

TEST_P(SystemTableLoad, MissingOptionalRowsAreSkippedSilently) {
  ASSERT_TRUE(Start());
  for (const std::vector<int32_t>& rows : CallerRows())
    ASSERT_TRUE(DDLoadSurfaces(g_SystemSurface, rows.data(), static_cast<int32_t>(rows.size())));
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
  const bool texture = GetParam() == Mode::kTexture;
  for (int32_t row = 1; row < kSystemSurfaceCount; ++row) {
    const DDSURFACEDATA& s = g_SystemSurface[row];
    const bool made = s.lpDT || s.lpDDraw;
    EXPECT_EQ(made, !g_SystemBmpDesc[row].bOptional) << row;
    if (!made) continue;
    EXPECT_EQ(s.lpAlias != nullptr, g_SystemBmpDesc[row].bAlias != 0) << row;
    if (texture) {  // an alias owns no texture and is not listed for restores
      EXPECT_EQ(s.lpDT->lpSurface == nullptr, g_SystemBmpDesc[row].bAlias != 0) << row;
      EXPECT_EQ(std::count(g_SurfaceList.begin(), g_SurfaceList.end(), &s),
                g_SystemBmpDesc[row].bAlias ? 0 : 1)
          << row;
    }
  }
  EXPECT_EQ(g_SystemSurface[67].nWidth, 640);
  EXPECT_EQ(g_SystemSurface[69].nHeight, 1024);
  if (texture) {  // asked as a texture without render target, made as one with
    EXPECT_EQ(g_SystemBmpDesc[69].nMemType, DTMEMORYTYPE_VIDEO_NORT);
    EXPECT_EQ(g_SystemSurface[69].lpDT->bRenderTarget, 1);
  }
}

TEST_P(SystemTableLoad, RowFiveDrawsRowFourMirrored) {
  ASSERT_TRUE(Start());
  const int32_t rows[] = {4, 5};
  ASSERT_TRUE(DDLoadSurfaces(g_SystemSurface, rows, 2));
  DDFillRectColor(&g_DDBackBuffer, 0, 0, 640, 480, 0x000000);
  for (int32_t frame = 0; frame < 2; ++frame) {
    DDBlt(&g_DDBackBuffer, 32 * frame, 0, 32, 32, &g_SystemSurface[4], 32 * frame, 0, 0);
    DDBlt(&g_DDBackBuffer, 32 * frame, 40, 32, 32, &g_SystemSurface[5], 32 * frame, 0, 0);
  }
  // Row 4 as drawn, and its frames turned round; the transparent pixel
  // too, drawn opaque.
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 64; ++x) {
      const int32_t mirroredX = (x / 32) * 32 + 31 - x % 32;
      EXPECT_EQ(At(&g_DDBackBuffer, x, y) & 0xFFFFFF,
                At(&g_DDBackBuffer, mirroredX, y + 40) & 0xFFFFFF)
          << x << "," << y;
      if (Sheet(x, y) != kKey) {
        EXPECT_EQ(At(&g_DDBackBuffer, x, y) & 0xFFFFFF, Sheet(x, y));
      }
    }
}

TEST_P(SystemTableLoad, AMissingRequiredBitmapIsNamed) {
  // The file, and the rows of the caller that loads it first.
  const struct {
    const char* file;
    std::vector<int32_t> rows;
  } cases[] = {
      {"bmp/Block.bmp", Join({Span(2, 47), Span(49, 51), Span(55, 70)})},
      {"bmp/Character1.bmp", Join({Span(2, 47), Span(49, 51), Span(55, 70)})},
      {"bmp/Window.bmp", {47, 48, 49, 45}},
      {"bmp/Debug.bmp", {1}},
  };
  ASSERT_TRUE(Start());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    msgbox::ClearShownBoxes();
    ASSERT_EQ(std::remove((dir_ / c.file).c_str()), 0);
    EXPECT_FALSE(
        DDLoadSurfaces(g_SystemSurface, c.rows.data(), static_cast<int32_t>(c.rows.size())));
    std::string name = c.file;
    name.replace(3, 1, "\\");
    ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(msgbox::ShownBoxes()[0].text, name + Utf8(u8" の読み込みに失敗！"));
    WriteBitmap(name);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, SystemTableLoad, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

}  // namespace
