#include "play/wait_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "core/random.h"
#include "core/thread.h"
#include "core/winmsg.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/program_flags.h"
#include "media/input/input.h"
#include "media/input/input_script.h"
#include "play/scene_game.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/scene_manager.h"
#include "tests/play/play_world.h"
#include "tests/support/fake_clock.h"

namespace {

int32_t g_waitLoopNLoopFrames = 0;
cSceneGame* g_lpClosingGame = nullptr;

// Counts the loops' frames; a loop that runs far too long is ended, so a
// failing test does not hang.
void WaitLoopCountLoopFrame() {
  if (++g_waitLoopNLoopFrames < 1000) return;
  ADD_FAILURE() << "the nested loop did not end";
  for (cThread* thread : {&thPause, &thRanking})
    if (thread->IsRunning()) PostThreadMessageA(thread->m_dwThreadId, WM_QUIT, 0, 0);
}

// A window whose procedure marks the game closing, as the main window does
// when it is closed during a wait, without ending the loop's thread.
LRESULT ClosingProc(HWND, uint32_t message, WPARAM, LPARAM) {
  if (message == WM_USER && g_lpClosingGame != nullptr) g_lpClosingGame->m_bClosing = 1;
  return 0;
}

InputScript WaitLoopScript(const std::string& text) {
  InputScript script;
  std::string error;
  EXPECT_TRUE(ParseInputScript(text, script, &error)) << error;
  return script;
}

class WaitLoop : public PlayWorld {
 protected:
  void SetUp() override {
    PlayWorld::SetUp();
    g_bAppActive = 1;
    g_waitLoopNLoopFrames = 0;
    SetNestedFrameHook(&WaitLoopCountLoopFrame);
    MakeStage(FloorStage(20, 11, 3, 10));
    StartGame();
  }
  void TearDown() override {
    SetNestedFrameHook(nullptr);
    g_bAppActive = 0;
    g_lpClosingGame = nullptr;
    PlayWorld::TearDown();
  }

