#include <climits>

#include "platform/cp932_literal.h"
#include "project/file_paths.h"
#include "project/world_icon_rules.h"
#include "tests/project/save_data_fixture.h"

namespace {

using SaveDataStage = SaveDataFixture;

TEST_F(SaveDataStage, StageKeyTable) {
  const struct {
    const char* path;
    int32_t flag, var, value;
    const char* stored;
    const char* key;
    int32_t sub;
  } cases[] = {
      {"data\\stg4\\Area-1.stg4_809", 1, 3, 2, "data\\stg4\\Area.", "data\\stg4\\Area_c003_2.", 1},
      {"data\\stg4\\Area-1.stg4_809", 0, 3, 2, "data\\stg4\\Area.", "data\\stg4\\Area.", 1},
      {"data\\stg4\\Area.stg4_809", 0, 0, 0, "data\\stg4\\Area.", "data\\stg4\\Area.", 0},
      {"data\\stg4\\Area.stg4_809", -1, 3, 2, "data\\stg4\\Area.", "data\\stg4\\Area_c003_2.", 0},
      {"data\\stg4\\c07-1.stg4_809", 0, 0, 0, "data\\stg4\\c07.", "data\\stg4\\c07.", 1},
      {"A-1-1.stg4_809", 0, 0, 0, "A-1.", "A-1.", 1},
      {"B-12.stg4_809", 0, 0, 0, "B.", "B.", 1},
      {"C-2.stg4_809", 0, 0, 0, "C-2.", "C-2.", 0},
      {"a.b.c", 0, 0, 0, "a.b.", "a.b.", 0},
      {"data\\stg4\\ソ.stg4_809"_sj, 1, 1000, -5, "data\\stg4\\ソ."_sj,
       "data\\stg4\\ソ_c1000_-5."_sj, 0},
      {"NoDot", 0, 0, 0, "", "", 0},
      {"NoDot", 1, 5, 7, "", "_c005_7", 0},
      {"", 0, 0, 0, "", "", 0},
      {"x-1", 1, 0, 0, "x.", "x_c000_0.", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    cSaveData save;
    save.bSubStage = 1 - c.sub;
    save.SetStage(c.path, c.flag, c.var, c.value);
    EXPECT_EQ(save.strStagePath, c.stored);
    EXPECT_EQ(save.strStageKey, c.key);
    EXPECT_EQ(save.bSubStage, c.sub);
    EXPECT_EQ((std::vector<int32_t>{save.bSetVar, save.nSetVar, save.nSetValue}),
              (std::vector<int32_t>{c.flag, c.var, c.value}));
  }
}

TEST_F(SaveDataStage, MakeStageKeyTable) {
  const struct {
    const char* key;
    int32_t flag, var, value;
    const char* expected;
  } cases[] = {
      {"x.", 0, 3, 2, "x."},         {"x.", 1, 3, 2, "x_c003_2."},
      {"x", 1, 3, 2, "x_c003_2"},    {"", 1, 3, 2, "_c003_2"},
      {".", 1, 42, -1, "_c042_-1."}, {"x.", 1, -7, INT_MIN, "x_c-07_-2147483648."},
  };
  for (const auto& c : cases) {
    std::string key = c.key;
    MakeStageKey(key, c.flag, c.var, c.value);
    EXPECT_EQ(key, c.expected) << c.key << " " << c.var;
  }
}

TEST_F(SaveDataStage, BestScorePerKey) {
  cSaveData save;
  save.RecordStageScore("A.", "A.", 0, 0, 0, 300);
  save.RecordStageScore("A.", "A.", 0, 0, 0, 200);
  EXPECT_EQ(save.GetStageScore("A."), 300);
  EXPECT_EQ(save.nStageTotal, 300);
  save.RecordStageScore("A.", "A.", 0, 0, 0, 500);
  EXPECT_EQ(save.GetStageScore("A."), 500);
  EXPECT_EQ(save.nStageTotal, 500);
  // Keys are compared exactly: another case or suffix is another stage.
  save.RecordStageScore("A.", "a.", 0, 0, 0, 7);
  save.RecordStageScore("A.", "A_c003_2.", 1, 3, 2, 11);
  EXPECT_EQ(save.nStageTotal, 518);
  ASSERT_EQ(save.vStageRec.size(), 3u);
  const cSaveStageRec& rec = save.vStageRec[2];
  EXPECT_EQ((std::vector<int32_t>{rec.bSetVar, rec.nSetVar, rec.nSetValue, rec.nBest}),
            (std::vector<int32_t>{1, 3, 2, 11}));
  EXPECT_EQ(rec.strPath, "A.");
  EXPECT_EQ(save.GetStageScore("missing."), 0);
  // Totals wrap as 32-bit numbers.
  save.nStageTotal = INT_MAX;
  save.RecordStageScore("B.", "B.", 0, 0, 0, 2);
  EXPECT_EQ(save.nStageTotal, INT_MIN + 1);
}

cWorldEntry StageEntry(const char* file, int32_t setFlag, int32_t setVar, int32_t setValue) {
  cWorldEntry e;
  e.strStageFile = file;
  e.bSetVar = setFlag;
  e.nSetVar = setVar;
  e.nSetValue = setValue;
  return e;
}

TEST_F(SaveDataStage, TotalCountsTheStagesOnTheMap) {
  cWorldIcon icon;
  icon.vEntry = {StageEntry("data\\stg4\\Area-1.stg4_809", 0, 1, 0),
                 StageEntry("data\\stg4\\B.stg4_809", 1, 3, 2)};
  g_WorldMapData.vIcon = {icon};
  cSaveData save;
  save.RecordStageScore("data\\stg4\\Area.", "k1", 0, 0, 0, 100);
  save.RecordStageScore("data\\stg4\\Area.", "k2", 1, 3, 2, 50);  // the entry sets nothing
  save.RecordStageScore("data\\stg4\\B.", "k3", 1, 3, 2, 30);
  save.RecordStageScore("data\\stg4\\B.", "k4", 1, 3, 3, 7);        // another value
  save.RecordStageScore("data\\stg4\\Gone.", "k5", 0, 0, 0, 1000);  // no longer on the map
  save.RecalcTotal();
  EXPECT_EQ(save.nStageTotal, 130);
  g_WorldMapData.vIcon.clear();
  save.RecalcTotal();
  EXPECT_EQ(save.nStageTotal, 0);
}

TEST_F(SaveDataStage, StoryClearTable) {
  const struct {
    int32_t afterClear;  // -1: the stage was not started from an entry
    int32_t result, runCount, flag12, flag30;
  } cases[] = {{-1, 0, 4, 1, 1}, {0, 0, 4, 1, 1}, {1, 1, 5, 0, 0}, {2, 2, 4, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.afterClear);
    cWorldEntry entry;
    entry.nAfterClear = c.afterClear;
    cSaveData save;
    save.nRunCount = 4;
    save.nMapX = save.nMapY = 1;
    save.SetFlag(12, 1);
    save.nStageFlag = 30;
    save.nScoreTotal = 450;
    save.SetStage("data\\stg4\\S-1.stg4_809", 1, 3, 2);
    if (c.afterClear >= 0) save.SetWorldEntry(&entry);
    EXPECT_EQ(save.StoreStoryClear(), c.result);
    EXPECT_EQ(save.nRunCount, c.runCount);
    EXPECT_EQ(save.IsFlagSet(12), c.flag12 != 0);
    EXPECT_EQ(save.IsFlagSet(30), c.flag30 != 0);
    EXPECT_TRUE(save.IsFlagSet(0));
    EXPECT_EQ(save.GetStageScore("data\\stg4\\S_c003_2."), 450);
    EXPECT_EQ(save.nStageTotal, 450);
    const bool newRun = c.afterClear == 1;
    EXPECT_EQ(save.nMapX, newRun ? 9 : 1);
    EXPECT_EQ(save.nMapY, newRun ? 7 : 1);
  }
}

// A record read from a file never follows the entry it was started from.
TEST_F(SaveDataStage, WorldEntryIsNotTakenFromAFile) {
  cWorldEntry entry;
  entry.nAfterClear = kAfterClearSecondRound;
  g_SaveData.SetWorldEntry(&entry);
  g_SaveData.nWorldEntry = 1234;
  ASSERT_EQ(g_SaveData.SaveToFile("s.dat"), 1);
  g_SaveDataSnapshot = g_SaveData;
  EXPECT_EQ(g_SaveDataSnapshot.pWorldEntry, &entry);
  ASSERT_EQ(LoadRecordFile(g_SaveDataSnapshot, "s.dat"), 1);
  EXPECT_EQ(g_SaveDataSnapshot.pWorldEntry, nullptr);
  EXPECT_EQ(g_SaveDataSnapshot.nWorldEntry, 1234);
  EXPECT_EQ(g_SaveDataSnapshot.StoreStoryClear(), 0);
}

TEST_F(SaveDataStage, ChallengeClearTable) {
  const struct {
    int32_t stage, progress, stages, best, scoreTotal;
    int32_t expectProgress, expectBest, expectTotal;
  } cases[] = {
      {4, 2, 4, 0, 100, 4, 100, 1100},  // never past the last stage
      {2, 2, 4, 0, 100, 3, 100, 1100},
      {1, 3, 4, 0, 100, 3, 100, 1100},    // below the progress: kept
      {3, 1, 4, 200, 150, 4, 200, 1000},  // not better: the best stays
      {3, 1, 4, 200, 260, 4, 260, 1060},
      {0, 1, 4, 0, 100, 1, 0, 1000},  // no such record
      {9, 1, 4, 0, 100, 4, 0, 1000},
      {INT_MAX, 1, 4, 0, 100, 4, 0, 1000},
  };
  dir_.MakeDir("user_data");
  dir_.MakeDir("user_data/challenge");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    g_SystemData.nChallengeStages = c.stages;
    cSaveData save;
    save.vChallenge.resize(4);
    for (cSavePair& p : save.vChallenge) p.nBest = c.best;
    save.nStageFlag = c.stage;
    save.nChallengeProgress = c.progress;
    save.nScoreTotal = c.scoreTotal;
    save.nStageTotal = 1000;
    EXPECT_EQ(save.StoreChallengeClear(), 1);
    EXPECT_EQ(save.nChallengeProgress, c.expectProgress);
    EXPECT_EQ(save.nStageTotal, c.expectTotal);
    for (int32_t i = 0; i < 4; ++i) {
      const bool cleared = i == c.stage - 1;
      EXPECT_EQ(save.vChallenge[static_cast<size_t>(i)].bCleared, cleared ? 1 : 0);
      EXPECT_EQ(save.vChallenge[static_cast<size_t>(i)].nBest, cleared ? c.expectBest : c.best);
    }
    cSaveData written;
    ASSERT_EQ(written.LoadChallenge(), 1);
    EXPECT_EQ(written.nChallengeProgress, c.expectProgress);
    EXPECT_EQ(written.nStageTotal, c.expectTotal);
  }
}

TEST_F(SaveDataStage, NewRun) {
  cSaveData save;
  save.nRunCount = 2;
  save.vStageFlags.assign(1000, 1);
  save.vStageFlags[0] = 0;
  save.StartNewRun();
  EXPECT_EQ(save.nRunCount, 3);
  EXPECT_EQ(save.vStageFlags, SaveBytes::FirstFlagSet());
  EXPECT_EQ(save.nMapX, 9);
  EXPECT_EQ(save.nMapY, 7);
  save.vStageFlags.clear();  // a list read empty stays empty
  save.StartNewRun();
  EXPECT_TRUE(save.vStageFlags.empty());
}

TEST_F(SaveDataStage, LivesRuleTable) {
  const struct {
    int32_t mode, infinite, startLives, lives;
    int32_t expectStart, expectLives;
  } cases[] = {
      {0, 1, 2, 3, 999999, 999999},      {0, 0, 2, 3, 2, 3},           {0, 0, 2, 999999, 2, 5},
      {1, 0, 999999, 999999, 999999, 6}, {1, 1, 0, 0, 999999, 999999},
  };
  for (const auto& c : cases) {
    g_SystemData.vInfiniteLives = {0, 0, 0, 0};
    g_SystemData.vInfiniteLives[static_cast<size_t>(c.mode)] = c.infinite;
    g_SystemData.vStartLives = {5, 6, 7, 8};
    cSaveData save;
    save.nStartLives = c.startLives;
    save.nLives = c.lives;
    save.ApplyLivesRule(c.mode);
    EXPECT_EQ(save.nStartLives, c.expectStart) << c.mode << c.lives;
    EXPECT_EQ(save.nLives, c.expectLives) << c.mode << c.lives;
  }
}

// The world map reads the progress through cWorldProgress; numbers outside
// the lists read as unset.
TEST_F(SaveDataStage, ProgressAsTheWorldMapReadsIt) {
  cSaveData save;
  const cWorldProgress& progress = save;
  save.SetFlag(5, 1);
  save.SetVariable(1000, 42);
  save.nStageTotal = 77;
  for (int32_t bad : {-1, 1000, INT_MAX, INT_MIN}) {
    save.SetFlag(bad, 1);
    EXPECT_FALSE(progress.IsFlagSet(bad));
  }
  for (int32_t bad : {-1, 1001, INT_MAX}) {
    save.SetVariable(bad, 3);
    EXPECT_EQ(progress.GetVariable(bad), 0);
  }
  EXPECT_TRUE(progress.IsFlagSet(5));
  EXPECT_EQ(progress.GetVariable(1000), 42);
  EXPECT_EQ(progress.GetStageTotal(), 77);

  cWorldEntry locked, open;
  locked.nNeedFlag = 6;
  open.nNeedFlag = 5;
  open.nCondVar = 1000;
  open.nCondValue = 42;
  open.nNeedTotal = 77;
  open.nClearFlag = 999;
  cWorldIcon icon;
  icon.vEntry = {locked, open};
  ASSERT_EQ(GetActiveEntry(&icon, progress), &icon.vEntry[1]);
  EXPECT_FALSE(CanPass(&icon.vEntry[1], progress));
  save.SetFlag(999, 1);
  EXPECT_TRUE(CanPass(&icon.vEntry[1], progress));
  save.nStageTotal = 76;
  EXPECT_EQ(GetActiveEntry(&icon, progress), nullptr);
}

TEST_F(SaveDataStage, StageVariableOfTheEntry) {
  cSaveData save;
  save.SetStage("a.stg4_809", 1, 3, 2);
  save.ApplyStageVariable();
  EXPECT_EQ(save.GetVariable(3), 2);
  save.SetStage("a.stg4_809", 0, 4, 9);
  save.ApplyStageVariable();
  EXPECT_EQ(save.GetVariable(4), 0);
  save.SetStage("a.stg4_809", 1, 5000, 9);  // no such variable: nothing written
  save.ApplyStageVariable();
  EXPECT_EQ(save.vCommonVars.size(), 1001u);
}

}  // namespace
