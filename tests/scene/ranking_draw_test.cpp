// The ranking table and the stage-result panel as drawn, in both modes of
// the drawing layer: the place symbols where the rows put them, the boxes
// of the sizes the rows ask for, and the whole pictures compared with
// golden images.
#include "scene/ranking_draw.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "content/ed_stage.h"
#include "engine/state/program_flags.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/text/system_fonts.h"
#include "project/ranking.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "project/system_ini.h"
#include "scene/scene_manager.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/golden_image.h"
#include "tests/media/media_fixture.h"
#include "tests/media/text/plain_system_fonts.h"

namespace {

constexpr uint32_t kRankClear = 0x00FF00FFu;
constexpr uint32_t kSymbolColour = 0xFFF02040u;
constexpr uint32_t kBackColour = 0xFF182840u;

class RankingDraw : public ModeFixture {
 protected:
  void SetUp() override {
    ModeFixture::SetUp();
    g_SystemData.SetDefaults();
    g_SaveData.Reset();
    g_SystemIni = SYSTEMINI{};
    g_SceneManager.m_nGameMode = kModeFreePlay;
    ASSERT_TRUE(Init(GetParam(), true, 640, 480));
    DDSetTransmit(255, 0, 255);
    g_Palette[0] = PALETTEENTRY{255, 0, 255, 0};
    g_Palette[16] = PALETTEENTRY{0x18, 0x28, 0x40, 0};
    g_Palette[240] = PALETTEENTRY{0xE0, 0xC0, 0x60, 0};
    g_Palette[241] = PALETTEENTRY{0xF8, 0xF8, 0xF0, 0};
    // The window frame's picture, and the accessory sheet whose cell at
    // (16, 48) is the place symbol: a square of one colour.
    ASSERT_TRUE(MakePainted(&g_SystemSurface[45], 256, 128, 0, [](int32_t x, int32_t y) {
      return 0xFF000000u | static_cast<uint32_t>(0x20 + x / 4) << 16 |
             static_cast<uint32_t>(0x20 + y / 2) << 8 | 0x60u;
    }));
    ASSERT_TRUE(MakePainted(&g_SystemSurface[49], 64, 64, 1, [](int32_t x, int32_t y) {
      if (x >= 16 && x < 32 && y >= 48)
        return x > 17 && x < 30 && y > 49 && y < 62 ? kSymbolColour : kRankClear;
      return 0xFF808080u;
    }));
    ASSERT_EQ(CreatePlainSystemFonts(), 1);
    for (cFont& f : g_SystemFont) f.m_lpFrameSurface = &g_SystemSurface[45];
    DDFillSurfaceColor(&g_DDBackBuffer, kBackColour);
  }
  void TearDown() override {
    for (cFont& f : g_SystemFont) f.Release();
    for (int32_t i : {45, 49}) g_SystemSurface[i].Clear();
    g_SystemData.SetDefaults();
    g_SaveData.Reset();
    g_Stage.m_RankingSwitches.assign(kStageRankingSwitches, 1);
    g_bDirectStart = 0;
    g_SystemIni = SYSTEMINI{};
    ModeFixture::TearDown();
  }

