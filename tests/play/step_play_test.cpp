#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "content/ed_stage.h"
#include "content/replay_input.h"
#include "core/frame_timing.h"
#include "core/winmsg.h"
#include "media/input/input.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/scene_manager.h"
#include "tests/engine/flow_helpers.h"
#include "tests/play/play_world.h"

namespace {

// A floor under a stage 30 tiles wide and 12 high.
std::vector<std::string> Floor() {
  std::vector<std::string> rows(11, std::string(30, '.'));
  rows.push_back(std::string(30, '#'));
  return rows;
}

class StepPlay : public PlayWorld {};

TEST_F(StepPlay, KeyLatchHoldsEveryButtonUntilAllAreReleased) {
  Build(Floor(), 1);
  AddHero(PlayCharaDef(0), 3, 10);
  g_SystemData.bReplaySave = 1;
  Game().m_bKeyLatch = 1;
  struct Frame {
    uint16_t buttons;
    int16_t seen;
    int32_t latch;
  };
  // Button 1 closed a wait; buttons 2 and 3 pressed afterwards stay off
  // too until every button is up.
  const Frame frames[] = {{1, 0, 1}, {6, 0, 1}, {4, 0, 1}, {0, 0, 0}, {6, 6, 0}};
  for (const Frame& f : frames) {
    Play(1, 2, f.buttons);
    EXPECT_EQ(g_Input[0].m_wButton, f.seen) << f.buttons;
    EXPECT_EQ(g_Input[0].GetHistory(1, 0), f.seen) << f.buttons;
    EXPECT_EQ(Game().m_bKeyLatch, f.latch) << f.buttons;
  }
  // The replay keeps what the hero saw.
  EXPECT_EQ(g_ReplayStream.vButtonValues, (std::vector<int16_t>{0, 6}));
  EXPECT_EQ(g_ReplayStream.vButtonRuns, (std::vector<int32_t>{4, 1}));
  EXPECT_EQ(g_ReplayStream.vDirValues, (std::vector<int16_t>{2}));
}

TEST_F(StepPlay, HeroInputSwitchesHideTheirWords) {
  Build(Floor(), 1);
  cHero& hero = AddHero(PlayCharaDef(0), 3, 10);
  hero.m_bDirInputOff = 1;
  Play(1, 1, 3);
  EXPECT_EQ(g_Input[0].m_wDir, 0);
  EXPECT_EQ(g_Input[0].m_wButton, 3);
  hero.m_bDirInputOff = 0;
  hero.m_bButtonInputOff = 1;
  Play(1, 1, 3);
  EXPECT_EQ(g_Input[0].m_wDir, 1);
  EXPECT_EQ(g_Input[0].m_wButton, 0);
}

TEST_F(StepPlay, PlayTimeStopsAtItsCapAndTheFrameCountWithIt) {
  struct Case {
    int32_t frame;
    int32_t wantFrame;
    int32_t wantTime;
  };
  const Case cases[] = {{0, 1, 1},
                        {59, 60, 100},
                        {359998, 359999, 599998},
                        {359999, 360000, 599999},
                        {360000, 360000, 599999}};
  for (const Case& c : cases) {
    Game().m_nPlayFrame = c.frame;
    Game().m_nPlayTime = c.frame * 100 / 60 >= 599999 ? 599999 : c.frame * 100 / 60;
    Game().CountPlayTime();
    EXPECT_EQ(Game().m_nPlayFrame, c.wantFrame) << c.frame;
    EXPECT_EQ(Game().m_nPlayTime, c.wantTime) << c.frame;
  }
}

TEST_F(StepPlay, NoSubStepAtFrameScaleZeroButTheFrameStillCounts) {
  Build(Floor(), 1);
  cHero& hero = AddHero(PlayCharaDef(0), 3, 5);
  const double y = hero.m_dY;
  g_Stage.m_nFrameScale = 0;
  Play(3, 2, 1);
  EXPECT_EQ(Game().m_nFrame, 3);
  EXPECT_EQ(Game().m_nPlayFrame, 3);
  EXPECT_EQ(Game().m_nHitStepTotal, 0);
  EXPECT_EQ(g_Input[0].GetHistory(0, 0), 2);
  EXPECT_EQ(hero.m_dY, y);  // no gravity without a sub-step
  EXPECT_EQ(Game().m_nStep, 2);
}

TEST_F(StepPlay, SubStepsRunFrameScaleTimesPerFrame) {
  Build(Floor(), 3);
  AddHero(PlayCharaDef(0), 3, 10);
  Play(2);
  EXPECT_EQ(Game().m_nHitStepTotal, 6);
  EXPECT_EQ(Game().m_nHitStep, 3);
}

TEST_F(StepPlay, TimeRunningOutKillsALivingHeroOnceAndSparesADeadOne) {
  for (const int32_t dead : {0, 1}) {
    Restart();
    Build(Floor(), 1);
    cHero& hero = AddHero(PlayCharaDef(0), 3, 10);
    hero.m_bDead = dead;
    Game().m_nHitStepTotal = 0;
    Game().m_bNoTimeLimit = 0;
    Game().m_nTime = 1;
    FrameSkipCount(0, 60);
    Play(59);
    EXPECT_EQ(Game().m_nTime, 1);
    Play(1);
    EXPECT_EQ(Game().m_nTime, 0);
    EXPECT_EQ(hero.m_bDead, 1);
    EXPECT_EQ(Count(8), dead ? 0 : 1) << dead;
    // The living hero's death ends its frame before any sub-step; for a
    // dead one play goes on.
    EXPECT_EQ(Game().m_nHitStepTotal, dead ? 60 : 59) << dead;
    // The time stays at 0 and nobody dies twice.
    Play(60);
    EXPECT_EQ(Game().m_nTime, 0);
    EXPECT_EQ(Count(8), dead ? 0 : 1) << dead;
  }
}

TEST_F(StepPlay, EraseAreasTakeCharactersAndItemsOnlyInTheFirstSubStep) {
  // The view scrolls by itself 160 pixels a sub-step, four sub-steps a
  // frame: the character and the item at its left edge leave the screen
  // in the second sub-step, and go in the first sub-step of the next frame.
  g_Stage.m_nXAutoScroll = 1;
  g_Stage.m_nXAutoSpeed = 6400;
  std::vector<std::string> rows(11, std::string(80, '.'));
  rows.push_back(std::string(80, '#'));
  Build(rows, 4);
  for (int32_t area : {0, 2}) {
    g_Stage.m_Areas[area].m_bLeft = 1;
    g_Stage.m_Areas[area].m_nLeft = 0;
  }
  Game().m_bEraseChara = Game().m_bEraseItem = 1;
  AddHero(PlayCharaDef(0, 0, 1), 6, 5);
  AddNpc(PlayCharaDef(1), 1, 10);
  ItemList.emplace_back();
  cEdItem item;
  item.m_sGraphic = 1;
  ItemList.back().SetDefinition(Game().m_nItemSerial++, item, 0);
  ItemList.back().PlaceAtTile(1, 9);
  ItemList.back().m_nLife = INT32_MAX;
  Play(1);
  EXPECT_EQ(Game().m_ScrollX.m_dPos, 320 + 640);
  EXPECT_EQ(NpcList.size(), 1u);
  EXPECT_EQ(ItemList.size(), 1u);
  Play(1);
  EXPECT_TRUE(NpcList.empty());
  EXPECT_TRUE(ItemList.empty());
  EXPECT_TRUE(Game().m_CharaFaction[1].empty());
}

TEST_F(StepPlay, KilledBlockCharacterWhoseKillEndsTheStageEndsTheFrame) {
  struct Case {
    int32_t keep;        // the project keeps dying characters
    int32_t endRequest;  // the stage's end has been asked for
    int32_t wantStep;
    size_t wantNpcs;
    bool wantHeroMoved;
  };
  const Case cases[] = {
      {0, 1, 4, 0, false}, {1, 1, 4, 0, false}, {0, 0, 2, 0, true}, {1, 0, 2, 1, true}};
  for (const Case& c : cases) {
    Restart();
    Build(Floor(), 1);
    Game().m_Rules.bKeepDyingCharas = c.keep;
    cHero& hero = AddHero(PlayCharaDef(0), 3, 2);
    cEdChara def = PlayCharaDef(1, 1);
    def.m_Flows.push_back(MakeFlow(0, {MakeCmd(kCmdWait, 100)}));
    cNpc& npc = AddNpc(def, 8, 10);
    npc.m_nHp = 0;
    Game().m_nEndRequest = c.endRequest;
    const double y = hero.m_dY;
    Play(1);
    EXPECT_EQ(Game().m_nStep, c.wantStep) << c.keep << c.endRequest;
    EXPECT_EQ(NpcList.size(), c.wantNpcs) << c.keep << c.endRequest;
    EXPECT_EQ(hero.m_dY != y, c.wantHeroMoved) << c.keep << c.endRequest;
    EXPECT_EQ(Count(14), c.endRequest) << c.keep << c.endRequest;
    EXPECT_EQ(Count(9), c.keep && !c.endRequest ? 1 : 0) << c.keep << c.endRequest;
  }
}

TEST_F(StepPlay, SqueezedHeroGoesBackAndDiesWithItsLogLines) {
  // A hero three times its size in a gap one tile wide.
  std::vector<std::string> rows(6, std::string(10, '.'));
  for (int32_t r = 0; r < 5; ++r) rows.push_back("...#.#....");
  rows.push_back(std::string(10, '#'));
  for (const int32_t embedded : {0, 2}) {
    Restart();
    Build(rows, 1);
    cEdChara def = PlayCharaDef(0);
    def.m_cScale = 3;
    cHero& hero = AddHero(def, 4, 10);
    hero.m_bEmbedded = embedded;
    const double x = hero.m_dX;
    Play(3);
    if (embedded) {
      EXPECT_EQ(hero.m_bDead, 0);
      EXPECT_EQ(Count(8), 0);
      continue;
    }
    EXPECT_EQ(hero.m_bDead, 1);
    EXPECT_EQ(hero.m_dX, x);
    EXPECT_EQ(Count(8), 1);
    EXPECT_EQ(DebugLines(), (std::vector<std::string>{"Player[P1].LRUD = 1,1,0,0", "Dead SP"}));
  }
}

TEST_F(StepPlay, ReplayPlaysItsWordsAndItsEndStartsTheStageAgain) {
  Build(Floor(), 1);
  AddHero(PlayCharaDef(0), 3, 10);
  g_SceneManager.m_nTitleItem = 4;
  g_SaveData.vCommonVars.assign(1000, 0);
  g_SaveData.vCommonVars[5] = 7;
  g_SaveData.BackupVariables();
  g_SaveData.vCommonVars[5] = 9;
  for (const int16_t button : {1, 2}) {
    const int16_t words[2] = {static_cast<int16_t>(button * 4), button};
    g_ReplayStream.RecordFrame(words);
  }
  g_ReplayStream.ResetCursors();
  Game().m_bKeyLatch = 1;  // playback replays the words as recorded
  for (const int16_t button : {1, 2}) {
    Play(1, 1, 8);
    EXPECT_EQ(g_Input[0].m_wDir, button * 4);
    EXPECT_EQ(g_Input[0].m_wButton, button);
    EXPECT_EQ(g_Input[0].m_nDirNum, button == 1 ? 2 : 8);
    EXPECT_EQ(Game().m_nStep, 2);
  }
  const int32_t subSteps = Game().m_nHitStepTotal;
  Play(1);
  EXPECT_EQ(Game().m_nStep, 1);
  EXPECT_EQ(Game().m_nHitStepTotal, subSteps);
  EXPECT_EQ(g_SaveData.vCommonVars[5], 7);
}

TEST_F(StepPlay, ClosingAndPauseComeBeforeTheFrame) {
  Build(Floor(), 1);
  AddHero(PlayCharaDef(0), 3, 10);
  Game().m_bClosing = 1;
  Play(1);
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
  EXPECT_EQ(Game().m_nFrame, 0);
}

}  // namespace
