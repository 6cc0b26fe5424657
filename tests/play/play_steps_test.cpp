// The game scene's steps around play: entry, fades, captions, the pause
// menu, the result, the miss menu, the game over and the fade-out.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/cmd_kinds.h"
#include "content/ed_stage.h"
#include "core/winmsg.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/program_flags.h"
#include "media/input/input_script.h"
#include "play/scene_steps.h"
#include "play/stage_runner.h"
#include "play/step/step_parts.h"
#include "project/ranking.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/menu.h"
#include "scene/scene_manager.h"
#include "tests/engine/flow_helpers.h"
#include "tests/play/scene_fixture.h"

namespace {

class PlayStepsTest : public SceneFixture {
 protected:
  void TearDown() override {
    g_bFromEditor = 0;
    SceneFixture::TearDown();
  }

  // Frames of the scene under scripted keys (the input script's text),
  // each polled first as the scene manager polls.
  void Keys(const std::string& script) {
    InputScript steps;
    std::string error;
    ASSERT_TRUE(ParseInputScript(script, steps, &error)) << error;
    const int64_t polls = steps.TotalPolls();
    ScriptedInput input(std::move(steps));
    for (int64_t i = 0; i < polls; ++i) {
      g_SceneManager.PollInput(g_Input);
      Game().Frame();
    }
  }

  // The stage run by the headless runner for `frames`, the hero clearing
  // the stage at once when `clear`.
  StageRunResult Run(int32_t frames, bool clear) {
    if (clear) {
      cEdChara& hero = g_Stage.m_PlacedCharas.front();
      hero.m_Flows.push_back(MakeFlow(kTriggerAlways, {MakeCmd(kCmdStageClear, 0, 0, 0, {3})}));
    }
    KeepStage();
    StageRunOrder order;
    order.stageFile = "steps.stg4_809";
    order.stage = &g_Stage;
    order.seed = 3;
    order.frames = frames;
    return RunStage(order);
  }

