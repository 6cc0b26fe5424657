// The world-map menu's save list (with its confirmation open) and the
// challenge list (cleared stages, best scores, the total; then with the
// ranking shown) in both modes, compared with golden images that the two
// modes share: the scenes draw only blits, fills, frames and the system
// fonts' texts.
#include <gtest/gtest.h>

#include "project/interface_texts.h"
#include "project/ranking.h"
#include "shell/scenes/scene_challenge.h"
#include "shell/scenes/scene_map_menu.h"
#include "tests/shell/scenes/list_scenes_fixture.h"
#include "tests/shell/scenes/scene_golden.h"

namespace {

using MapMenuGolden = SceneGolden<ListSceneFixture<cSceneMapMenu>>;

TEST_P(MapMenuGolden, TheSaveListAndItsConfirmationMatchTheirImage) {
  StartLayer(GetParam(), true);
  SetLocalTimeSource(&FixedSaveTime);
  cSaveData saved;
  ASSERT_EQ(saved.SaveToSlot(3), 1);
  g_SaveData.nSlot = 2;
  EnterList();
  Step(0, 1);
  Step();
  Tap(kMenuDown);
  Tap(0, 1);
  ExpectScreenPart("map_menu_save", 136, 144, 352, 304);
}

INSTANTIATE_TEST_SUITE_P(BothModes, MapMenuGolden,
                         ::testing::Values(Mode::kTexture, Mode::kSurface), GoldenModeName);

class ChallengeGolden : public SceneGolden<ListSceneFixture<cSceneChallenge>> {
 protected:
  void TearDown() override {
    g_Ranking = cRanking();
    SceneGolden<ListSceneFixture<cSceneChallenge>>::TearDown();
  }
};

TEST_P(ChallengeGolden, TheListAndItsRankingMatchTheirImages) {
  StartLayer(GetParam(), true);
  g_SystemData.nChallengeStages = 40;
  g_SystemData.bChallengeHighScore = 1;
  g_SystemData.bChallengeTotal = 1;
  g_SystemData.vRankings.at(1).bUse = 1;
  g_SceneManager.m_nGameMode = kModeChallenge;
  g_SceneManager.m_bRankingOn = 1;
  g_SaveData.vChallenge.assign(40, cSavePair());
  g_SaveData.vChallenge[0] = cSavePair();
  g_SaveData.vChallenge[0].bCleared = 1;
  g_SaveData.vChallenge[0].nBest = 1200;
  g_SaveData.vChallenge[2].bCleared = 1;
  g_SaveData.vChallenge[2].nBest = 350;
  g_SaveData.nStageTotal = 1550;
  EnterList();
  Tap(kMenuDown);
  ExpectScreenPart("challenge_list", 16, 16, 448, 288);
  Tap(0, 4);
  ExpectScreenPart("challenge_ranking", 272, 96, 304, 368);
}

INSTANTIATE_TEST_SUITE_P(BothModes, ChallengeGolden,
                         ::testing::Values(Mode::kTexture, Mode::kSurface), GoldenModeName);

}  // namespace
