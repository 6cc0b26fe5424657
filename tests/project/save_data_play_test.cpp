#include <climits>
#include <functional>

#include "tests/project/save_data_fixture.h"

namespace {

using SaveDataPlay = SaveDataFixture;

TEST_F(SaveDataPlay, BackupAndRestoreTable) {
  enum { kStory, kChallenge, kFree, kDirect };
  const struct {
    int32_t always, mode, direct;
    int32_t settings[4];  // bRestoreVars: story, challenge, free play, direct start
    bool vars, lives;     // restored
  } cases[] = {
      {1, 0, 0, {0, 0, 0, 0}, true, true},
      {1, 2, 1, {0, 0, 0, 0}, true, true},
      {0, 0, 0, {1, 0, 0, 0}, true, false},
      {0, 0, 0, {0, 1, 1, 1}, false, false},
      {0, 1, 0, {0, 1, 0, 0}, true, false},
      {0, 1, 0, {1, 0, 1, 1}, false, false},
      {0, 2, 0, {0, 0, 1, 0}, true, false},
      {0, 2, 0, {1, 1, 0, 1}, false, false},
      {0, 3, 0, {0, 0, 0, 0}, true, false},  // replay: no setting of its own
      {0, -1, 0, {0, 0, 0, 0}, true, false},
      {0, 0, 1, {1, 1, 1, 0}, false, false},  // a direct start has its own
      {0, 1, 1, {0, 0, 0, 1}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.always << c.mode << c.direct << c.settings[0]
                                    << c.settings[1] << c.settings[2] << c.settings[3]);
    g_SystemData.bRestoreVarsStory = c.settings[kStory];
    g_SystemData.bRestoreVarsChallenge = c.settings[kChallenge];
    g_SystemData.bRestoreVarsFree = c.settings[kFree];
    g_SystemData.bRestoreVarsDirect = c.settings[kDirect];
    cSaveData save;
    save.SetVariable(7, 70);
    save.nLives = 3;
    save.nScoreTotal = 1000;
    save.BackupVariables();
    save.SetVariable(7, 71);
    save.vCommonVars.push_back(5);
    save.nLives = 2;
    save.nScoreTotal = 1500;
    save.RestoreVariables(c.always, c.mode, c.direct);
    EXPECT_EQ(save.GetVariable(7), c.vars ? 70 : 71);
    EXPECT_EQ(save.vCommonVars.size(), c.vars ? 1001u : 1002u);
    EXPECT_EQ(save.nLives, c.lives ? 3 : 2);
    EXPECT_EQ(save.nScoreTotal, 1000);  // always
  }
}

TEST_F(SaveDataPlay, ClearCounters) {
  cSaveData save = BusySave();
  save.ClearCounters();
  EXPECT_EQ(
      (std::vector<int32_t>{save.nScoreTotal, save.nSumTime, save.nSumPlayTime, save.nSumHp,
                            save.nSumSp}),
      std::vector<int32_t>(5, 0));
  EXPECT_EQ(save.nStageScore, 113);
  EXPECT_EQ(save.nStageTotal, 115);
  EXPECT_EQ(save.nLives, 112);
}

TEST_F(SaveDataPlay, StepSelectionTable) {
  const struct {
    std::vector<uint8_t> items;
    int32_t from, n, to;
  } cases[] = {
      {{1, 1, 1, 1, 1}, 0, 1, 1},       {{1, 1, 1, 1, 1}, 0, -1, 4},
      {{1, 1, 1, 1, 1}, 4, 1, 0},       {{1, 1, 1, 1, 1}, 2, 0, 2},
      {{1, 1, 1, 1, 1}, 0, 7, 2},       {{1, 1, 1, 1, 1}, 0, -6, 4},
      {{0, 1, 0, 1, 0}, 0, 0, 1},       {{0, 1, 0, 1, 0}, 2, 0, 3},
      {{0, 1, 0, 1, 0}, 4, 0, 1},       {{0, 1, 0, 1, 0}, 1, 1, 3},
      {{0, 1, 0, 1, 0}, 3, 1, 1},       {{0, 1, 0, 1, 0}, 1, -1, 3},
      {{0, 1, 0, 1, 0}, 2, 1, 3},       {{0, 1, 0, 1, 0}, 2, 2, 1},
      {{0, 1, 0, 1, 0}, 2, -1, 1},      {{0, 1, 0, 1, 0}, 0, INT_MAX, 1},
      {{0, 1, 0, 1, 0}, 0, INT_MIN, 1}, {{0, 0, 0, 0, 1}, 4, 3, 4},
      {{0, 0, 0, 0, 0}, 2, 1, 2},       {{0, 0, 0, 0, 0}, 9, 0, 9},
      {{0, 0, 1, 0, 0}, 9, 0, 2},       {{0, 0, 1, 0, 0}, -3, -1, 2},
      {{1, 0, 0, 0, 0, 1}, 4, 1, 0},  // a sixth kind is never chosen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " by " << c.n);
    g_SystemData.vRankings[2].vItems = c.items;
    cSaveData save;
    save.nRankingSel = c.from;
    save.StepSelection(2, c.n);
    EXPECT_EQ(save.nRankingSel, c.to);
  }
}

TEST_F(SaveDataPlay, SnapshotsAtStageStart) {
  const struct {
    int32_t replaySave, playback;
    bool taken;
  } cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}};
  for (const auto& c : cases) {
    g_SystemData.bReplaySave = c.replaySave;
    g_SaveDataSnapshot2 = cSaveData();
    g_SaveDataSnapshot = cSaveData();
    g_SaveDataSnapshot.nStageScore = 1;
    g_SaveData.nStageScore = 2;
    g_SaveData.vCommonVars[5] = 6;
    TakeSaveDataSnapshots(c.playback);
    EXPECT_EQ(g_SaveDataSnapshot2.nStageScore, c.taken ? 1 : 0);
    EXPECT_EQ(g_SaveDataSnapshot.nStageScore, c.taken ? 2 : 1);
    EXPECT_EQ(g_SaveDataSnapshot.vCommonVars[5], c.taken ? 6 : 0);
  }
  // A copy is a record of its own: its lists and registration are its own.
  g_SaveData.nLives = 9;
  EXPECT_EQ(g_SaveDataSnapshot.nLives, 0);
  g_SaveDataSnapshot.RegisterFields(nDataVersion);
  EXPECT_EQ(g_SaveDataSnapshot.Fields()[11].pData, &g_SaveDataSnapshot.nLives);
}

