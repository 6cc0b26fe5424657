// The challenge list: its stage paths, the rows it lists, paging, the
// ranking switch, a started stage and the row kept for the next visit, and
// a stage file that is not there.
#include <gtest/gtest.h>

#include <cstdio>

#include "content/ed_chara.h"
#include "project/ranking.h"
#include "scene/scene_manager.h"
#include "shell/scenes/scene_challenge.h"
#include "tests/shell/scenes/list_scenes_fixture.h"
#include "tests/support/utf8.h"

namespace {

class ChallengeScene : public ListSceneFixture<cSceneChallenge> {
 protected:
  void SetUp() override {
    ListSceneFixture<cSceneChallenge>::SetUp();
    dir_.MakeDir("data");
    dir_.MakeDir("data/stg4");
    g_SceneManager.m_nGameMode = kModeChallenge;
    g_SceneManager.m_nKind = kSceneChallenge;
    g_SaveData.vChallenge.assign(static_cast<size_t>(ChallengeStageCount()), cSavePair());
  }
  void TearDown() override {
    g_Ranking = cRanking();
    ListSceneFixture<cSceneChallenge>::TearDown();
  }

  // A playable stage (a hero on a small map) written as `path`.
  static void WriteChallengeStage(const std::string& path) {
    cEdStage stage;
    stage.m_nWidth = 20;
    stage.m_nHeight = 15;
    cEdChara& hero = stage.m_PlacedCharas.emplace_back();
    hero.m_sGraphic = 1;
    hero.m_nOperation = kCharaByPlayer;
    hero.m_wTileX = 2;
    hero.m_wTileY = 10;
    ASSERT_EQ(stage.SaveToFile(path), 1);
  }
};

TEST_F(ChallengeScene, StageNumbersMakeTheirPaths) {
  EXPECT_EQ(ChallengeStagePath(7), "data\\stg4\\c07-1.stg4");
  EXPECT_EQ(ChallengeStagePath(1), "data\\stg4\\c01-1.stg4");
  EXPECT_EQ(ChallengeStagePath(123), "data\\stg4\\c123-1.stg4");
  // Entering on row 6 makes stage 7 the run's stage.
  StartLayer(Mode::kTexture);
  g_SceneManager.m_nChallengeRow = 6;
  EnterList();
  EXPECT_EQ(g_SaveData.strStagePath, "data\\stg4\\c07.");
  EXPECT_EQ(g_SaveData.bSubStage, 1);
}

// All stages open list the project's count; otherwise the stages reached,
// so a new progress lists one row.  Ten rows show at most.
TEST_F(ChallengeScene, TheListHoldsTheOpenStages) {
  StartLayer(Mode::kTexture);
  const struct {
    int32_t allOpen, stages, reached, listed, visible;
  } cases[] = {{1, 40, 1, 40, 10}, {1, 7, 1, 7, 7}, {0, 40, 1, 1, 1}, {0, 40, 12, 12, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.allOpen) + " " + std::to_string(c.reached));
    g_SystemData.bChallengeAllOpen = c.allOpen;
    g_SystemData.nChallengeStages = c.stages;
    g_SaveData.Reset();
    g_SaveData.nChallengeProgress = c.reached;
    EnterList();
    Step();
    EXPECT_EQ(list_->m_nListed, c.listed);
    EXPECT_EQ(list_->m_nVisible, c.visible);
    // Down never goes past the last row listed.
    for (int32_t i = 0; i < c.listed + 2; ++i) Tap(kMenuDown);
    EXPECT_EQ(g_MenuCursor.Current().nRow, c.listed - 1);
  }
}

// Right and left jump by the rows shown minus one, and stop at the ends.
TEST_F(ChallengeScene, PagesMoveByTheVisibleRowsLessOne) {
  StartLayer(Mode::kTexture);
  g_SystemData.nChallengeStages = 40;
  EnterList();
  const struct {
    uint16_t dir;
    int32_t row, top;
    const char* stage;
  } moves[] = {{kMenuRight, 9, 9, "data\\stg4\\c10."},   {kMenuDown, 10, 9, "data\\stg4\\c11."},
               {kMenuRight, 19, 18, "data\\stg4\\c20."}, {kMenuRight, 28, 27, "data\\stg4\\c29."},
               {kMenuRight, 37, 30, "data\\stg4\\c38."}, {kMenuRight, 39, 30, "data\\stg4\\c40."},
               {kMenuLeft, 30, 21, "data\\stg4\\c31."},  {kMenuLeft, 21, 12, "data\\stg4\\c22."}};
  for (const auto& m : moves) {
    SCOPED_TRACE(m.stage);
    Tap(m.dir);
    EXPECT_EQ(g_MenuCursor.Current().nRow, m.row);
    EXPECT_EQ(list_->m_nTop, m.top);
    EXPECT_EQ(g_MenuCursor.Current().y, 160 + 32 * (m.row - m.top));
    EXPECT_EQ(g_SaveData.strStagePath, m.stage);
  }
}