  // How many frames began in each step, from the runner's lines (a line
  // gives the step after its frame; the first frame begins entering).
  static std::map<int32_t, int32_t> FramesPerStep(const std::vector<std::string>& lines) {
    std::map<int32_t, int32_t> count;
    int32_t step = 0;
    for (const std::string& line : lines) {
      ++count[step];
      step = std::stoi(line.substr(5));
    }
    return count;
  }
};

const std::vector<std::string> kStepsStage = {"..........", ".H........", "##########"};

TEST_F(PlayStepsTest, FadeInAndReadyCaptionsTakeTheirFrames) {
  const struct {
    const char* name;
    int32_t stageCaption, startCaption, fromEditor;
    int32_t readyFrames;  // the last one moves on to play
  } cases[] = {
      {"start caption", 0, 1, 0, 80},
      {"stage number, then start", 1, 1, 0, 159},
      {"no caption", 0, 0, 0, 1},
      {"started by the editor", 1, 1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeStage(kStepsStage);
    g_Stage.m_bStageCaption = c.stageCaption;
    g_Stage.m_bStartCaption = c.startCaption;
    g_bFromEditor = c.fromEditor;
    const StageRunResult run = Run(200, false);
    ASSERT_TRUE(run.ok) << run.error;
    std::map<int32_t, int32_t> steps = FramesPerStep(run.lines);
    EXPECT_EQ(steps[kStepFadeIn], 10);
    EXPECT_EQ(steps[kStepReady], c.readyFrames);
    EXPECT_EQ(steps[kStepPlay], 200 - 10 - c.readyFrames);
  }
}

// The result may end once its counter has reached 200: 4 a frame while the
// clear caption shows, at once without it.
TEST_F(PlayStepsTest, TheResultEndsAtItsCountOf200) {
  for (const int32_t caption : {1, 0}) {
    SCOPED_TRACE(caption);
    MakeStage(kStepsStage);
    g_Stage.m_bAutoEndResult = 1;  // the result ends by itself
    g_Stage.m_bClearCaption = caption;
    // Up to the fade-out's end (fade-in, caption, one frame of play), and
    // one frame more: a direct start enters its stage anew.
    const StageRunResult run = Run(10 + 80 + 1 + (caption ? 51 : 2) + 10 + 1, true);
    ASSERT_TRUE(run.ok) << run.error;
    std::map<int32_t, int32_t> steps = FramesPerStep(run.lines);
    EXPECT_EQ(steps[kStepResult], caption ? 51 : 2);
    EXPECT_EQ(steps[kStepFadeOut], 10);
    EXPECT_EQ(steps[-1], 1);
    EXPECT_EQ(run.lines.back().rfind("step=0 ", 0), 0u) << run.lines.back();
    EXPECT_FALSE(run.bClosed);
  }
  // Without the automatic end button 1 ends it, from the count of 200 on.
  MakeStage(kStepsStage);
  StartGame();
  Game().SetStep(kStepResult);
  Keys("48\n1 z\n1\n");
  EXPECT_EQ(Game().m_nStep, kStepResult);
  EXPECT_EQ(Game().m_nStepFrame, 200);
  Keys("1 z\n");
  EXPECT_EQ(Game().m_nStep, kStepFadeOut);
  EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneGame);
}

TEST_F(PlayStepsTest, PauseMenuEntriesByGameModeAndProject) {
  const struct {
    int32_t mode, storyRetry, storyMap, challengeRetry, cleared;
    std::vector<uint32_t> shown;  // quit, continue, retry, map
  } cases[] = {
      {0, 1, 1, 0, 1, {1, 1, 1, 1}}, {0, 1, 1, 0, 0, {1, 1, 0, 0}},
      {0, 0, 1, 0, 1, {1, 1, 0, 1}}, {0, 1, 0, 0, 1, {1, 1, 1, 0}},
      {1, 1, 1, 1, 1, {1, 1, 1, 0}}, {1, 1, 1, 1, 0, {1, 1, 0, 0}},
      {1, 1, 1, 0, 1, {1, 1, 0, 0}}, {2, 0, 0, 0, 0, {1, 1, 1, 0}},
      {3, 0, 0, 0, 0, {1, 1, 1, 0}}, {7, 0, 0, 0, 0, {1, 1, 1, 1}},
  };
  MakeStage(kStepsStage);
  StartGame();
  g_SystemData.vTexts[20] = "";  // an empty text stays an empty entry
  g_SaveData.nStageFlag = 2;
  g_SaveData.vChallenge.resize(3);
  for (const auto& c : cases) {
    g_SceneManager.m_nGameMode = c.mode;
    g_SystemData.bStoryRetry = c.storyRetry;
    g_SystemData.bStoryBackToMap = c.storyMap;
    g_SystemData.bChallengeRetry = c.challengeRetry;
    g_SaveData.SetFlag(2, c.cleared);
    g_SaveData.vChallenge[1].bCleared = c.cleared;
    Game().BuildPauseMenu();
    std::vector<uint32_t> shown;
    for (const cNamedValue& e : Game().m_PauseMenu) shown.push_back(e.nValue);
    EXPECT_EQ(shown, c.shown) << c.mode << " " << c.cleared;
    EXPECT_EQ(Game().m_PauseMenu[0].strText, g_SystemData.vTexts[19]);
    EXPECT_EQ(Game().m_PauseMenu[1].strText, "");
  }
}

// The pause key of play, the result and the game over opens the menu on
// "continue"; cancel, or continue, goes back to the same step and sub-state.
TEST_F(PlayStepsTest, PauseReturnsToTheStepAndSubStateItInterrupted) {
  const struct {
    int32_t step, state;
    const char* leave;
  } cases[] = {
      {kStepPlay, 0, "1 x\n"},       {kStepResult, 1, "1 x\n"},
      {kStepGameOver, 2, "1 x\n"},   {kStepResult, 1, "1 down\n1\n1 up\n1\n1 z\n"},
  };
  MakeStage(kStepsStage);
  g_Stage.m_bAutoEndResult = 0;
  StartGame();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.leave);
    Game().m_nStep = c.step;
    Game().m_nStepState = c.state;
    Game().m_bKeyLatch = 0;
    Keys("1 space\n");
    ASSERT_EQ(Game().m_nStep, kStepPause) << c.step;
    Keys("3\n");
    EXPECT_EQ(g_MenuCursor.Current().nRow, 1);
    Keys(c.leave);
    EXPECT_EQ(Game().m_nStep, c.step);
    EXPECT_EQ(Game().m_nStepState, c.state);
    EXPECT_EQ(Game().m_bKeyLatch, 1);
  }
}

TEST_F(PlayStepsTest, QuitGoesToTheTitleOrClosesADirectStart) {
  MakeStage(kStepsStage);
  StartGame();
  Keys("1 space\n1\n1 up\n1\n1 z\n");
  EXPECT_EQ(Game().m_nStep, kStepPause);
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});

  g_bDirectStart = 0;
  g_SceneManager.m_nTitleItem = kTitleFreePlay;
  Keys("1\n1 z\n");  // the cursor is still on quit
  EXPECT_EQ(Game().m_nStep, kStepFadeOut);
  EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneTitle);
  EXPECT_EQ(g_MenuCursor.Current().nRow, 3);
  EXPECT_TRUE(TakePosted().empty());
}

// The fade-out of a direct start (or of free play of one stage) loads the
// stage file again and enters the scene anew.
TEST_F(PlayStepsTest, TheDirectStartsFadeOutStartsTheStageFileAgain) {
  MakeStage({"H.E.", "####"});
  SaveStage("again.stg4_809");
  StartGame();
  g_Stage.m_PlacedCharas.pop_back();  // the file still has it
  NpcList.clear();
  g_SceneManager.m_nNextKind = kSceneGame;
  Game().SetStep(kStepFadeOut);
  Frames(10);
  EXPECT_EQ(Game().m_nStep, -1);
  EXPECT_EQ(g_SceneManager.m_nKind, kSceneGame);
  EXPECT_EQ(g_SceneManager.m_nEntryMode, kSceneGame);
  EXPECT_EQ(g_SaveData.nLives, kUnlimitedLives);
  Frames(1);
  EXPECT_EQ(Game().m_nStep, kStepFadeIn);
  EXPECT_EQ(NpcList.size(), 1u);
  EXPECT_TRUE(TakePosted().empty());
}

