// Older System.dat layouts, laid out field by field, carried forward.
#include "project/system_data.h"

#include <algorithm>
#include <cstring>

#include "platform/cp932_literal.h"
#include "tests/project/database_fixture.h"
#include "tests/project/system_file_builder.h"

namespace {

// Members by field number, in the order of the settings table.
int32_t FieldValue(const cSystemData& d, int32_t number) {
  using M = int32_t cSystemData::*;
  static const M members[62] = {
      nullptr,
      &cSystemData::bExtraLife, &cSystemData::nExtraLifeScore, &cSystemData::bPauseHidesStage,
      &cSystemData::bFontIcons, &cSystemData::nFontIndex, &cSystemData::bFontCentre,
      &cSystemData::bKeepTestFlows, &cSystemData::bReplaySave, &cSystemData::bTitleMenuBitmap,
      &cSystemData::bCarryLives, &cSystemData::bMissMenu, &cSystemData::bMapLives,
      &cSystemData::nChallengeStages, &cSystemData::bChallengeAllOpen, &cSystemData::bMapOption,
      &cSystemData::bMapMenuTotal, &cSystemData::bRestoreVarsStory, &cSystemData::bStoryRetry,
      &cSystemData::bChallengeHighScore, &cSystemData::bChallengeTotal,
      &cSystemData::bRestoreVarsChallenge, &cSystemData::bChallengeRetry,
      &cSystemData::bRestoreVarsFree, &cSystemData::bRestoreVarsDirect, &cSystemData::nColourMode,
      nullptr, nullptr, nullptr,  // the transparent colour's bytes
      &cSystemData::nCompat214, &cSystemData::nCompat261, &cSystemData::bOption272,
      &cSystemData::bOption287, &cSystemData::nPaletteAnimStep, &cSystemData::bPaletteAnim,
      &cSystemData::bStoryBackToMap, &cSystemData::nCompat525, &cSystemData::nCompat555,
      &cSystemData::nCompat637, &cSystemData::nCompat669, &cSystemData::nCompat677,
      &cSystemData::nCompat695, &cSystemData::nCompat696, &cSystemData::nCompat697,
      &cSystemData::nCompat721, &cSystemData::nCompat728, &cSystemData::nCompat733,
      &cSystemData::nCompat744, &cSystemData::nCompat749, &cSystemData::nCompat752,
      &cSystemData::nCompat763a, &cSystemData::nCompat763b, &cSystemData::nCompat768,
      &cSystemData::nCompat773, &cSystemData::nCompat781, &cSystemData::nCompat782,
      &cSystemData::nCompat783, &cSystemData::nCompat793, &cSystemData::nCompat805,
      &cSystemData::nCompat808, &cSystemData::nD3DDepth, &cSystemData::nDDDepth,
  };
  if (number >= 26 && number <= 28) return d.rgbTransparent[number - 26];
  return d.*members[number];
}

// What loading a file of `version`, which lacks field `number`, leaves in it.
int32_t OlderValue(int32_t number, int32_t version, int32_t colourMode) {
  switch (number) {
    case 1: case 8: case 15: case 16: case 17: case 19: case 20: case 21: case 23: case 24:
    case 29: case 30:
      return 1;
    case 5: return 60;
    case 27: return 177;
    case 33: return 16;
    case 34: return colourMode == 0 ? 1 : 0;
    case 38: return version <= 616 ? 1 : 0;
    case 61: return 2;
    default: return number >= 36 && number <= 59 ? 1 : 0;
  }
}

class SystemDataUpgrade : public DatabaseFixture {
 protected:
  // Loads a file into a record whose members all hold junk first, so that
  // every member the file lacks shows what the upgrade made of it.
  cSystemData LoadOverJunk(const std::string& bytes) {
    Write("s.dat", bytes);
    cSystemData d;
    d.RegisterFields(809);
    for (const RECORDFIELD& f : d.Fields())
      std::memset(f.pData, 0x0B, static_cast<size_t>(f.nCount * f.nWidth));
    d.vSceneBgmLoop.clear();
    d.vInfiniteLives.clear();
    d.vCarryReset = {9};
    EXPECT_EQ(d.LoadFromFile("s.dat"), 1);
    return d;
  }

