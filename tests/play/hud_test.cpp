// The status bar, the time and the bottom caption.
#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/chara_lists.h"
#include "engine/state/program_flags.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/text/system_fonts.h"
#include "platform/cp932_literal.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "tests/play/play_golden.h"
#include "tests/play/stage_picture_fixture.h"

namespace {

// Icon colours of the five items on the accessory sheet.
constexpr uint32_t kIconColour[5] = {0xE02020u, 0x20E020u, 0x2020E0u, 0xE0E020u, 0xE020E0u};
constexpr uint32_t kBarColour = 0x303848u;

class HudTest : public StagePictureTest {
 protected:
  bool StartHud(Mode mode, bool fonts) {
    if (!StartLayer(mode)) return false;
    // Icons in row 32, gauge frames in row 128, fills in rows 144 and 160.
    const bool sheets = MakeSheet(49, 128, 176,
                                  [](int32_t x, int32_t y) -> uint32_t {
                                    if (y >= 32 && y < 48 && x < 80) return kIconColour[x / 16];
                                    if (y >= 128 && y < 144)
                                      return y == 128 || y == 143 || x % 64 == 0 ? 0xFFFFFFu : 0;
                                    if (y >= 144 && y < 160) return x < 64 ? 0x20C020u : 0x2060E0u;
                                    if (y >= 160 && y < 176) return 0xF02000u;
                                    return 0x404040u;
                                  }) &&
                        MakeSheet(46, 640, 20,
                                  [](int32_t x, int32_t) -> uint32_t {
                                    return x % 100 == 0 ? 0x808080u : kBarColour;
                                  }) &&
                        MakeSheet(51, 320, 192, [](int32_t x, int32_t y) -> uint32_t {
                          if (y < 160) return 0;
                          const int32_t d = x / 32, cx = x % 32, cy = y - 160;
                          return cx > 4 && cx < 27 && cy > 2 && cy < 29 && (cy / 3) % 10 <= d
                                     ? 0xF0F0F0u - static_cast<uint32_t>(d * 0x101010)
                                     : 0;
                        });
    if (!sheets) return false;
    if (fonts) {
      g_Palette[241] = PALETTEENTRY{0xF0, 0xF0, 0xE0, 0};
      if (!g_SystemFont[0].Create("ＭＳ ゴシック"_sj, 0, 9, 10, 10, 241, nullptr, 1, 240, nullptr,
                                  0) ||
          !g_SystemFont[1].Create("ＭＳ ゴシック"_sj, 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr,
                                  0))
        return false;
    }
    scene_->m_bShowHud = 1;
    return true;
  }
  void TearDown() override {
    for (cFont& f : g_SystemFont) f.Release();
    DDReleaseSurface(&g_SystemSurface[49]);
    DDReleaseSurface(&g_SystemSurface[46]);
    DDReleaseSurface(&g_SystemSurface[51]);
    g_bDirectStart = 0;
    StagePictureTest::TearDown();
  }
  static cStatusItem& Item(int32_t i) { return g_SystemData.vStatusItems[static_cast<size_t>(i)]; }
  // The left edges of the item icons along the bar (-1: not found).
  static std::vector<int32_t> IconPositions(const std::vector<uint32_t>& px) {
    std::vector<int32_t> xs(5, -1);
    for (int32_t x = 639; x >= 0; --x)
      for (int32_t i = 0; i < 5; ++i)
        if (px[static_cast<size_t>(10 * 640 + x)] == (0xFF000000u | kIconColour[i])) xs[i] = x;
    return xs;
  }
};

TEST_F(HudTest, HiddenItemsTakeNoSpace) {
  struct Case {
    const char* name;
    int32_t hidden;
    std::vector<int32_t> xs;
  } cases[] = {
      // Widths 80, 64, 66, 66, 48: the gap is (638 - 324) / 6.
      {"all shown", -1, {52, 184, 300, 418, 536}},
      // Without the stage score the gap is (638 - 260) / 5.
      {"stage score hidden", 1, {75, -1, 230, 371, 512}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(StartHud(Mode::kTexture, false));
    AddHero(3, 13);
    if (k.hidden >= 0) Item(k.hidden).bShow = 0;
    scene_->DrawLiveStage();
    EXPECT_EQ(IconPositions(Picture()), k.xs);
    TearDown();
    SetUp();
  }
}

TEST_F(HudTest, NoShownItemOrNoBarDrawsNothing) {
  for (int32_t allHidden : {1, 0}) {
    SCOPED_TRACE(allHidden);
    ASSERT_TRUE(StartHud(Mode::kSurface, false));
    if (allHidden)
      for (cStatusItem& s : g_SystemData.vStatusItems) s.bShow = 0;
    else
      scene_->m_bShowHud = 0;
    scene_->DrawLiveStage();
    const std::vector<uint32_t> px = Picture();
    EXPECT_NE(px[5 * 640 + 1], 0xFF000000u | kBarColour);
    TearDown();
    SetUp();
  }
}

TEST_F(HudTest, EveryItemTheTimeAndTheCaption) {
  for (Mode mode : {Mode::kTexture, Mode::kSurface}) {
    SCOPED_TRACE(ModeName(mode));
    ASSERT_TRUE(StartHud(mode, true));
    cHero& hero = AddHero(3, 13);
    hero.m_nHp = 3;
    hero.m_nSp = 6;
    hero.m_Def.m_nMaxSp = 8;
    Item(0).bIcon = 1;
    Item(1).bIcon = 0;
    Item(1).strName = "SC";
    Item(2).bShowValue = 1;
    Item(2).nThreshold = 30;
    Item(2).bPercent = 1;
    Item(3).bIcon = 0;
    Item(3).strName = "SP";
    Item(4).bIcon = 1;
    g_SaveData.nScoreTotal = 12345;
    g_SaveData.nStageScore = 678;
    g_SaveData.nLives = kUnlimitedLives;
    scene_->m_bNoTimeLimit = 0;
    scene_->m_nTime = 87;
    g_bDirectStart = 1;
    scene_->DrawLiveStage();
    std::vector<uint32_t> px = Picture();
    // The bar and the time, whole, and the caption's row at the bottom.
    std::vector<uint32_t> parts(px.begin(), px.begin() + 640 * 60);
    parts.insert(parts.end(), px.begin() + 640 * 452, px.begin() + 640 * 476);
    ExpectPlayGolden(std::string("hud_") + ModeName(mode), parts, 640, 84);
    TearDown();
    SetUp();
  }
}

TEST_F(HudTest, CaptionNamesHowTheStageWasStarted) {
  ASSERT_TRUE(StartHud(Mode::kTexture, true));
  struct Case {
    const char* name;
    int32_t direct, editor, caption;
  } cases[] = {
      {"neither", 0, 0, 1},
      {"direct start", 1, 1, 1},
      {"from the editor", 0, 1, 1},
      {"no caption asked", 1, 0, 0},
  };
  std::vector<std::vector<uint32_t>> rows;
  for (const Case& k : cases) {
    g_bDirectStart = k.direct;
    g_bFromEditor = k.editor;
    scene_->DrawStage(1, 0, 1, k.caption);
    const std::vector<uint32_t> px = Picture();
    rows.emplace_back(px.begin() + 640 * 456, px.begin() + 640 * 472);
  }
  g_bFromEditor = 0;
  EXPECT_NE(rows[1], rows[0]);
  EXPECT_NE(rows[2], rows[0]);
  EXPECT_NE(rows[2], rows[1]);
  EXPECT_EQ(rows[3], rows[0]);
}

TEST_F(HudTest, UnlimitedLivesReadAsADash) {
  ASSERT_TRUE(StartHud(Mode::kTexture, true));
  for (cStatusItem& s : g_SystemData.vStatusItems) s.bShow = 0;
  Item(4).bShow = 1;
  Item(4).bIcon = 0;
  Item(4).strName = "L";
  std::vector<std::vector<uint32_t>> pictures;
  for (int32_t lives : {kUnlimitedLives, 0}) {
    g_SaveData.nLives = lives;
    scene_->DrawLiveStage();
    pictures.push_back(Picture());
  }
  // "L-" and "L0" differ only in the second character's cell.
  const int32_t gap = (638 - 16 - 32) / 2;
  int32_t first = 640, last = -1;
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 640; ++x)
      if (pictures[0][static_cast<size_t>(y * 640 + x)] !=
          pictures[1][static_cast<size_t>(y * 640 + x)]) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  ASSERT_LE(first, last);
  EXPECT_GE(first, gap + 16);
  EXPECT_LT(last, gap + 32);
}

}  // namespace
