#include <gtest/gtest.h>

#include "engine/objects/chara_lists.h"
#include "project/save_data.h"
#include "scene/scene_manager.h"
#include "tests/play/scene_fixture.h"

namespace {

class PlayStepsTest : public SceneFixture {};

TEST_F(PlayStepsTest, EnteringGoesStraightToPlay) {
  MakeStage({"H.", "##"});
  StartGame();
  EXPECT_EQ(Game().m_nStep, kStepPlay);
  EXPECT_EQ(Game().m_vRankPlace.size(), 5u);
}

// Until the menus exist: pause resumes what it interrupted, and the miss
// menu and the game over start the stage again.
TEST_F(PlayStepsTest, StandInSteps) {
  MakeStage({"H..E", "####"});
  StartGame();
  Game().m_nPausedStep = kStepResult;
  Game().m_nPausedStepState = 3;
  Game().SetStep(kStepPause);
  Frames(1);
  EXPECT_EQ(Game().m_nStep, kStepResult);
  EXPECT_EQ(Game().m_nStepState, 3);
  EXPECT_EQ(Game().m_bKeyLatch, 1);
  for (const int32_t step : {kStepMissMenu, kStepGameOver}) {
    NpcList.clear();
    Game().m_nTime = 5;
    Game().SetStep(step);
    Frames(1);
    EXPECT_EQ(Game().m_nStep, kStepReady) << step;
    EXPECT_EQ(NpcList.size(), 1u) << step;
    EXPECT_EQ(Game().m_nTime, 999) << step;
    Frames(1);
    EXPECT_EQ(Game().m_nStep, kStepPlay) << step;
  }
}

// The result starts the stage again as the direct start's fade-out does:
// the file is loaded again and the scene entered as following itself.
TEST_F(PlayStepsTest, TheResultStartsTheStageFileAgain) {
  MakeStage({"H.E.", "####"});
  const std::string path = SaveStage("again.stg4_809");
  StartGame();
  g_Stage.m_PlacedCharas.pop_back();  // the file still has it
  NpcList.clear();
  Game().SetStep(kStepResult);
  Frames(1);
  EXPECT_EQ(Game().m_nStep, -1);
  EXPECT_EQ(g_SceneManager.m_nKind, kSceneGame);
  EXPECT_EQ(g_SceneManager.m_nEntryMode, kSceneGame);
  EXPECT_EQ(g_SaveData.nLives, kUnlimitedLives);
  Frames(1);
  EXPECT_EQ(Game().m_nStep, kStepPlay);
  EXPECT_EQ(NpcList.size(), 1u);
  EXPECT_TRUE(TakePosted().empty());
}

TEST_F(PlayStepsTest, UseLife) {
  const struct {
    int32_t direct, lives, result, after;
  } cases[] = {
      {1, 0, 1, 0}, {0, kUnlimitedLives, 1, kUnlimitedLives}, {0, 0, 0, 0}, {0, -2, 0, -2},
      {0, 3, 1, 2},
  };
  MakeStage({"H."});
  StartGame();
  for (const auto& c : cases) {
    g_bDirectStart = c.direct;
    g_SaveData.nLives = c.lives;
    EXPECT_EQ(Game().UseLife(), c.result) << c.lives;
    EXPECT_EQ(g_SaveData.nLives, c.after) << c.lives;
  }
}

TEST_F(PlayStepsTest, AFreshEntryResetsTheRunAndTakesALife) {
  MakeStage({"H."});
  g_bDirectStart = 0;
  g_SaveData.nStartLives = 3;
  g_SaveData.nLives = 1;
  g_SaveData.nScoreTotal = 50;
  g_SaveData.bSetVar = 1;
  g_SaveData.nSetVar = 4;
  g_SaveData.nSetValue = 9;
  StartGame();
  EXPECT_EQ(g_SaveData.nLives, 2);
  EXPECT_EQ(g_SaveData.nScoreTotal, 0);
  EXPECT_EQ(g_SaveData.GetVariable(4), 9);
}

}  // namespace
