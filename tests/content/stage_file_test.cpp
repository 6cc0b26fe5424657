#include "content/stage_file.h"

#include "platform/cp932_literal.h"
#include "tests/content/stage_bytes.h"
#include "tests/content/stage_fixture.h"

namespace {

using namespace record_bytes;
using StageFileFormat = StageFixture;

// A stage with something in every part.
cEdStage RichStage() {
  cEdStage s;
  s.m_strName = "面1"_sj;
  s.m_nWidth = 40, s.m_nHeight = 20, s.m_nXEndTile = 39, s.m_nHitLevel = 12;
  s.m_dGravity = 0.5, s.m_nBgm = 3, s.HitBox(17) = 2, s.m_nInvinciblePlayer = 45;
  s.m_RankingSwitches = {1, 0, 1, 0, 1};
  s.m_Areas[2].Set(1, 0, 1, 0, 2, 3, 4, 5);
  s.m_Palette.m_Blocks.resize(3);
  s.m_Palette.m_Blocks[1].m_strName = "岩"_sj;
  s.m_Palette.m_Blocks[1].m_sGraphic = 7;
  s.m_Palette.m_Charas.resize(2);
  s.m_Palette.m_Charas[1].m_nMaxHp = 99;
  s.m_Palette.m_Items.resize(2);
  s.m_PlacedBlocks.resize(2);
  s.m_PlacedBlocks[1].m_wTileX = 3, s.m_PlacedBlocks[1].m_sGraphic = 2;
  s.m_PlacedBlocks[1].m_nItemSource = 2, s.m_PlacedBlocks[1].m_sItemIndex = 1;
  s.m_PlacedCharas.resize(2);
  s.m_PlacedCharas[0].m_nOperation = kCharaByPlayer, s.m_PlacedCharas[0].m_sGraphic = 1;
  s.m_PlacedCharas[0].m_nCarriedItem = -1;
  s.m_PlacedCharas[1].m_wTileY = 9, s.m_PlacedCharas[1].m_nCarriedItem = 0;
  s.m_PlacedCharas[1].m_Flows.resize(1);
  s.m_PlacedCharas[1].m_Flows[0].m_nTrigger = 21;
  s.m_PlacedItems.resize(1);
  s.m_PlacedItems[0].m_wTileX = 65535;
  s.m_BgLayers.resize(2);
  s.m_BgLayers[1].m_strPicture = "sky.bmp";
  s.m_BgLayers[1].m_dFactorX = 0.25;
  s.m_Names.resize(3);
  s.m_Names[2].m_strName = "スイッチ"_sj;
  return s;
}

TEST_F(StageFileFormat, SavingWritesEveryPartInOrder) {
  cEdStage s = RichStage();
  ASSERT_EQ(s.SaveToFile("a.stg4_809"), 1);
  // The definitions as they were written, each through its own writer.
  const cPaletteScope scope(kPaletteRefStage, s.m_Palette);
  auto defs = [this](auto& list) {
    std::vector<ByteWriter> out;
    for (auto& d : list) out.push_back(ByteWriter().bytes(this->SavedBytes(d)));
    return out;
  };
  StageFile f;
  f.name = "面1"_sj;
  f.values = DefaultStageValues();
  using namespace stage;
  f.values[kWidth] = 40, f.values[kHeight] = 20, f.values[kXEndTile] = 39, f.values[kHitLevel] = 12;
  f.values[kGravity] = 0.5, f.values[kBgm] = 3, f.values[HitBox(17)] = 2;
  f.values[kInvinciblePlayer] = 45;
  f.values[kSubSteps] = 2, f.values[kSubStepsD] = 2, f.values[kSubStepsSquared] = 4;
  f.values[kSpeedLimit] = 60, f.values[kGravityStep] = 0.5 / 4, f.values[kSpeedLimitStep] = 30;
  f.values[kAirFrames] = 16;
  f.ranking = {1, 0, 1, 0, 1};
  f.areas[2] = {1, 0, 1, 0, 2, 3, 4, 5};
  f.blocks = defs(s.m_Palette.m_Blocks);
  f.charas = defs(s.m_Palette.m_Charas);
  f.items = defs(s.m_Palette.m_Items);
  f.placedBlocks = defs(s.m_PlacedBlocks);
  f.placedCharas = defs(s.m_PlacedCharas);
  f.placedItems = defs(s.m_PlacedItems);
  Layer plain;
  plain.plainFill = 1;
  Layer sky;
  sky.factorX = 0.25, sky.picture = "sky.bmp";
  f.layers = {LayerBytes(809, plain), LayerBytes(809, sky)};
  f.names = {"", "", "スイッチ"_sj};
  const std::string bytes = dir_.ReadFile("a.stg4_809");
  EXPECT_EQ(Hex(bytes), Hex(StageFileBytes(f).data()));
  EXPECT_EQ(Hex(bytes.substr(bytes.size() - 4)), "15 CD 5B 07");  // 123456789
}

TEST_F(StageFileFormat, RoundTripThroughOurWriter) {
  cEdStage s = RichStage();
  // A stage palette entry that inherits keeps its flags in a stage file.
  s.m_Palette.m_Blocks[2].m_nInheritSource = 2, s.m_Palette.m_Blocks[2].m_sInheritIndex = 1;
  s.m_Palette.m_Blocks[2].m_InheritFlags[0] = 1;
  s.m_Palette.m_Blocks[2].m_strName = "岩"_sj;  // as it was inherited in the editor
  ASSERT_EQ(s.SaveToFile("a.stg4_809"), 1);
  const std::string bytes = dir_.ReadFile("a.stg4_809");
  cEdStage t;
  ASSERT_EQ(LoadRecordFile(t, "a.stg4_809"), 1);
  EXPECT_EQ(t.m_strName, "面1"_sj);
  EXPECT_EQ(t.m_nWidth, 40);
  EXPECT_EQ(t.m_nFrameScale, 2);
  EXPECT_EQ(t.HitBox(17), 2);
  EXPECT_EQ(t.m_RankingSwitches, (std::vector<int32_t>{1, 0, 1, 0, 1}));
  EXPECT_EQ(t.m_Areas[2].m_nBottom, 5);
  EXPECT_EQ(t.m_Palette.m_Blocks[2].m_strName, "岩"_sj);
  EXPECT_EQ(t.m_Palette.m_Blocks[2].m_InheritFlags[0], 1);
  EXPECT_EQ(t.m_Palette.m_Charas[1].m_nMaxHp, 99);
  ASSERT_EQ(t.m_PlacedBlocks.size(), 2u);
  EXPECT_EQ(t.m_PlacedBlocks[1].m_sItemIndex, 1);
  ASSERT_EQ(t.m_PlacedCharas.size(), 2u);
  EXPECT_EQ(t.m_PlacedCharas[0].m_nCarriedItem, -1);
  EXPECT_EQ(t.m_PlacedCharas[1].m_wTileY, 9);
  ASSERT_EQ(t.m_PlacedCharas[1].m_Flows.size(), 1u);
  EXPECT_EQ(t.m_PlacedItems[0].m_wTileX, 65535);
  ASSERT_EQ(t.m_BgLayers.size(), 2u);
  EXPECT_EQ(t.m_BgLayers[1].m_dFactorX, 0.25);
  ASSERT_EQ(t.m_Names.size(), 3u);
  EXPECT_EQ(t.m_Names[2].m_strName, "スイッチ"_sj);
  EXPECT_EQ(t.FindHero(), 0);
  ASSERT_EQ(t.SaveToFile("b.stg4_809"), 1);
  EXPECT_EQ(Hex(dir_.ReadFile("b.stg4_809")), Hex(bytes));
}

TEST_F(StageFileFormat, TheMixedSaveTakesTheSettingsPartFromTheKeptCopy) {
  cEdStage live = RichStage();
  cEdStage kept;
  kept.m_strName = "控え"_sj;
  kept.m_nWidth = 10, kept.m_nXStartTile = 99;  // the kept copy is not normalised
  kept.m_RankingSwitches = {0};
  kept.m_Areas[0].Set(1, 1, 1, 1, 1, 1, 1, 1);
  kept.m_BgLayers.clear();
  kept.m_Names.resize(2);
  kept.m_Names[1].m_strName = "名"_sj;
  {
    std::unique_ptr<cRecordFile> file = RecordFileOpenWrite("mixed.stg4_809");
    ASSERT_TRUE(file);
    live.SaveMixed(*file, kept);
    ASSERT_TRUE(RecordFileClose(file));
  }
  EXPECT_EQ(kept.m_nXStartTile, 99);
  cEdStage t;
  ASSERT_EQ(LoadRecordFile(t, "mixed.stg4_809"), 1);
  EXPECT_EQ(t.m_strName, "控え"_sj);
  EXPECT_EQ(t.m_nXStartTile, -10);  // normalised as it loads
  EXPECT_EQ(t.m_RankingSwitches, std::vector<int32_t>{0});
  EXPECT_EQ(t.m_Areas[0].m_nBottom, 1);
  EXPECT_TRUE(t.m_BgLayers.empty());
  ASSERT_EQ(t.m_Names.size(), 2u);
  EXPECT_EQ(t.m_Names[1].m_strName, "名"_sj);
  EXPECT_EQ(t.m_Palette.m_Blocks.size(), 3u);
  EXPECT_EQ(t.m_PlacedCharas.size(), 2u);
  EXPECT_EQ(t.m_PlacedItems[0].m_wTileX, 65535);
  const std::string bytes = dir_.ReadFile("mixed.stg4_809");
  EXPECT_EQ(Hex(bytes.substr(bytes.size() - 4)), "15 CD 5B 07");
}

// Every gated hit-box value stored as 10 + its number (the display modes
// as 1 and the colours as 6, inside their ranges), the other gated
// settings as distinct values; what each version keeps, loses or is given.
TEST_F(StageFileFormat, StageUpgrades) {
  const int32_t hitBoxes[] = {1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16, 17, 21,
                              25, 26, 27, 28, 29, 30, 31, 32, 35, 36, 37, 38};
  using HitBoxRow = std::array<int32_t, 26>;
  const HitBoxRow before155 = {16, 24, 16, 16, 15, 16, 15, 16, 1, 0, 0,  0,  0,
                               5,  16, 30, 16, 30, 39, 40, 39, 40, 1, 1, 0,  0};
  const HitBoxRow before200 = {16, 24, 16, 16, 15, 16, 17, 18, 1, 0, 25, 26, 0,
                               5,  16, 30, 16, 30, 39, 40, 41, 42, 1, 1, 47, 48};
  const HitBoxRow stored = {11, 12, 13, 14, 15, 16, 17, 18, 23, 24, 25, 26, 1,
                            6,  35, 36, 37, 38, 39, 40, 41, 42, 45, 46, 47, 48};
  const struct {
    int32_t version;
    int32_t bgmLoop, keepBgm, s308, s304, startCaption;
    std::vector<int32_t> ranking;
    size_t names;
    const HitBoxRow* hitBoxes;
  } cases[] = {
      {0, 1, 0, 1, 0, 0, {7, 8, 9, 0, 0}, 1000, &before155},
      {150, 1, 0, 1, 0, 0, {7, 8, 9, 0, 0}, 1000, &before155},
      {155, 1, 0, 1, 0, 0, {7, 8, 9, 0, 0}, 1000, &before200},
      {166, 3, 0, 1, 0, 0, {7, 8, 9, 0, 0}, 1000, &before200},
      {172, 3, 0, 1, 0, 0, {7, 8, 9, 0, 0}, 1000, &before200},
      {180, 3, 0, 1, 0, 0, {7, 8, 9, 0, 0}, 1000, &before200},
      {181, 3, 0, 1, 0, 0, {7, 8, 9, 6, 5, 4}, 1000, &before200},
      {183, 3, 0, 5, 0, 0, {7, 8, 9, 6, 5, 4}, 1000, &before200},
      {184, 3, 0, 5, 6, 0, {7, 8, 9, 6, 5, 4}, 1000, &before200},
      {199, 3, 1, 5, 6, 0, {7, 8, 9, 6, 5, 4}, 1000, &before200},
      {200, 3, 1, 5, 6, 0, {7, 8, 9, 6, 5, 4}, 1000, &stored},
      {225, 3, 1, 5, 6, 2, {7, 8, 9, 6, 5, 4}, 1000, &stored},
      {753, 3, 1, 5, 6, 2, {7, 8, 9, 6, 5, 4}, 1000, &stored},
      {754, 3, 1, 5, 6, 2, {7, 8, 9, 6, 5, 4}, 2, &stored},
      {809, 3, 1, 5, 6, 2, {7, 8, 9, 6, 5, 4}, 2, &stored},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    StageFile f;
    f.version = c.version;
    using namespace stage;
    for (int32_t n = 1; n <= 49; ++n) f.values[HitBox(n)] = n < 17 || n > 24 ? 10 + n : n < 21 ? 1 : 6;
    f.values[kBgmLoop] = 3, f.values[kKeepBgm] = 1, f.values[kSetting308] = 5;
    f.values[kSetting304] = 6, f.values[kStartCaption] = 2;
    f.ranking = {7, 8, 9, 6, 5, 4};
    f.names = {"a", "b"};
    f.placedCharas = {HeroBytes(c.version)};
    dir_.WriteFile("old.stg4", StageFileBytes(f).data());
    cEdStage s;
    ASSERT_EQ(LoadRecordFile(s, "old.stg4"), 1);
    EXPECT_EQ(s.m_nBgmLoop, c.bgmLoop);
    EXPECT_EQ(s.m_bKeepBgm, c.keepBgm);
    EXPECT_EQ(s.m_bShowHud, c.s308);
    EXPECT_EQ(s.m_bAutoEndResult, c.s304);
    EXPECT_EQ(s.m_bStartCaption, c.startCaption);
    EXPECT_EQ(s.m_RankingSwitches, c.ranking);
    ASSERT_EQ(s.m_Names.size(), c.names);
    EXPECT_EQ(s.m_Names[1].m_strName, "b");
    EXPECT_EQ(s.m_Names[c.names - 1].m_strName, c.names == 2 ? "b" : "");
    HitBoxRow got{};
    for (size_t i = 0; i < got.size(); ++i) got[i] = s.HitBox(hitBoxes[i]);
    EXPECT_EQ(got, *c.hitBoxes);
    EXPECT_EQ(s.HitBox(49), 59);  // stored by every version
    EXPECT_EQ(s.m_nInvinciblePlayer, 0);  // the fields after them stay aligned
    EXPECT_EQ(s.FindHero(), 0);
  }
}

TEST_F(StageFileFormat, AreaRecordUpgrades) {
  const struct {
    int32_t version;
    Area area0, area4;
  } cases[] = {
      {124, {1, 0, 0, 0, 2, 3, 4, 5}, {0, 1, 1, 1, 6, 7, 8, 9}},
      {125, {1, 1, 1, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 6, 7, 8, 9}},
  };
  for (const auto& c : cases) {
    StageFile f;
    f.version = c.version;
    f.areas[0] = {1, 1, 1, 1, 2, 3, 4, 5};
    f.areas[4] = {0, 0, 0, 0, 6, 7, 8, 9};
    dir_.WriteFile("old.stg4", StageFileBytes(f).data());
    cEdStage s;
    ASSERT_EQ(LoadRecordFile(s, "old.stg4"), 1) << c.version;
    const auto values = [](const cEdStageParam& a) {
      return Area{a.m_bLeft, a.m_bRight, a.m_bTop, a.m_bBottom, a.m_nLeft, a.m_nRight, a.m_nTop,
                  a.m_nBottom};
    };
    EXPECT_EQ(values(s.m_Areas[0]), c.area0) << c.version;
    EXPECT_EQ(values(s.m_Areas[4]), c.area4) << c.version;
  }
}

TEST_F(StageFileFormat, BackgroundLayerUpgrades) {
  Layer l;
  l.shown = 0, l.plainFill = 1, l.fillColour = 33, l.front = 1, l.factorX = 0.5, l.factorY = 0.25;
  l.autoX = 1, l.autoY = 1, l.offsetX = 3.5, l.offsetY = 4.5, l.picture = "bg.bmp";
  const struct {
    int32_t version;
    int32_t shown;
    double factorX, factorY;
    int32_t autoX;
    double offsetX;
  } cases[] = {
      {0, 1, 0.1, 0.1, 0, 0}, {60, 1, 0.1, 0.1, 0, 0}, {61, 1, 0.5, 0.25, 1, 0},
      {62, 0, 0.5, 0.25, 1, 3.5}, {809, 0, 0.5, 0.25, 1, 3.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    StageFile f;
    f.version = c.version;
    f.layers = {LayerBytes(c.version, l), LayerBytes(c.version, l)};
    dir_.WriteFile("old.stg4", StageFileBytes(f).data());
    cEdStage s;
    ASSERT_EQ(LoadRecordFile(s, "old.stg4"), 1);
    ASSERT_EQ(s.m_BgLayers.size(), 2u);
    const cEdBgLayer& b = s.m_BgLayers[1];
    EXPECT_EQ(b.m_bShown, c.shown);
    EXPECT_EQ(b.m_bPlainFill, 1);
    EXPECT_EQ(b.m_nFillColour, 33);
    EXPECT_EQ(b.m_nFront, 1);
    EXPECT_EQ(b.m_dFactorX, c.factorX);
    EXPECT_EQ(b.m_dFactorY, c.factorY);
    EXPECT_EQ(b.m_bAutoX, c.autoX);
    EXPECT_EQ(b.m_bAutoY, c.autoX);
    EXPECT_EQ(b.m_dOffsetX, c.offsetX);
    EXPECT_EQ(b.m_dOffsetY, c.offsetX == 0 ? 0 : 4.5);
    EXPECT_EQ(b.m_strPicture, "bg.bmp");
  }
}

}  // namespace
