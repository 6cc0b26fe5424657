#include "content/ed_stage.h"

#include <climits>
#include <limits>

#include "content/ed_stage_labels.h"
#include "core/report.h"
#include "platform/cp932_literal.h"
#include "tests/content/stage_bytes.h"
#include "tests/content/stage_fixture.h"

namespace {

using namespace record_bytes;
using StageRecord = StageFixture;

TEST_F(StageRecord, DescriptorCounts) {
  const struct {
    int32_t version;
    size_t stage, area, layer;
  } cases[] = {
      {0, 71, 5, 5},     {60, 71, 5, 5},    {61, 71, 5, 9},    {62, 71, 5, 10},
      {124, 71, 5, 10},  {125, 71, 8, 10},  {154, 71, 8, 10},  {155, 79, 8, 10},
      {165, 79, 8, 10},  {166, 80, 8, 10},  {182, 80, 8, 10},  {183, 81, 8, 10},
      {184, 82, 8, 10},  {198, 82, 8, 10},  {199, 83, 8, 10},  {200, 97, 8, 10},
      {224, 97, 8, 10},  {225, 98, 8, 10},  {809, 98, 8, 10},
  };
  cEdStage stage;
  cEdStageParam area;
  cEdBgLayer layer;
  cEdNameEntry name;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(Descriptors(stage, c.version), std::make_pair(c.stage, size_t{1}));
    EXPECT_EQ(Descriptors(area, c.version), std::make_pair(c.area, size_t{0}));
    EXPECT_EQ(Descriptors(layer, c.version), std::make_pair(c.layer, size_t{1}));
    EXPECT_EQ(Descriptors(name, c.version), std::make_pair(size_t{0}, size_t{1}));
  }
}

TEST_F(StageRecord, ANewStage) {
  cEdStage s;
  EXPECT_TRUE(s.m_Names.empty());
  EXPECT_EQ(s.m_RankingSwitches, std::vector<int32_t>(5, 1));
  ASSERT_EQ(s.m_BgLayers.size(), 1u);
  EXPECT_EQ(s.m_BgLayers[0].m_bPlainFill, 1);
  EXPECT_EQ(s.m_BgLayers[0].m_nFillColour, 16);
  EXPECT_EQ(s.m_BgLayers[0].m_dFactorX, 0.1);
  EXPECT_EQ(s.m_Palette.m_Blocks.size(), 1u);
  EXPECT_EQ(s.m_Palette.m_Charas.size(), 1u);
  EXPECT_EQ(s.m_Palette.m_Items.size(), 1u);
  EXPECT_TRUE(s.m_PlacedCharas.empty());
  EXPECT_EQ(s.m_nFrameScale, 0);  // derived only when normalised
  const Area areas[5] = {{}, {}, {}, {1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 10, 10, 10, 10}};
  for (size_t i = 0; i < 5; ++i) {
    const cEdStageParam& a = s.m_Areas[i];
    EXPECT_EQ((Area{a.m_bLeft, a.m_bRight, a.m_bTop, a.m_bBottom, a.m_nLeft, a.m_nRight, a.m_nTop,
                    a.m_nBottom}),
              areas[i])
        << i;
  }
  // Every setting in file order, through the stage's own base block.
  StageValues v = DefaultStageValues();
  v[stage::kSubSteps] = 10, v[stage::kSubStepsD] = 10, v[stage::kSubStepsSquared] = 100;
  v[stage::kSpeedLimit] = 60, v[stage::kGravityStep] = 0.4 / 100, v[stage::kSpeedLimitStep] = 6;
  v[stage::kAirFrames] = 80;
  // A stage 0 tiles wide and high: the scroll ranges lowered into it.
  v[stage::kXStartTile] = -20, v[stage::kXEndTile] = -1;
  v[stage::kYStartTile] = -15, v[stage::kYEndTile] = -1;
  s.Normalise();
  ASSERT_EQ(s.SaveToFile("new.dat"), 1);
  const std::string expected = BaseBlock(809, StageLayout(), v).i32(1).str("").data();
  EXPECT_EQ(Hex(dir_.ReadFile("new.dat").substr(4, expected.size())), Hex(expected));
}

