#include <gtest/gtest.h>

#include <algorithm>

#include "content/cmd_kinds.h"
#include "content/replay_input.h"
#include "core/frame_timing.h"
#include "core/winmsg.h"
#include "engine/objects/chara_lists.h"
#include "media/input/input.h"
#include "project/replay_file.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/scene_manager.h"
#include "tests/engine/flow_helpers.h"
#include "tests/play/play_world.h"

namespace {

class StepPlay : public PlayWorld {};

bool Logged(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(StepPlay, KeyLatchHoldsEveryButtonUntilAllAreReleased) {
  MakeStage(FloorStage(20, 11, 3, 10));
  g_SystemData.bReplaySave = 1;
  StartGame();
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
  MakeStage(FloorStage(20, 11, 3, 10));
  StartGame();
  cHero& hero = *TheHero();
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
  MakeStage(FloorStage(20, 11, 3, 10));
  StartGame();
  struct Case {
    int32_t frame;
    int32_t time;
    int32_t wantFrame;
    int32_t wantTime;
  };
  const Case cases[] = {{0, 0, 1, 1},
                        {59, 98, 60, 100},
                        {359998, 599996, 359999, 599998},
                        {359999, 599998, 360000, 599999},
                        {360000, 599999, 360000, 599999}};
  for (const Case& c : cases) {
    Game().m_nPlayFrame = c.frame;
    Game().m_nPlayTime = c.time;
    Play(1);
    EXPECT_EQ(Game().m_nPlayFrame, c.wantFrame) << c.frame;
    EXPECT_EQ(Game().m_nPlayTime, c.wantTime) << c.frame;
  }
}

TEST_F(StepPlay, NoSubStepAtFrameScaleZeroButTheFrameStillCounts) {
  MakeStage(FloorStage(20, 11, 3, 5));
  StartGame();
  const double y = TheHero()->m_dY;
  const int32_t frame = Game().m_nFrame;
  g_Stage.m_nFrameScale = 0;
  Play(3, 2, 1);
  EXPECT_EQ(Game().m_nFrame, frame + 3);
  EXPECT_EQ(Game().m_nPlayFrame, 3);
  EXPECT_EQ(Game().m_nHitStepTotal, 0);
  EXPECT_EQ(g_Input[0].GetHistory(0, 0), 2);
  EXPECT_EQ(TheHero()->m_dY, y);  // no gravity without a sub-step
  EXPECT_EQ(Game().m_nStep, kStepPlay);
}

TEST_F(StepPlay, SubStepsRunFrameScaleTimesPerFrame) {
  MakeStage(FloorStage(20, 11, 3, 10), 3);
  StartGame();
  Play(2);
  EXPECT_EQ(Game().m_nHitStepTotal, 6);
  EXPECT_EQ(Game().m_nHitStep, 3);
}

TEST_F(StepPlay, TimeRunningOutKillsALivingHeroOnceAndPassesADeadOne) {
  for (const int32_t dead : {0, 1}) {
    MakeStage(FloorStage(20, 11, 3, 10));
    StartGame();
    sounds.clear();
    Game().m_bNoTimeLimit = 0;
    Game().m_nTime = 1;
    FrameSkipCount(0, 60);
    for (int32_t i = 0; i < 59; ++i) FrameSkipCount(1, 60);
    TheHero()->m_bDead = dead;
    TakeDebugLines();
    Play(1);
    EXPECT_EQ(Count(8), dead ? 0 : 1) << dead;
    if (dead) {
      // Play goes on to the picture, whose death presentation (a second
      // without a death effect) then starts the stage again.
      EXPECT_EQ(Game().m_nStep, kStepPlay);
      int32_t frames = 1;
      while (Game().m_nStep == kStepPlay && frames < 100) {
        Play(1);
        ++frames;
      }
      EXPECT_EQ(frames, 61);
      EXPECT_TRUE(Logged(TakeDebugLines(), "In SetStage bLoadStage = 1"));
      EXPECT_EQ(Game().m_nStep, kStepReady);
    } else {
      // The death ends the frame: no sub-step, no picture.
      EXPECT_EQ(TheHero()->m_bDead, 1);
      EXPECT_EQ(Game().m_nTime, 0);
      EXPECT_EQ(Game().m_nHitStepTotal, 0);
      EXPECT_EQ(Game().m_nStep, kStepPlay);
      EXPECT_TRUE(TakeDebugLines().empty());
    }
  }
}

TEST_F(StepPlay, EraseAreasTakeCharactersAndItemsOnlyInTheFirstSubStep) {
  // The view scrolls by itself 160 pixels a sub-step, four sub-steps a
  // frame: the character and the item at its left edge leave the screen
  // in the second sub-step and go in the first sub-step of the next frame.
  std::vector<std::string> picture = FloorStage(80, 11);
  picture[10][1] = 'E';
  picture[9][1] = 'I';
  MakeStage(picture, 4);
  AddChara(kCharaByPlayer, 6, 5).m_nFlying = 1;
  g_Stage.m_nXAutoScroll = 1;
  g_Stage.m_nXAutoSpeed = 6400;
  for (const int32_t area : {0, 2}) {
    g_Stage.m_Areas[area] = cEdStageParam();
    g_Stage.m_Areas[area].m_bLeft = 1;
  }
  KeepStage();
  StartGame();
  ASSERT_EQ(NpcList.size(), 1u);
  ASSERT_EQ(ItemList.size(), 1u);
  const double start = Game().m_ScrollX.m_dPos;
  Play(1);
  EXPECT_EQ(Game().m_ScrollX.m_dPos, start + 640);
  EXPECT_EQ(NpcList.size(), 1u);
  EXPECT_EQ(ItemList.size(), 1u);
  Play(1);
  EXPECT_TRUE(NpcList.empty());
  EXPECT_TRUE(ItemList.empty());
  size_t listed = 0;
  for (const auto& side : Game().m_CharaFaction) listed += side.size();
  EXPECT_EQ(listed, 1u);  // the hero alone
}

TEST_F(StepPlay, KilledBlockCharacterWhoseKillEndsTheStageEndsTheFrame) {
  struct Case {
    int32_t keep;        // the project keeps dying characters
    int32_t endRequest;  // the stage's end has been asked for
    int32_t wantStep;
    size_t wantNpcs;  // a character kept for its death leaves with the picture
    bool wantHeroMoved;
  };
  const Case cases[] = {{0, 1, kStepResult, 0, false},
                        {1, 1, kStepResult, 0, false},
                        {0, 0, kStepPlay, 0, true},
                        {1, 0, kStepPlay, 0, true}};
  for (const Case& c : cases) {
    MakeStage(FloorStage(20, 11, 3, 2));
    cEdChara& def = AddChara(kCharaByComputer, 8, 10);
    def.m_bBlockChara = 1;
    def.m_Flows.push_back(MakeFlow(0, {MakeCmd(kCmdWait, 100)}));
    g_SystemData.bOption272 = c.keep;
    StartGame();
    sounds.clear();
    NpcList.front().m_nHp = 0;
    Game().m_nEndRequest = c.endRequest;
    const double y = TheHero()->m_dY;
    Play(1);
    const auto what = testing::Message() << c.keep << c.endRequest;
    EXPECT_EQ(Game().m_nStep, c.wantStep) << what;
    EXPECT_EQ(NpcList.size(), c.wantNpcs) << what;
    EXPECT_EQ(TheHero()->m_dY != y, c.wantHeroMoved) << what;
    EXPECT_EQ(Count(14), c.endRequest) << what;
    EXPECT_EQ(Count(9), c.keep && !c.endRequest ? 1 : 0) << what;
  }
}

TEST_F(StepPlay, SqueezedHeroGoesBackAndDiesWithItsLogLines) {
  // A hero three times its size over a gap one tile wide, both walls in
  // its box.
  std::vector<std::string> picture = FloorStage(10, 11);
  for (int32_t r = 6; r < 11; ++r) picture[r] = "..#.#.....";
  for (const int32_t embedded : {0, 2}) {
    MakeStage(picture);
    AddChara(kCharaByPlayer, 4, 10).m_cScale = 3;
    StartGame();
    sounds.clear();
    cHero& hero = *TheHero();
    hero.m_bEmbedded = embedded;
    TakeDebugLines();
    bool died = false;
    for (int32_t f = 0; f < 3 && !died; ++f) {
      const double x = hero.m_dX;
      Play(1);
      died = hero.m_bDead != 0;
      if (died) {
        EXPECT_EQ(hero.m_dX, x);
      }
    }
    EXPECT_EQ(died, embedded == 0);
    EXPECT_EQ(Count(8), embedded ? 0 : 1);
    const std::vector<std::string> want = {"Player[P1].LRUD = 1,1,0,0", "Dead SP"};
    EXPECT_EQ(TakeDebugLines(), embedded ? std::vector<std::string>{} : want);
  }
}

// The map and the screen edges end the hero's life, each with its own
// line: pushed out at the bottom of a screen that scrolls up by itself,
// landing on a deadly block.
TEST_F(StepPlay, MapAndScreenEdgeDeathsLeaveTheirLines) {
  struct Case {
    int32_t rows;
    int32_t scrollSpeed;
    int32_t deadlyFloor;
    const char* want;
  };
  const Case cases[] = {{40, -6400, 0, "Dead 3"}, {11, 0, 1, "Dead 4"}};
  for (const Case& c : cases) {
    MakeStage(FloorStage(20, c.rows, 3, c.rows - 1));
    g_Stage.m_nYAutoScroll = c.scrollSpeed != 0;
    g_Stage.m_nYAutoSpeed = c.scrollSpeed;
    for (cEdBlock& block : g_Stage.m_PlacedBlocks)
      if (c.deadlyFloor && block.m_wTileX == 3) block.m_nCollision = kBlockDeadly;
    KeepStage();
    StartGame();
    sounds.clear();
    TakeDebugLines();
    for (int32_t f = 0; f < 5 && !TheHero()->m_bDead; ++f) Play(1);
    EXPECT_EQ(TheHero()->m_bDead, 1) << c.want;
    EXPECT_EQ(TakeDebugLines(), std::vector<std::string>{c.want});
    EXPECT_EQ(Count(8), 1) << c.want;
    EXPECT_EQ(Game().m_nStep, kStepPlay) << c.want;  // the frame ended undrawn
  }
}

TEST_F(StepPlay, ReplayPlaysItsWordsAndItsEndStartsTheStageAgain) {
  MakeStage(FloorStage(20, 11, 3, 10));
  // The replay of two frames, saved where the stage is read from again.
  for (const int16_t button : {1, 2}) {
    const int16_t words[2] = {static_cast<int16_t>(button * 4), button};
    g_ReplayStream.RecordFrame(words);
  }
  g_ReplayStream.nSeed = 77;
  dir_.MakeDir("user_data");
  ASSERT_EQ(SaveReplayFile(g_ReplayStream, "user_data\\a.rpl4_809", g_Stage, g_Stage2, g_SaveData),
            1);
  g_Stage.m_strPath = "user_data\\a.rpl4_809";
  KeepStage();
  g_SceneManager.m_nTitleItem = kTitleReplay;
  g_ReplayStream.ResetCursors();
  StartGame();
  g_SaveData.vCommonVars[5] = 9;
  Game().m_bKeyLatch = 1;  // playback gives the words as recorded
  for (const int16_t button : {1, 2}) {
    Play(1, 1, 8);
    EXPECT_EQ(g_Input[0].m_wDir, button * 4);
    EXPECT_EQ(g_Input[0].m_wButton, button);
    EXPECT_EQ(g_Input[0].m_nDirNum, button == 1 ? 2 : 8);
    EXPECT_EQ(Game().m_nStep, kStepPlay);
  }
  TakeDebugLines();
  Play(1, 1, 8);
  EXPECT_EQ(Game().m_nStep, kStepReady);
  EXPECT_EQ(g_SaveData.vCommonVars[5], 0);
  EXPECT_EQ(Game().m_nRandSeed, 77u);
  EXPECT_EQ(TakeDebugLines().front(), "In SetStage bLoadStage = 1");
  EXPECT_TRUE(TakePosted().empty());
  // The ready step with the replay caption (and the start caption when
  // the stage shows it), then the replay from its start again.
  for (int32_t i = 0; i < 200 && Game().m_nStep == kStepReady; ++i) Play(1);
  EXPECT_EQ(Game().m_nStep, kStepPlay);
  Play(1);
  EXPECT_EQ(g_Input[0].m_wButton, 1);
}

TEST_F(StepPlay, ClosingComesBeforeTheFrame) {
  MakeStage(FloorStage(20, 11, 3, 10));
  StartGame();
  const int32_t frame = Game().m_nFrame;
  Game().m_bClosing = 1;
  TakePosted();
  Play(1);
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
  EXPECT_EQ(Game().m_nFrame, frame);
}

}  // namespace