  // Runs the wait loop with these keys; the polls it took.
  int64_t Wait(const std::string& keys) {
    ScriptedInput input(WaitLoopScript(keys));
    Game().StopGame(0);
    return input.Polls();
  }
};

TEST(WaitParam, SetGivesTheMessageKeyWaitItsDelay) {
  struct Case {
    int32_t kind, waitKey, time, noDelay, delay;
  };
  const Case cases[] = {{kWaitMessage, 1, 0, 0, 10},
                        {kWaitMessage, 1, 0, 1, 0},
                        {kWaitMessage, 0, 40, 0, 0},
                        {kWaitPicture, 1, 0, 0, 0},
                        {kWaitGame, 0, 30, 0, 0}};
  for (const Case& c : cases) {
    cWaitParam p;
    p.m_nSpare = 7;
    p.Set(c.kind, c.waitKey, c.time, c.noDelay);
    EXPECT_EQ(p.m_nKind, c.kind);
    EXPECT_EQ(p.m_bWaitKey, c.waitKey);
    EXPECT_EQ(p.m_nTime, c.time);
    EXPECT_EQ(p.m_nSpare, 0);
    EXPECT_EQ(p.m_nDelay, c.delay) << c.kind << " " << c.waitKey << " " << c.noDelay;
  }
}

TEST_F(WaitLoop, AKeyWaitTakesOnlyAFreshPressAfterItsDelay) {
  struct Case {
    const char* keys;
    int32_t kind;
    int64_t polls;  // the poll that ends the wait
    int32_t sound;  // the sound it ends with
  };
  const Case cases[] = {
      // A press within the message's first 10 frames is not taken.
      {"4\n1 z\n6\n1 z\n", kWaitMessage, 12, 12},
      // A button held when the wait opened does not close it.
      {"20 z\n1\n1 z\n", kWaitMessage, 22, 12},
      // Other key waits have no delay, and end with the decide sound.
      {"4\n1 z\n", kWaitPicture, 5, 1},
      {"5 z\n1\n1 z\n", kWaitPicture, 7, 1},
      // Button 1 pressed while another is held is no fresh press.
      {"3 x\n1 x z\n1\n1 z\n", kWaitGame, 6, 1},
  };
  for (const Case& c : cases) {
    sounds.clear();
    g_waitLoopNLoopFrames = 0;
    Game().m_bKeyLatch = 0;
    Game().m_WaitParam.Set(c.kind, 1, 0, 0);
    EXPECT_EQ(Wait(c.keys), c.polls) << c.keys;
    EXPECT_EQ(g_waitLoopNLoopFrames, c.polls - 1) << c.keys;
    EXPECT_EQ(sounds, std::vector<int32_t>{c.sound}) << c.keys;
    EXPECT_EQ(Game().m_bKeyLatch, 1) << c.keys;
  }
}

TEST_F(WaitLoop, ATimedWaitShowsItsFramesAndReadsLiveKeysInPlayback) {
  g_SceneManager.m_nTitleItem = kTitleReplay;
  ASSERT_TRUE(Game().IsReplayPlayback());
  Game().m_WaitParam.Set(kWaitGame, 0, 30, 0);
  EXPECT_EQ(Wait("40 z\n"), 31);
  EXPECT_EQ(g_waitLoopNLoopFrames, 30);
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(Game().m_bKeyLatch, 0);
  // The key wait reads the script, not the replay.
  Game().m_WaitParam.Set(kWaitMessage, 1, 0, 1);
  EXPECT_EQ(Wait("2\n1 z\n"), 3);
  // A stage start clears the request.
  Game().m_WaitParam.Set(kWaitMessage, 1, 0, 0);
  Game().ClearDisplayParts();
  EXPECT_EQ(Game().m_WaitParam.m_nKind, kWaitGame);
  EXPECT_EQ(Game().m_WaitParam.m_nDelay, 0);
  EXPECT_EQ(Game().m_WaitParam.m_bWaitKey, 0);
}

TEST_F(WaitLoop, TheButtonThatClosesAWaitNeverReachesTheHero) {
  Game().m_WaitParam.Set(kWaitPicture, 1, 0, 0);
  Wait("2\n1 z\n");
  ASSERT_EQ(Game().m_bKeyLatch, 1);
  Play(3, 0, 1);
  EXPECT_EQ(g_Input[0].m_wButton, 0);
  Play(1, 0, 0);
  Play(1, 0, 1);
  EXPECT_EQ(g_Input[0].m_wButton, 1);
}

TEST_F(WaitLoop, ClosingEndsAWaitWithinTwoSecondsWithoutDrawing) {
  testing_support::FakeClock clock(5000);
  g_lpClosingGame = &Game();
  TakePosted();
  const HWND window = CreateWindowHandle(&ClosingProc);
  PostMessageA(window, WM_USER, 0, 0);
  Game().m_WaitParam.Set(kWaitMessage, 1, 0, 0);
  {
    ScriptedInput input(WaitLoopScript(""));
    EXPECT_EQ(Game().StopGame(1), 0);
  }
  DestroyWindowHandle(window);
  EXPECT_EQ(Game().m_bClosing, 1);
  EXPECT_EQ(g_waitLoopNLoopFrames, 0);
  EXPECT_GE(clock.NowMs() - 5000, kLoopCloseGraceMs);
  EXPECT_LE(clock.NowMs() - 5000, kLoopCloseGraceMs + 2);
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
  EXPECT_FALSE(thPause.IsRunning());
  // Already closing: the loop does not start.
  EXPECT_EQ(Game().StopGame(0), 0);
  EXPECT_EQ(g_waitLoopNLoopFrames, 0);
}

TEST_F(WaitLoop, TheLoopDrawsWithAFreshGeneratorAndLeavesTheGamesAlone) {
  SeedRandom(777);
  const uint32_t state = CurrentContext().nRandState;
  std::vector<int32_t> drawn;
  EngineHooks().requestSound = [&drawn](int32_t) { drawn.push_back(NextRandom()); };
  Game().m_WaitParam.Set(kWaitPicture, 1, 0, 0);
  Wait("1\n1 z\n");
  EXPECT_EQ(drawn, std::vector<int32_t>{41});
  EXPECT_EQ(CurrentContext().nRandState, state);
}

class RankingLoop : public WaitLoop {
 protected:
  // Ranking kinds of the game mode: `kinds` enabled from kind 0 on.
  void EnableKinds(int32_t kinds) {
    cMenuFlags& flags = g_SystemData.vRankings.at(2);
    flags.bUse = 1;
    for (int32_t k = 0; k < 5; ++k) flags.vItems[static_cast<size_t>(k)] = k < kinds ? 1 : 0;
  }
  int64_t Show(const std::string& keys) {
    ScriptedInput input(WaitLoopScript(keys));
    Game().RunNestedLoop(thRanking, &cSceneGame::RankingThreadProc, 1, 1);
    return input.Polls();
  }
};

TEST_F(RankingLoop, ButtonFourTurnsTheKindOnlyWhenTheModeKeepsMore) {
  g_SceneManager.m_nGameMode = kModeFreePlay;
  for (int32_t kinds : {1, 2}) {
    EnableKinds(kinds);
    sounds.clear();
    g_SaveData.nRankingSel = 3;
    EXPECT_EQ(Show("1\n1 v\n1\n1 z\n"), 4) << kinds;
    EXPECT_EQ(g_SaveData.nRankingSel, kinds == 1 ? 0 : 1) << kinds;
    const std::vector<int32_t> want =
        kinds == 1 ? std::vector<int32_t>{1} : std::vector<int32_t>{6, 1};
    EXPECT_EQ(sounds, want) << kinds;
  }
  EXPECT_EQ(g_waitLoopNLoopFrames, 6);
}

}  // namespace