TEST_F(StageRecord, HitLevels) {
  const struct {
    int32_t level, stored, subSteps;
    double speedLimit, perSubStep;
  } cases[] = {
      {10, 10, 10, 60, 6}, {11, 11, 1, 60, 60}, {19, 19, 9, 60, 60.0 / 9}, {1, 1, 1, 6, 6},
      {5, 5, 5, 30, 6},    {15, 15, 5, 60, 12},
      // Past the list: as many sub-steps as the level, like 1 to 10.
      {20, 20, 20, 120, 6},
      // Only a damaged file holds these: the nearest level.
      {0, 1, 1, 6, 6},     {-7, 1, 1, 6, 6},    {21, 20, 20, 120, 6},
      {INT_MAX, 20, 20, 120, 6},                {INT_MIN, 1, 1, 6, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    cEdStage s;
    s.m_dGravity = 0.9;
    s.SetHitLevel(c.level);
    EXPECT_EQ(s.m_nHitLevel, c.stored);
    EXPECT_EQ(s.m_nFrameScale, c.subSteps);
    EXPECT_EQ(s.m_dFrameScale, c.subSteps);
    EXPECT_EQ(s.m_dFrameScale2, c.subSteps * c.subSteps);
    EXPECT_EQ(s.m_dSpeedLimit, c.speedLimit);
    EXPECT_EQ(s.m_dGravityStep, 0.9 / (c.subSteps * c.subSteps));
    EXPECT_DOUBLE_EQ(s.m_dSpeedLimitStep, c.perSubStep);
    EXPECT_EQ(s.m_nAirFrames, 8 * c.subSteps);
    EXPECT_EQ(s.m_nTenthTicks, 6 * c.subSteps);
  }
}

TEST_F(StageRecord, EachLevelsLabelNamesTenTimesItsSpeedLimit) {
  for (int32_t level = kMinHitLevel; level <= kMaxListedHitLevel; ++level) {
    cEdStage s;
    s.SetHitLevel(level);
    const int32_t shown = level > 10 ? level - 10 : level;
    EXPECT_EQ(g_HitLevelLabels[level - 1],
              Format("%s%d (%s=%d)", "レベル"_sj, shown, "速度制限"_sj,
                     static_cast<int32_t>(s.m_dSpeedLimit * 10)));
  }
}

TEST_F(StageRecord, NormaliseKeepsTheLayersFactorsAndOffsetsNumbers) {
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double kInf = std::numeric_limits<double>::infinity();
  const struct {
    double stored, factor, offset;
  } cases[] = {
      {kNaN, 0.1, 0}, {kInf, 0.1, 0}, {-kInf, 0.1, 0}, {1e300, 640, 1e300}, {-2.5, -2.5, -2.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    cEdStage s;
    cEdBgLayer& l = s.m_BgLayers[0];
    l.m_dFactorX = l.m_dFactorY = l.m_dOffsetX = l.m_dOffsetY = c.stored;
    s.Normalise();
    EXPECT_EQ(l.m_dFactorX, c.factor);
    EXPECT_EQ(l.m_dFactorY, c.factor);
    EXPECT_EQ(l.m_dOffsetX, c.offset);
    EXPECT_EQ(l.m_dOffsetY, c.offset);
  }
}

TEST_F(StageRecord, NormaliseLowersTheScrollRangesIntoTheStage) {
  const struct {
    int32_t width, height, xs, xe, ys, ye;
    int32_t xs2, xe2, ys2, ye2;
  } cases[] = {
      {30, 20, 25, 40, 10, 30, 10, 29, 5, 19},
      {10, 15, 0, 0, 0, 0, -10, 0, 0, 0},
      {30, 20, 3, 7, 2, 4, 3, 7, 2, 4},       // inside: unchanged
      {30, 20, -9, -9, -9, -9, -9, -9, -9, -9},  // never raised
      {0, 0, 0, 0, 0, 0, -20, -1, -15, -1},
      // Never below -20, where an empty stage's start tile goes.
      {INT_MIN, INT_MIN, 0, 0, 0, 0, -20, -20, -20, -20},
      {30, 20, INT_MIN, -21, -20, INT_MIN, -20, -20, -20, -20},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX - 20, INT_MAX - 1,
       INT_MAX - 15, INT_MAX - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    cEdStage s;
    s.m_nWidth = c.width, s.m_nHeight = c.height;
    s.m_nXStartTile = c.xs, s.m_nXEndTile = c.xe, s.m_nYStartTile = c.ys, s.m_nYEndTile = c.ye;
    s.Normalise();
    EXPECT_EQ(s.m_nXStartTile, c.xs2);
    EXPECT_EQ(s.m_nXEndTile, c.xe2);
    EXPECT_EQ(s.m_nYStartTile, c.ys2);
    EXPECT_EQ(s.m_nYEndTile, c.ye2);
  }
}

TEST_F(StageRecord, NormaliseDropsAMusicOutsideTheDatabase) {
  ASSERT_EQ(db_.counts[kDbBgm], 11);
  const int32_t cases[][2] = {{0, 0}, {10, 10}, {11, 0}, {-1, 0}, {INT_MAX, 0}};
  for (const auto& c : cases) {
    cEdStage s;
    s.m_nBgm = c[0];
    s.Normalise();
    EXPECT_EQ(s.m_nBgm, c[1]) << c[0];
  }
}

TEST_F(StageRecord, NormaliseValidatesAgainstTheStagesOwnPalette) {
  cEdStage s;  // not g_Stage, whose palette has one entry per list
  s.m_Palette.m_Items.resize(3);
  s.m_Palette.m_Blocks.resize(3);
  s.m_PlacedBlocks.resize(3);
  s.m_PlacedBlocks[0].m_nItemSource = 2, s.m_PlacedBlocks[0].m_sItemIndex = 2;
  s.m_PlacedBlocks[1].m_nItemSource = 2, s.m_PlacedBlocks[1].m_sItemIndex = 3;
  s.m_PlacedBlocks[2].m_nInheritSource = 2, s.m_PlacedBlocks[2].m_sInheritIndex = 2;
  s.m_Palette.m_Blocks[1].m_nItemSource = 2, s.m_Palette.m_Blocks[1].m_sItemIndex = 1;
  s.Normalise();
  EXPECT_EQ(s.m_PlacedBlocks[0].m_sItemIndex, 2);
  EXPECT_EQ(s.m_PlacedBlocks[1].m_nItemSource, 0);
  EXPECT_EQ(s.m_PlacedBlocks[1].m_sItemIndex, 0);
  EXPECT_EQ(s.m_PlacedBlocks[2].m_nInheritSource, 2);
  EXPECT_EQ(s.m_Palette.m_Blocks[1].m_sItemIndex, 1);
  EXPECT_EQ(s.m_Palette.m_Charas.size(), 2u);  // filled up to two
  EXPECT_EQ(s.m_Palette.m_Blocks.size(), 3u);
  EXPECT_EQ(&PaletteLookup(), &GamePalettes());  // put back afterwards
}

// A box size reads its width value, the next value as its height and its
// alignment value where it has one.
TEST_F(StageRecord, HitBoxSizes) {
  cEdStage stage;
  for (int32_t n = 1; n <= kStageHitBoxValues; ++n) stage.HitBox(n) = 100 + n;
  struct Case {
    int32_t w, align;
    cBoxSize want;
  };
  for (const Case& c : {Case{5, 15, {105, 106, 115}}, Case{31, 38, {131, 132, 138}},
                        Case{45, 0, {145, 146, 0}}}) {
    const cBoxSize got = stage.HitBoxSize(c.w, c.align);
    EXPECT_EQ(got.w, c.want.w) << c.w;
    EXPECT_EQ(got.h, c.want.h) << c.w;
    EXPECT_EQ(got.align, c.want.align) << c.w;
  }
}

TEST_F(StageRecord, FindHero) {
  struct Placed {
    int16_t graphic;
    uint8_t operation;
  };
  const struct {
    std::vector<Placed> charas;
    int32_t hero;
  } cases[] = {
      {{}, -1},
      {{{1, 1}}, -1},
      {{{0, 0}}, -1},  // the only player-operated one has no picture
      {{{0, 0}, {2, 0}}, 1},
      {{{1, 0}, {2, 0}}, 0},
      {{{1, 1}, {0, 0}, {-3, 0}}, 2},
  };
  for (const auto& c : cases) {
    cEdStage s;
    for (const Placed& p : c.charas) {
      s.m_PlacedCharas.emplace_back();
      s.m_PlacedCharas.back().m_sGraphic = p.graphic;
      s.m_PlacedCharas.back().m_nOperation = p.operation;
    }
    EXPECT_EQ(s.FindHero(), c.hero) << c.charas.size();
    EXPECT_EQ(s.HasHero(), c.hero != -1);
  }
}

TEST_F(StageRecord, TheKeptCopyTakesTheSettingsPartOnly) {
  cEdStage s;
  s.m_strName = "ステージ"_sj;
  s.m_nWidth = 123, s.m_dGravity = 0.7, s.HitBox(49) = 9, s.m_nInvinciblePlayer = 4;
  s.m_BgLayers.resize(3);
  s.m_BgLayers[2].m_strPicture = "bg.bmp";
  s.m_Names.resize(1000);
  s.m_Names[999].m_strName = "最後"_sj;
  s.m_Areas[1].Set(1, 2, 3, 4, 5, 6, 7, 8);
  s.m_RankingSwitches = {0, 1, 0};
  s.m_PlacedCharas.resize(2);
  s.m_Palette.m_Blocks.resize(4);
  s.m_strPath = "data\\stg4\\a.stg4_809";
  cEdStage keep;
  keep.m_PlacedItems.resize(1);
  s.CopySettingsTo(keep);
  EXPECT_EQ(keep.m_strName, "ステージ"_sj);
  EXPECT_EQ(keep.m_nWidth, 123);
  EXPECT_EQ(keep.m_dGravity, 0.7);
  EXPECT_EQ(keep.HitBox(49), 9);
  EXPECT_EQ(keep.m_nInvinciblePlayer, 4);
  ASSERT_EQ(keep.m_BgLayers.size(), 3u);
  EXPECT_EQ(keep.m_BgLayers[2].m_strPicture, "bg.bmp");
  ASSERT_EQ(keep.m_Names.size(), 1000u);
  EXPECT_EQ(keep.m_Names[999].m_strName, "最後"_sj);
  EXPECT_EQ(keep.m_Areas[1].m_nBottom, 8);
  EXPECT_EQ(keep.m_RankingSwitches, (std::vector<int32_t>{0, 1, 0}));
  EXPECT_TRUE(keep.m_PlacedBlocks.empty());
  EXPECT_TRUE(keep.m_PlacedCharas.empty());
  EXPECT_TRUE(keep.m_PlacedItems.empty());
  EXPECT_TRUE(keep.m_Palette.m_Blocks.empty());
  EXPECT_TRUE(keep.m_Palette.m_Charas.empty());
  EXPECT_TRUE(keep.m_Palette.m_Items.empty());
  EXPECT_EQ(keep.m_strPath, "");  // not part of the settings
}

TEST_F(StageRecord, PlayableMapSizes) {
  const struct {
    int32_t width, height;
    bool playable;
  } cases[] = {
      {0, 0, true},          {20, 15, true},          {16000, 1004, true},  // 16384 x 1024 tiles
      {16000, 1005, false},  {16364, 1004, true},     {16365, 1004, false},
      {-1, 10, false},       {10, -1, false},         {INT_MIN, 0, false},
      {INT_MAX, 15, false},  {20, INT_MAX, false},    {65536, 300, false},
      {0, 524268, true},     {0, 524269, false},  // 32 tiles a row
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsPlayableMapSize(c.width, c.height), c.playable) << c.width << " x " << c.height;
}

}  // namespace
