#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "content/ed_stage.h"
#include "content/replay_input.h"
#include "core/frame_timing.h"
#include "media/input/input.h"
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

}  // namespace