// The hero's death in story mode: the miss menu with unlimited or some
// lives, the game over with none; the death takes one life however long
// the menu waits.
TEST_F(PlayStepsTest, DeathLeadsToTheMissMenuOrTheGameOver) {
  const struct {
    int32_t lives, missMenu;
    int32_t step, livesAfter;
  } cases[] = {
      {kUnlimitedLives, 0, kStepReady, kUnlimitedLives},
      {kUnlimitedLives, 1, kStepMissMenu, kUnlimitedLives},
      {2, 1, kStepMissMenu, 1},
      {0, 1, kStepGameOver, 0},
  };
  g_bDirectStart = 0;
  g_SceneManager.m_nGameMode = kModeStory;
  g_SceneManager.m_nTitleItem = kTitleNewGame;
  MakeStage(kStepsStage);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lives);
    g_SystemData.bMissMenu = c.missMenu;
    StartGame();
    g_SaveData.nLives = c.lives;
    playstep::HeroDies(Game());
    for (int32_t i = 0; i < 200 && Game().m_nStep == kStepPlay; ++i) Frames(1);
    EXPECT_EQ(Game().m_nStep, c.step);
    Frames(100);
    EXPECT_EQ(Game().m_nStep, c.step == kStepReady ? kStepPlay : c.step);
    EXPECT_EQ(g_SaveData.nLives, c.livesAfter);
  }
}

TEST_F(PlayStepsTest, MissMenuRetriesOrGoesBackToTheMap) {
  g_bDirectStart = 0;
  MakeStage(kStepsStage);
  StartGame();
  NpcList.clear();
  Game().SetStep(kStepMissMenu);
  Keys("1\n");
  EXPECT_EQ(g_MenuCursor.Current().nRow, 0);
  EXPECT_EQ(g_ScrollMenuPos.miss.y, 272);
  EXPECT_EQ(g_MenuCursor.Current().y, 272);
  Keys("1 z\n");
  EXPECT_EQ(Game().m_nStep, kStepReady);
  EXPECT_EQ(Game().m_nTime, 999);  // the stage set up again

  Game().SetStep(kStepMissMenu);
  Keys("1 down\n");
  EXPECT_EQ(g_MenuCursor.Current().y, 288);
  Keys("1\n1 z\n");
  EXPECT_EQ(Game().m_nStep, kStepFadeOut);
  EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneWorldMap);
  EXPECT_EQ(g_SaveData.bReturnToMap, 1);
}

TEST_F(PlayStepsTest, GameOverGoesToTheTitleOnButton1) {
  MakeStage(kStepsStage);
  StartGame();
  Game().SetStep(kStepGameOver);
  Keys("5\n");
  EXPECT_EQ(Game().m_nStep, kStepGameOver);
  Keys("1 z\n");
  EXPECT_EQ(Game().m_nStep, kStepFadeOut);
  EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneTitle);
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
  EXPECT_EQ(Game().m_vRankPlace.size(), 5u);
}

// A run's first stage loads the stage's ranking of the run's game mode
// (rankings on only), so that the result places and the entry are made
// against it and not against the ranking a menu scene loaded last.
TEST_F(PlayStepsTest, AFreshEntryLoadsTheStagesRankingWhenRankingsAreOn) {
  dir_.MakeDir("user_data");
  dir_.MakeDir("user_data/free");
  g_SaveData.strStagePath = "data\\stg4\\fixture.";
  cRanking kept;
  kept.vList[0].Insert("ABC", 100);
  ASSERT_EQ(SaveRankingFile(kept, kModeFreePlay, g_SaveData.strStagePath, 0, 0, 0), 1);
  const struct {
    const char* name;
    int32_t rankingOn;
    const char* stagePath;
    const char* first;  // the first name of the score list after entry
  } cases[] = {
      {"rankings on", 1, "data\\stg4\\fixture.", "ABC"},
      {"rankings off", 0, "data\\stg4\\fixture.", "CHA"},
      {"a stage without a file", 1, "data\\stg4\\other.", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeStage({"H."});
    g_SceneManager.m_bRankingOn = c.rankingOn;
    g_SaveData.strStagePath = c.stagePath;
    // What the challenge list left: its first stage's ranking.
    g_Ranking.SetDefaults();
    g_Ranking.vList[0].Insert("CHA", 500);
    g_Ranking.vList[3].Insert("CHA", 5);
    StartGame();
    EXPECT_EQ(g_Ranking.vList[0].vEntry[0].strName, c.first);
    EXPECT_EQ(g_Ranking.vList[0].vEntry[1].bUse, 0);
    EXPECT_EQ(g_Ranking.vList[3].vEntry[0].bUse, c.rankingOn ? 0 : 1);
  }
  g_Ranking.SetDefaults();
}

}  // namespace
