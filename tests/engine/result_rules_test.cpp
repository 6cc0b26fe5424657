#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ed_stage.h"
#include "engine/state/program_flags.h"
#include "project/interface_texts.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "tests/engine/engine_world.h"

namespace {

class ResultRulesTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    saved_ = g_SystemData.vRankings;
  }
  void TearDown() override {
    g_SystemData.vRankings = saved_;
    g_bFromEditor = 0;
    EngineFixture::TearDown();
  }

 private:
  std::vector<cMenuFlags> saved_;
};

TEST_F(ResultRulesTest, TheResultRanksOnlyARunThatEndsWithThisStage) {
  const std::vector<int32_t> none(5, -1);
  const std::vector<int32_t> totals = {500, 40, 3000, 7, 2};
  const std::vector<int32_t> untouched(5, 77);
  struct Case {
    const char* name;
    int32_t direct, rankingsOn, last, editor;
    std::vector<int32_t> places, values;
    int32_t rankIn;
  };
  // Kinds 0, 2 and 4 are kept by both the mode and the stage; kind 2 does
  // not qualify.
  const std::vector<int32_t> ranked = {1, -1, -1, -1, 5};
  const Case cases[] = {
      {"the last stage", 0, 1, 1, 0, ranked, totals, 1},
      {"rankings off", 0, 0, 1, 0, none, untouched, 0},
      {"a next stage follows", 0, 1, 0, 0, none, untouched, 0},
      {"a direct start ranks anyway", 1, 0, 0, 0, ranked, totals, 1},
      {"launched by the editor", 0, 1, 1, 1, none, totals, 0},
  };
  for (const Case& c : cases) {
    EngineWorld world({"...."}, 1, 0.5, 1);
    cTestGame& game = world.Game();
    g_bDirectStart = c.direct;
    g_bFromEditor = c.editor;
    game.bRankingsOn = c.rankingsOn;
    game.bLastStage = c.last;
    game.nGameMode = kModeChallenge;
    game.rankPlace = [](int32_t kind, int32_t) { return kind == 2 ? -1 : kind + 1; };
    g_SystemData.vRankings.resize(2);
    g_SystemData.vRankings[1].vItems = {1, 1, 1, 0, 1};
    g_Stage.m_RankingSwitches = {1, 0, 1, 1, 1};
    g_SaveData.nScoreTotal = totals[0];
    g_SaveData.nSumTime = totals[1];
    g_SaveData.nSumPlayTime = totals[2];
    g_SaveData.nSumHp = totals[3];
    g_SaveData.nSumSp = totals[4];
    game.m_vRankValue = untouched;
    game.m_vRankPlace = {3, 3, 3, 3, 3};
    game.m_bRankDone = 1;
    game.m_bRankIn = 1;
    game.BeginResult();
    EXPECT_EQ(world.sounds, std::vector<int32_t>{14}) << c.name;
    EXPECT_EQ(game.nTotalsAdded, 1) << c.name;
    EXPECT_EQ(game.m_bRankDone, 0) << c.name;
    EXPECT_EQ(game.m_vRankPlace, c.places) << c.name;
    EXPECT_EQ(game.m_vRankValue, c.values) << c.name;
    EXPECT_EQ(game.m_bRankIn, c.rankIn) << c.name;
  }
}

TEST_F(ResultRulesTest, AModeOrKindTheListsDoNotHoldKeepsNoRanking) {
  EngineWorld world({"...."}, 1, 0.5, 1);
  cTestGame& game = world.Game();
  game.bRankingsOn = 1;
  game.rankPlace = [](int32_t, int32_t) { return 0; };
  g_Stage.m_RankingSwitches = {1, 1};
  g_SystemData.vRankings.resize(1);
  g_SystemData.vRankings[0].vItems = {1, 1, 1, 1, 1};
  for (const int32_t mode : {-1, 0, 7}) {
    game.nGameMode = mode;
    game.BeginResult();
    const std::vector<int32_t> want =
        mode == 0 ? std::vector<int32_t>{0, 0, -1, -1, -1} : std::vector<int32_t>(5, -1);
    EXPECT_EQ(game.m_vRankPlace, want) << mode;
  }
}

}  // namespace