// A character whose carried members all differ from a default one.
cEdChara BusyChara() {
  cEdChara c;
  c.m_sGraphic = 5, c.m_nGraphicKind = 4, c.m_sPattern = 6, c.m_sAnimeSet = 2, c.m_nZ = 7;
  c.m_bTransparent = 1, c.m_bFacingLock = 0, c.m_nFlying = 2, c.m_nInvincible = 1;
  c.m_cScale = 3, c.m_bScrollSync = 1, c.m_bViewLimit = 1, c.m_nViewRange = 20;
  c.m_nMaxHp = 50, c.m_nMaxSp = 60, c.m_nHitBox = 3, c.m_nRamPower = 70, c.m_cRamImpact = -8;
  c.m_nDefence = 90, c.m_nImpactResist = 11, c.m_sStopEase = 12;
  c.m_Flows.resize(2);
  c.m_sCharaEffect1 = 99;  // the definition's own effect is not what is carried
  return c;
}

// What each carry-over kind holds, read from a character definition and
// the carried values.
struct KindRead {
  int32_t kind;
  std::function<std::vector<int32_t>(const cEdChara&, const cSaveData&)> read;
};

std::vector<int32_t> Carried(const cSaveData& s, int32_t kind) {
  int32_t v = -1;
  const int32_t stored = s.GetCarriedValue(0, kind, v);
  return {stored, v};
}