// Button 3 toggles the ranking with sound 6 while challenge rankings are
// kept; without them it only clears the switch, even one set elsewhere.
TEST_F(ChallengeScene, ButtonThreeShowsARankingOnlyWhenRankingsAreKept) {
  StartLayer(Mode::kTexture);
  const struct {
    uint32_t kept;
    int32_t before, after;
    std::vector<int32_t> sounds;
  } cases[] = {{0, 1, 0, {}}, {0, 0, 0, {}}, {1, 0, 1, {6}}, {1, 1, 0, {6}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kept) + " " + std::to_string(c.before));
    g_SystemData.vRankings.at(1).bUse = static_cast<int32_t>(c.kept);
    g_SceneManager.m_bRankingOn = static_cast<int32_t>(c.kept);
    g_SaveData.bShowRanking = c.before;
    EnterList();
    TitleWindow::sounds.clear();
    Tap(0, 4);
    EXPECT_EQ(g_SaveData.bShowRanking, c.after);
    EXPECT_EQ(TitleWindow::sounds, c.sounds);
    EXPECT_EQ(list_->m_nStep, 1);
  }
}

// A stage chosen is loaded and started as challenge stage row + 1, with
// challenge mode's lives; the row and the top row wait in the manager, and
// the list reopens on them after the stage was played.
TEST_F(ChallengeScene, TheRowIsKeptAfterAPlayedStage) {
  StartLayer(Mode::kSurface);
  g_SystemData.nChallengeStages = 40;
  const struct {
    uint16_t dir;
    int32_t moves, row, top, infinite, startLives, lives;
  } cases[] = {{kMenuDown, 2, 2, 0, 0, 3, 2}, {kMenuRight, 2, 18, 18, 1, 999999, 999999}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    g_SystemData.vInfiniteLives.at(1) = c.infinite;
    g_SystemData.vStartLives.at(1) = 3;
    char name[64];
    std::snprintf(name, sizeof name, "data\\stg4\\c%02d-1.stg4_809", c.row + 1);
    WriteChallengeStage(name);
    g_SceneManager.m_nChallengeRow = 0;
    g_SceneManager.m_nChallengeTop = 0;
    g_SceneManager.m_nKind = kSceneChallenge;
    EnterList();
    for (int32_t i = 0; i < c.moves; ++i) Tap(c.dir);
    TitleWindow::sounds.clear();
    Step(0, 1);
    EXPECT_EQ(TitleWindow::sounds, std::vector<int32_t>{1});
    EXPECT_TRUE(TakeShownBoxes().empty());
    EXPECT_EQ(list_->m_nStep, 2);
    EXPECT_EQ(g_Stage.m_strPath, name);
    char stage[64];
    std::snprintf(stage, sizeof stage, "data\\stg4\\c%02d.", c.row + 1);
    EXPECT_EQ(g_SaveData.strStagePath, stage);
    EXPECT_EQ(g_SaveData.nStageFlag, c.row + 1);
    EXPECT_EQ(g_SaveData.nChainStage, 1);
    EXPECT_EQ(g_SaveData.bSubStage, 1);
    EXPECT_EQ(g_SaveData.nStartLives, c.startLives);
    EXPECT_EQ(g_SaveData.nLives, c.lives);
    EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneGame);
    RunFadeOut();
    EXPECT_EQ(g_SceneManager.m_nKind, kSceneGame);
    EXPECT_EQ(g_SceneManager.m_nEntryMode, kSceneChallenge);
    EXPECT_EQ(g_SceneManager.m_nChallengeRow, c.row);
    EXPECT_EQ(g_SceneManager.m_nChallengeTop, c.top);

    // The stage is cleared and the game comes back to the list.
    g_SaveData.nScoreTotal = 700;
    g_SaveData.StoreChallengeClear();
    g_SceneManager.m_nKind = kSceneChallenge;
    EnterList();
    EXPECT_EQ(g_MenuCursor.Current().nRow, c.row);
    EXPECT_EQ(list_->m_nTop, c.top);
    Step();
    EXPECT_EQ(g_MenuCursor.Current().y, 160 + 32 * (c.row - c.top));
    EXPECT_EQ(g_SaveData.vChallenge.at(static_cast<size_t>(c.row)).bCleared, 1);
  }
}

// A stage file that is not there: sound 3 and a box naming it; the list
// stays and another row can be chosen.
TEST_F(ChallengeScene, AMissingStageFileKeepsTheList) {
  StartLayer(Mode::kTexture);
  g_SceneManager.m_nNextKind = kSceneChallenge;
  EnterList();
  TitleWindow::sounds.clear();
  Step(0, 1);
  EXPECT_EQ(TitleWindow::sounds, std::vector<int32_t>{3});
  EXPECT_EQ(TakeShownBoxes(),
            std::vector<std::string>{
                Utf8(u8"エラー: ステージファイル data\\stg4\\c01-1.stg4 が読み込めません！")});
  EXPECT_EQ(list_->m_nStep, 1);
  EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneChallenge);
  EXPECT_EQ(g_SceneManager.m_nKind, kSceneChallenge);
  EXPECT_EQ(CloseRequests(), 0);
  Step();
  Step(0, 2);
  EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneTitle);
  EXPECT_EQ(list_->m_nStep, 2);
}

}  // namespace