  static void KeepKinds(std::vector<uint8_t> kinds) {
    cMenuFlags& flags = g_SystemData.vRankings.at(2);
    flags.bUse = 1;
    flags.vItems = std::move(kinds);
  }
  static std::vector<uint32_t> Screen() {
    std::vector<uint32_t> p = Pixels(&g_DDBackBuffer);
    for (uint32_t& v : p) v |= 0xFF000000u;
    return p;
  }
  static uint32_t ScreenAt(const std::vector<uint32_t>& screen, int32_t x, int32_t y) {
    return screen[static_cast<size_t>(y * 640 + x)];
  }
  // The rows (in 16-pixel steps from y) whose 16 x 16 cell at x holds the
  // place symbol.
  static std::vector<int32_t> SymbolRows(const std::vector<uint32_t>& screen, int32_t x,
                                         int32_t y) {
    std::vector<int32_t> rows;
    for (int32_t r = 0; r < 24 && y + 16 * r + 8 < 480; ++r)
      if (ScreenAt(screen, x + 8, y + 16 * r + 8) == kSymbolColour) rows.push_back(r);
    return rows;
  }
  static void ExpectRankingGolden(const std::string& name) {
    ExpectGoldenIn(std::filesystem::path(__FILE__).parent_path() / "golden", name, Screen(), 640,
                   480);
  }
};

TEST_P(RankingDraw, TableRowsAndPlaceSymbol) {
  KeepKinds({1, 0, 1, 0, 0});
  g_SystemData.bFontIcons = 1;
  cRanking ranking;
  for (auto [name, value] : {std::pair{"aaa", 12345}, {"bbb", 900}, {"ccc", 7}})
    ranking.vList[0].Insert(name, value);
  for (auto [name, value] : {std::pair{"ddd", 6125}, {"eee", 599999}})
    ranking.vList[2].Insert(name, value);
  DrawRanking(ranking, &g_DDBackBuffer, 10, 40, 0, 1);
  DrawRanking(ranking, &g_DDBackBuffer, 330, 40, 2, -1);
  // A kind the ranking does not hold draws nothing.
  DrawRanking(ranking, &g_DDBackBuffer, 0, 0, 5, 0);
  const std::vector<uint32_t> screen = Screen();
  EXPECT_EQ(SymbolRows(screen, 10, 40), std::vector<int32_t>{2});
  EXPECT_TRUE(SymbolRows(screen, 330, 40).empty());
  // The frame's line closes the box of 270 x 350 from one pixel in.
  int32_t right = 0;
  for (int32_t x = 10; x < 320; ++x)
    if (ScreenAt(screen, x, 40 + 200) != kBackColour) right = x;
  EXPECT_GE(right, 10 + 1 + 270 - 1);
  EXPECT_LE(right, 10 + 1 + 270 + 2);
  int32_t bottom = 0;
  for (int32_t y = 40; y < 480; ++y)
    if (ScreenAt(screen, 10 + 200, y) != kBackColour) bottom = y;
  EXPECT_GE(bottom, 40 + 1 + 350 - 1);
  EXPECT_LE(bottom, 40 + 1 + 350 + 2);
  EXPECT_EQ(ScreenAt(screen, 5, 5), kBackColour);
  ExpectRankingGolden("ranking_table");
}

TEST_P(RankingDraw, ResultPanelRowsAndSymbols) {
  struct Case {
    const char* what;
    int32_t direct;
    std::vector<uint8_t> kinds;
    std::vector<int32_t> places;
    int32_t wantWidth;  // of the box, 0 when nothing is drawn
    int32_t wantRows;
    std::vector<int32_t> symbols;
  };
  // Score 123456 (6 digits), clear time (8), SP 42; labels of 3 to 5
  // characters.  The stage shows all kinds but the HP.
  const Case cases[] = {
      {"mode keeps three", 0, {1, 0, 1, 1, 1}, {0, -1, 2, -1, -1}, 16 * (8 + 5 + 3), 3, {0, 1}},
      {"score only", 0, {1, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}, 16 * (6 + 3 + 3), 1, {}},
      {"mode keeps none", 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0, {}},
      // A direct start shows what the stage shows.
      {"direct start", 1, {0, 0, 0, 0, 0}, {-1, 1, -1, -1, 3}, 16 * (8 + 5 + 3), 4, {0, 1}},
  };
  g_SaveData.nScoreTotal = 123456;
  g_SaveData.nSumTime = 30;
  g_SaveData.nSumPlayTime = 6125;
  g_SaveData.nSumSp = 42;
  g_Stage.m_RankingSwitches = {1, 1, 1, 0, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DDFillSurfaceColor(&g_DDBackBuffer, kBackColour);
    g_bDirectStart = c.direct;
    KeepKinds(c.kinds);
    DrawStageResult(&g_DDBackBuffer, 120, 200, c.places);
    const std::vector<uint32_t> screen = Screen();
    EXPECT_EQ(SymbolRows(screen, 120, 200), c.symbols);
    // The frame's picture fills the box, its row count high.
    int32_t width = 0;
    while (width < 520 && ScreenAt(screen, 120 + width, 200 + 8) != kBackColour) ++width;
    int32_t height = 0;
    while (height < 200 && ScreenAt(screen, 120 + 40, 200 + height) != kBackColour) ++height;
    if (c.wantWidth == 0) {
      EXPECT_EQ(width, 0);
      continue;
    }
    EXPECT_GE(width, c.wantWidth);
    EXPECT_LE(width, c.wantWidth + 24);
    EXPECT_GE(height, 16 * c.wantRows);
    EXPECT_LE(height, 16 * c.wantRows + 24);
    if (c.direct == 0 && c.wantRows == 3) ExpectRankingGolden("ranking_result_panel");
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, RankingDraw, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

}  // namespace