TEST_F(SaveDataPlay, CarryOverKindTable) {
  const KindRead kinds[] = {
      {0,
       [](const cEdChara& c, const cSaveData&) {
         return std::vector<int32_t>{c.m_sGraphic, c.m_nGraphicKind, c.m_sPattern};
       }},
      {1, [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_sAnimeSet}; }},
      {2, [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_nZ}; }},
      {3,
       [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_bTransparent}; }},
      {4,
       [](const cEdChara& c, const cSaveData&) {
         return std::vector<int32_t>{c.m_sCharaEffect1, c.m_nCharaEffect1Type,
                                     c.m_nCharaEffect1Start};
       }},
      {5,
       [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_bFacingLock}; }},
      {6, [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_nFlying}; }},
      {7,
       [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_nInvincible}; }},
      {8, [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_cScale}; }},
      {9,
       [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_bScrollSync}; }},
      {10,
       [](const cEdChara& c, const cSaveData&) {
         return std::vector<int32_t>{c.m_bViewLimit, c.m_nViewRange};
       }},
      {11, [](const cEdChara&, const cSaveData& s) { return Carried(s, 11); }},
      {12, [](const cEdChara&, const cSaveData& s) { return Carried(s, 12); }},
      {13, [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_nMaxHp}; }},
      {14, [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_nMaxSp}; }},
      {15, [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_nHitBox}; }},
      {16, [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_nRamPower}; }},
      {17,
       [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_cRamImpact}; }},
      {18, [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_nDefence}; }},
      {19,
       [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_nImpactResist}; }},
      {20, [](const cEdChara& c, const cSaveData&) { return std::vector<int32_t>{c.m_sStopEase}; }},
      {21,
       [](const cEdChara& c, const cSaveData&) {
         return std::vector<int32_t>{static_cast<int32_t>(c.m_Flows.size())};
       }},
      {22, [](const cEdChara&, const cSaveData& s) { return Carried(s, 22); }},
      {23, [](const cEdChara&, const cSaveData& s) { return Carried(s, 23); }},
      {24, [](const cEdChara&, const cSaveData& s) { return Carried(s, 24); }},
  };
  const std::vector<std::vector<int32_t>> carried = {
      {5, 4, 6}, {2},     {7},      {1},      {14, 2, 0}, {0},      {2},     {1},  {3},
      {1},       {1, 20}, {1, 111}, {1, 112}, {50},       {60},     {3},     {70}, {-8},
      {90},      {11},    {12},     {2},      {1, 122},   {1, 123}, {1, 124}};
  const cEdChara fresh;
  const cSaveData none;
  for (const KindRead& enabled : kinds) {
    SCOPED_TRACE(enabled.kind);
    g_SystemData.vCarryOver.assign(25, 0);
    g_SystemData.vCarryOver[static_cast<size_t>(enabled.kind)] = 1;
    cSaveData save;
    save.StoreCarryOver(0, BusyChara(), 111, 112, 14, 2, 0, 122, 123, 124);
    EXPECT_EQ(save.bCarryActive, 1);
    cEdChara hero;
    save.ApplyCarryOver(0, hero);
    for (const KindRead& kind : kinds) {
      const std::vector<int32_t> expected = kind.kind == enabled.kind
                                                ? carried[static_cast<size_t>(kind.kind)]
                                                : kind.read(fresh, none);
      EXPECT_EQ(kind.read(hero, save), expected) << "kind " << kind.kind;
      EXPECT_EQ(save.vCarryStored[static_cast<size_t>(kind.kind)],
                kind.kind == enabled.kind ? 1 : 0);
    }
  }
}

TEST_F(SaveDataPlay, CarriedPairAndClearedFlags) {
  cSaveData save;
  int32_t hp = -1, sp = -1;
  save.vCarryStored.assign(25, 1);
  save.GetCarriedPair(0, hp, sp);  // nothing carried in this session yet
  EXPECT_EQ(std::make_pair(hp, sp), std::make_pair(-1, -1));

  g_SystemData.vCarryOver.assign(25, 1);
  g_SystemData.vCarryOver[12] = 0;
  save.vCarryStored.assign(25, 0);
  save.StoreCarryOver(0, cEdChara(), 40, 30, 0, 0, 0, 0, 0, 0);
  save.GetCarriedPair(0, hp, sp);
  EXPECT_EQ(std::make_pair(hp, sp), std::make_pair(40, -1));

  // The project's defaults drop values 11 and 12 on a miss.
  g_SystemData.vCarryReset.assign(25, 0);
  g_SystemData.vCarryReset[11] = g_SystemData.vCarryReset[12] = g_SystemData.vCarryReset[3] = 1;
  save.ClearCarryFlags();
  std::vector<int32_t> expected(25, 1);
  expected[3] = expected[11] = expected[12] = 0;
  EXPECT_EQ(save.vCarryStored, expected);
  hp = -1;
  save.GetCarriedPair(0, hp, sp);
  EXPECT_EQ(hp, -1);
}

// A player without a character entry is a fault of the caller: it is
// reported, the window is asked to close, and the first entry serves.
TEST_F(SaveDataPlay, CarryOverOfAMissingEntry) {
  cSaveData save;
  TakePosted();
  save.StoreCarryOver(3, BusyChara(), 1, 2, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(save.vChara[0].m_Chara.m_nMaxHp, 50);
  cEdChara hero;
  save.ApplyCarryOver(-1, hero);
  EXPECT_EQ(hero.m_nMaxHp, 50);
  EXPECT_EQ(TakePosted(), (std::vector<uint32_t>{WM_CLOSE, WM_CLOSE}));
  EXPECT_NE(Report().find("err V[3]"), std::string::npos);
}

}  // namespace