  // The default file as a project of `version` would have stored it.
  static SystemFileBuilder OldFile(int32_t version) {
    SystemFileBuilder b = NewProjectSystemFile();
    b.version = version;
    return b;
  }
};

TEST_F(SystemDataUpgrade, EveryFieldIsReadFromItsVersionOnOrSetByTheUpgrade) {
  const int32_t versions[] = {0,   112, 113, 156, 157, 166, 167, 169, 170, 183, 184, 185,
                              186, 187, 188, 190, 191, 192, 204, 205, 213, 214, 220, 221,
                              223, 224, 230, 259, 260, 261, 271, 272, 286, 287, 288, 289,
                              514, 515, 524, 525, 555, 600, 616, 617, 620, 636, 637, 668,
                              669, 670, 676, 677, 700, 752, 756, 757, 762, 763, 800, 807,
                              808, 809};
  for (int32_t version : versions) {
    SCOPED_TRACE(version);
    SystemFileBuilder b = OldFile(version);
    for (const SystemFieldLayout& f : SystemFieldLayouts())
      b.fields[f.number] = f.width == 1 ? 100 + f.number : 1000 + f.number;
    b.fields[25] = 1;  // colour mode 1: the palette animation of old files stays off
    const cSystemData d = LoadOverJunk(b.Build());
    for (const SystemFieldLayout& f : SystemFieldLayouts()) {
      SCOPED_TRACE(f.number);
      const int32_t colourMode = version >= 187 ? 1 : 0;
      const int32_t expected =
          version >= f.from ? b.fields[f.number] : OlderValue(f.number, version, colourMode);
      EXPECT_EQ(FieldValue(d, f.number), expected);
    }
  }
}

TEST_F(SystemDataUpgrade, PaletteAnimationOfOldFilesFollowsTheColourMode) {
  const struct {
    int32_t version, colourMode, paletteAnim;
  } cases[] = {{186, 1, 1}, {187, 0, 1}, {187, 1, 0}, {288, 0, 1}, {288, 1, 0}, {289, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    SystemFileBuilder b = OldFile(c.version);
    b.fields[25] = c.colourMode;
    EXPECT_EQ(LoadOverJunk(b.Build()).bPaletteAnim, c.paletteAnim);
  }
}

TEST_F(SystemDataUpgrade, CarryOverGainsItsParametersByInsertion) {
  std::vector<uint8_t> stored22, stored25, stored26;
  for (uint8_t i = 0; i < 26; ++i) {
    if (i < 22) stored22.push_back(10 + i);
    if (i < 25) stored25.push_back(10 + i);
    stored26.push_back(10 + i);
  }
  const struct {
    int32_t version;
    std::vector<uint8_t> stored, expected;
  } cases[] = {
      // Padded to 25, then 1 at 16, 0 at 14 and 0 at 9; each insertion
      // loses the last entry.
      {160, stored22, {10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 19, 20, 21, 22, 23, 0, 24, 25, 1,
                       26, 27, 28, 29, 30, 31}},
      {200, stored25, {10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 19, 20, 21, 22, 23, 0, 24, 25, 26,
                       27, 28, 29, 30, 31, 32}},
      {209, stored25, {10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                       28, 29, 30, 31, 32, 33}},
      {210, stored25, stored25},
      {809, stored26, stored26},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    SystemFileBuilder b = OldFile(c.version);
    b.carryOver = c.stored;
    EXPECT_EQ(LoadOverJunk(b.Build()).vCarryOver, c.expected);
  }
}

TEST_F(SystemDataUpgrade, SmallListsOfOldFiles) {
  const std::vector<uint8_t> reset = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                      14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
  const struct {
    int32_t version;
    std::vector<int32_t> infinite;
    std::vector<uint8_t> loop, carryReset;
  } cases[] = {
      {190, {0, 0, 0, 1}, {1, 1, 1, 1}, std::vector<uint8_t>(25, 0)},
      {191, {7, 8, 9, 10}, {1, 1, 1, 1}, std::vector<uint8_t>(25, 0)},
      {201, {7, 8, 9, 10}, {1, 1, 1, 1}, std::vector<uint8_t>(25, 0)},
      {202, {7, 8, 9, 10}, {0, 2, 0, 3}, std::vector<uint8_t>(25, 0)},
      {500, {7, 8, 9, 10}, {0, 2, 0, 3}, std::vector<uint8_t>(25, 0)},
      {501, {7, 8, 9, 10}, {0, 2, 0, 3}, reset},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    SystemFileBuilder b = OldFile(c.version);
    b.infiniteLives = {7, 8, 9, 10};
    b.sceneBgmLoop = {0, 2, 0, 3};
    b.carryReset = reset;
    const cSystemData d = LoadOverJunk(b.Build());
    EXPECT_EQ(d.vInfiniteLives, c.infinite);
    EXPECT_EQ(d.vSceneBgmLoop, c.loop);
    EXPECT_EQ(d.vCarryReset, c.carryReset);
  }
}

TEST_F(SystemDataUpgrade, TextsGainTheirEntriesWhereTheReadersLookForThem) {
  const std::vector<std::string> all = NewProjectSystemFile().texts;
  // What each older version stored: today's texts without those added later.
  auto without = [&](std::vector<int> added) {
    std::vector<std::string> texts;
    for (int i = 0; i < 29; ++i)
      if (std::find(added.begin(), added.end(), i) == added.end()) texts.push_back(all[i]);
    return texts;
  };
  const struct {
    int32_t version;
    std::vector<std::string> stored;
  } cases[] = {
      {160, without({8, 9, 14, 15, 16, 22, 23, 24})},
      {168, without({8, 9, 14, 15, 16, 22, 23, 24})},
      {169, without({8, 9, 22, 23, 24})},
      {180, without({8, 9, 22, 23, 24})},
      {181, without({22, 23, 24})},
      {192, without({22, 23, 24})},
      {193, without({22})},
      {755, without({22})},
      {756, all},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    SystemFileBuilder b = OldFile(c.version);
    b.texts = c.stored;
    EXPECT_EQ(LoadOverJunk(b.Build()).vTexts, all);
  }
  // A surplus entry of an old list is pushed out; one of a current file kept.
  SystemFileBuilder b = OldFile(755);
  b.texts = without({22});
  b.texts.push_back("extra");
  EXPECT_EQ(LoadOverJunk(b.Build()).vTexts, all);
  b = OldFile(809);
  b.texts.push_back("extra");
  EXPECT_EQ(LoadOverJunk(b.Build()).vTexts.size(), 30u);
}

TEST_F(SystemDataUpgrade, MapMenuGainsAutoSave) {
  const struct {
    int32_t version;
    MenuBytes stored, expected;
  } cases[] = {
      {168,
       {{1, "S"}, {0, "B"}, {1, "T"}},
       {{1, "S"}, {1, "オートセーブ"_sj}, {0, "B"}, {1, "T"}}},
      {168,
       {{1, "S"}, {0, "B"}, {1, "T"}, {1, "X"}, {1, "Y"}},
       {{1, "S"}, {1, "オートセーブ"_sj}, {0, "B"}, {1, "T"}}},
      // Padding makes shown entries without a label.
      {168, {{0, "S"}}, {{0, "S"}, {1, "オートセーブ"_sj}, {1, ""}, {1, ""}}},
      {169, {{1, "S"}, {0, "A"}, {1, "B"}, {1, "T"}}, {{1, "S"}, {0, "A"}, {1, "B"}, {1, "T"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    SystemFileBuilder b = OldFile(c.version);
    b.mapMenu = c.stored;
    const cSystemData d = LoadOverJunk(b.Build());
    MenuBytes loaded;
    for (const cNamedValue& e : d.vMapMenu) loaded.emplace_back(e.nValue, e.strText);
    EXPECT_EQ(loaded, c.expected);
  }
}

TEST_F(SystemDataUpgrade, RankingsOfOldFiles) {
  using Modes = std::vector<std::pair<int32_t, std::vector<uint8_t>>>;
  const Modes stored = {{0, {1, 0, 1, 0, 1}}, {1, {0, 1, 0, 1, 0}}, {0, {1, 1, 0, 0, 1}},
                        {1, {0, 0, 1, 1, 0}}};
  const struct {
    int32_t version;
    Modes expected;
  } cases[] = {
      // No rankings stored: the defaults, with only three kinds before 181.
      {180,
       {{1, {1, 1, 1, 0, 0}}, {1, {1, 1, 1, 0, 0}}, {1, {1, 1, 1, 1, 1}}, {0, {0, 0, 0, 0, 0}}}},
      {185,
       {{1, {1, 1, 1, 1, 1}}, {1, {1, 1, 1, 1, 1}}, {1, {1, 1, 1, 1, 1}}, {0, {0, 0, 0, 0, 0}}}},
      {186, stored},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    SystemFileBuilder b = OldFile(c.version);
    b.rankings = stored;
    cSystemData d;
    Write("s.dat", b.Build());
    ASSERT_EQ(LoadRecordFile(d, "s.dat"), 1);
    Modes loaded;
    for (const cMenuFlags& m : d.vRankings) loaded.emplace_back(m.bUse, m.vItems);
    EXPECT_EQ(loaded, c.expected);
  }
}

TEST_F(SystemDataUpgrade, StartOptionsReachTodaysOrder) {
  using Options = std::vector<StartOptionBytes>;
  const Options today = NewProjectSystemFile().startOptions;
  auto row = [](const Options& o) {
    std::vector<std::string> out;
    for (const StartOptionBytes& e : o)
      out.push_back(std::to_string(e.kind) + " " + e.name + "=" + std::to_string(e.value) +
                    " " + e.text);
    return out;
  };
  const Options v285 = {{0, "WindowMode", 1, ""}, {0, "Bpp", 16, ""}, {0, "VSync", 5, ""},
                        {0, "ShowFps", 0, ""},    {1, "FreeStage", 0, "a.stg4"}};
  const Options v285Upgraded = {
      {0, "Direct3D", 1, ""},      {0, "WindowMode", 1, ""},      {0, "Bpp", 16, ""},
      {0, "VSync", 2, ""},         {0, "D3D_FontCache", 0, ""},   {0, "DD_FontCache", 1, ""},
      {0, "DD_VideoStretch", 0, ""}, {0, "ShowFps", 0, ""},       {1, "FreeStage", 0, "a.stg4"},
      {0, "English", 0, ""}};
  Options v285Long = v285;
  for (int i = 0; i < 7; ++i) v285Long.push_back({1, "X" + std::to_string(i), i, "x"});
  // The surplus is cut to ten, then pushed out by the insertions but for the
  // first, which becomes English with its text left as it was.
  Options v285LongUpgraded = v285Upgraded;
  v285LongUpgraded[9].text = "x";
  Options v285Sync1 = v285;
  v285Sync1[2].value = 1;
  Options v285Sync1Upgraded = v285Upgraded;
  v285Sync1Upgraded[3].value = 1;
  const Options v286 = {{0, "Direct3D", 0, ""}, {0, "WindowMode", 1, ""}, {0, "Bpp", 16, ""},
                        {0, "VSync", 3, ""},    {0, "ShowFps", 0, ""},
                        {1, "FreeStage", 0, "a.stg4"}};
  Options v286Upgraded = v285Upgraded;
  v286Upgraded[0].value = 0;
  v286Upgraded[3].value = 3;  // no longer limited
  Options v567 = v286;
  v567.insert(v567.begin() + 4, {0, "DD_VideoStretch", 1, ""});
  Options v567Upgraded = v286Upgraded;
  v567Upgraded[6].value = 1;
  Options v671 = today;
  v671[9] = {1, "Lang", 5, "kept"};
  Options v671Upgraded = today;
  v671Upgraded[9].text = "kept";
  Options renamed = today;
  renamed[0].name = "Renderer";
  renamed.push_back({0, "Extra", 3, ""});
  const struct {
    int32_t version;
    Options stored, expected;
  } cases[] = {
      {160, v285, v285Upgraded},   {285, v285, v285Upgraded},
      {285, v285Long, v285LongUpgraded}, {285, v285Sync1, v285Sync1Upgraded},
      {286, v286, v286Upgraded},   {567, v567, v567Upgraded},
      {671, v671, v671Upgraded},   {672, renamed, renamed},
      {809, renamed, renamed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " with " << c.stored.size());
    SystemFileBuilder b = OldFile(c.version);
    b.startOptions = c.stored;
    const cSystemData d = LoadOverJunk(b.Build());
    Options loaded;
    for (const cStartOption& o : d.vStartOptions)
      loaded.push_back({o.nKind, o.strName, o.nValue, o.strText});
    EXPECT_EQ(row(loaded), row(c.expected));
  }
}

TEST_F(SystemDataUpgrade, StatusItemsOfOldFiles) {
  const std::vector<StatusItemBytes> stored = {
      {1, 0, 4, 0, 50, 0, "a"}, {0, 1, 3, 0, 50, 0, "b"}, {1, 1, 0, 0, 50, 0, "c"},
      {1, 0, 0, 0, 50, 0, "d"}, {1, 1, 2, 0, 50, 0, "e"}};
  // bShowValue, then nThreshold and bPercent of each item.
  using Row = std::vector<int32_t>;
  const struct {
    int32_t version;
    size_t storedCount;
    std::vector<Row> expected;
  } cases[] = {
      {203, 5, {{1, 0, 0}, {1, 0, 0}, {1, 33, 1}, {1, 33, 1}, {1, 0, 0}}},
      {204, 5, {{0, 0, 0}, {0, 0, 0}, {0, 33, 1}, {0, 33, 1}, {0, 0, 0}}},
      {586, 5, {{0, 0, 0}, {0, 0, 0}, {0, 33, 1}, {0, 33, 1}, {0, 0, 0}}},
      {587, 5, {{0, 50, 0}, {0, 50, 0}, {0, 50, 0}, {0, 50, 0}, {0, 50, 0}}},
      // Padded with a new item: nothing shown, no name.
      {160, 4, {{1, 0, 0}, {1, 0, 0}, {1, 33, 1}, {1, 33, 1}, {0, 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    SystemFileBuilder b = OldFile(c.version);
    b.statusItems.assign(stored.begin(), stored.begin() + static_cast<long>(c.storedCount));
    const cSystemData d = LoadOverJunk(b.Build());
    ASSERT_EQ(d.vStatusItems.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      const cStatusItem& item = d.vStatusItems[i];
      EXPECT_EQ((Row{item.bShowValue, item.nThreshold, item.bPercent}), c.expected[i]);
      const bool read = i < c.storedCount;
      EXPECT_EQ(item.strName, read ? stored[i].name : "");
      EXPECT_EQ(item.bShow, read ? stored[i].show : 0);
      EXPECT_EQ(item.nDigits, read ? stored[i].digits : 0);
    }
  }
}

TEST_F(SystemDataUpgrade, AProjectOfVersion160EndsWithTodaysLists) {
  SystemFileBuilder b = OldFile(160);
  b.texts = {"ワールド"_sj, "ステージ"_sj, "スコア"_sj, "ハイスコア"_sj, "トータルスコア"_sj, "スコア"_sj,
             "残り時間"_sj, "クリア時間"_sj, "ステージに挑む"_sj, "やっぱりやめる"_sj, "セーブする"_sj,
             "やっぱりやめる"_sj, "タイトルへ戻る"_sj, "やっぱりやめる"_sj, "しゅうりょう"_sj, "つづける"_sj,
             "リトライ"_sj, "Vキーでジャンルの切り替え"_sj, "スペースキーでタイトルへ戻る"_sj,
             "スペースキーで終了"_sj, "F3キーでランキングへ登録"_sj};
  b.mapMenu = {{1, "セーブ"_sj}, {1, "もどる"_sj}, {1, "タイトルへ"_sj}};
  b.startOptions = {{0, "WindowMode", 0, ""}, {0, "Bpp", 0, ""}, {0, "VSync", 2, ""},
                    {0, "ShowFps", 1, ""}, {1, "FreeStage", 0, ""}};
  cSystemData d;
  Write("s.dat", b.Build());
  ASSERT_EQ(LoadRecordFile(d, "s.dat"), 1);
  const cSystemData fresh;
  EXPECT_EQ(d.vTexts, fresh.vTexts);
  ASSERT_EQ(d.vMapMenu.size(), 4u);
  EXPECT_EQ(d.vMapMenu[1].strText, "オートセーブ"_sj);
  ASSERT_EQ(d.vStartOptions.size(), 10u);
  for (size_t i = 0; i < 10; ++i)
    EXPECT_EQ(d.vStartOptions[i].strName, fresh.vStartOptions[i].strName) << i;
  EXPECT_EQ(d.vStartOptions[0].nValue, 1);  // Direct3D, not the 2 of a new project
  EXPECT_EQ(d.vStatusItems[2].nThreshold, 33);
  EXPECT_EQ(d.vStatusItems[3].bPercent, 1);
  EXPECT_EQ(d.nCompat214 + d.nCompat261 + d.nCompat637 + d.nCompat808, 4);
}

}  // namespace
