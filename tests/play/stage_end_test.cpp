// The stage end: the run's totals and extra lives, the next stage's file,
// the bookkeeping after the result by play kind, the rank place and the
// ranking entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/replay_input.h"
#include "core/thread.h"
#include "core/winmsg.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/program_flags.h"
#include "media/input/input_script.h"
#include "platform/host_files.h"
#include "play/scene_game.h"
#include "project/option_data.h"
#include "project/ranking.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "project/world_icon.h"
#include "scene/menu.h"
#include "scene/requests.h"
#include "scene/scene_manager.h"
#include "tests/play/play_world.h"

namespace {

int32_t g_nStageEndLoopFrames = 0;
// What the name dialog of the test's main window writes (empty: it is
// closed without a change), and how often it was asked.
std::string g_strStageEndDialogName;
int32_t g_nStageEndNameRequests = 0;

void StageEndCountLoopFrame() {
  if (++g_nStageEndLoopFrames < 5000) return;
  ADD_FAILURE() << "the nested loop did not end";
  for (cThread* thread : {&thPause, &thRanking})
    if (thread->IsRunning()) PostThreadMessageA(thread->m_dwThreadId, WM_QUIT, 0, 0);
}

// The main window's side of the name request: the dialog's answer.
LRESULT StageEndWindowProc(HWND, uint32_t message, WPARAM, LPARAM) {
  if (message != WM_REQ_NAMEENTRY) return 0;
  ++g_nStageEndNameRequests;
  cSceneGame* game = TheSceneGame();
  if (game != nullptr && !g_strStageEndDialogName.empty())
    game->m_strRankName = g_strStageEndDialogName;
  g_bNameDialogDone = 1;
  return 0;
}

InputScript StageEndScript(const std::string& text) {
  InputScript script;
  std::string error;
  EXPECT_TRUE(ParseInputScript(text, script, &error)) << error;
  return script;
}

class StageEnd : public PlayWorld {
 protected:
  void SetUp() override {
    PlayWorld::SetUp();
    g_bAppActive = 1;
    g_nStageEndLoopFrames = 0;
    g_nStageEndNameRequests = 0;
    g_strStageEndDialogName.clear();
    SetNestedFrameHook(&StageEndCountLoopFrame);
    MakeStage(FloorStage(20, 11, 3, 10));
    // A series of two stages, the second saved twice, and a stage named
    // by file.
    for (const char* name :
         {"ser-1.stg4_809", "ser-2.stg4_100", "ser-2.stg4_809", "other.stg4_005"})
      SaveStage(name);
    g_Stage.m_strPath = "data\\stg4\\ser-1.stg4_809";
    KeepStage();
    StartGame();
    g_bDirectStart = 0;
    g_SaveData.Reset();
    g_SaveData.SetStage("data\\stg4\\ser-1.stg4_809", 0, 0, 0);
    g_SaveData.nStageFlag = 1;
    g_SaveData.nChainStage = 1;
  }
  void TearDown() override {
    SetNestedFrameHook(nullptr);
    g_bAppActive = 0;
    g_OptionData = cOptionData();
    g_Ranking.SetDefaults();
    g_MenuCursor.Reset();
    g_SaveData.Reset();
    PlayWorld::TearDown();
  }
};

TEST_F(StageEnd, NextStageIsTheNewestNumberedFileOfTheRequest) {
  dir_.WriteFile("-2.stg4_001", "x");
  struct Case {
    int32_t series, next;
    const char* nextName;
    const char* stagePath;
    const char* want;
  };
  const Case cases[] = {
      {1, 2, "", "data\\stg4\\ser.", "data\\stg4\\ser-2.stg4_809"},
      {1, 3, "", "data\\stg4\\ser.", ""},
      {0, 2, "", "data\\stg4\\ser.", ""},
      {1, 0, "", "data\\stg4\\ser.", ""},
      // A file name is kept with its trailing dot.
      {1, 1, "data\\stg4\\other.", "data\\stg4\\ser.", "data\\stg4\\other.stg4_005"},
      {1, 1, "data\\stg4\\none.", "data\\stg4\\ser.", ""},
      // An empty stage name loses no character: the series of the root.
      {1, 2, "", "", "-2.stg4_001"},
  };
  for (const Case& c : cases) {
    g_SaveData.bSubStage = c.series;
    g_SaveData.strStagePath = c.stagePath;
    Game().m_nNextStage = c.next;
    Game().m_strNextStage = c.nextName;
    std::string out = "stale";
    const int32_t found = Game().GetNextStageFileName(out, c.next);
    EXPECT_EQ(out, c.want) << c.next << " " << c.nextName << " " << c.stagePath;
    EXPECT_EQ(found, *c.want != 0 ? 1 : 0);
    EXPECT_EQ(Game().IsLastStage(c.next), *c.want != 0 ? 0 : 1);
  }
}

TEST_F(StageEnd, FinishStageByPlayKind) {
  dir_.MakeDir("user_data");
  dir_.MakeDir("user_data/challenge");
  g_SystemData.nChallengeStages = 5;
  struct Case {
    const char* what;
    int32_t titleItem, series, next, direct, afterClear;
    int32_t kind;   // the next scene
    bool loaded;    // the second stage of the series was loaded
    int32_t chain;  // the shown stage number afterwards
  };
  const Case cases[] = {
      {"story next", 0, 1, 2, 0, -1, kSceneGame, true, 2},
      {"story missing next", 1, 1, 3, 0, -1, kSceneWorldMap, false, 1},
      {"story new run", 0, 1, 0, 0, kAfterClearSecondRound, kSceneWorldMap, false, 1},
      {"story to title", 1, 0, 2, 0, kAfterClearTitle, kSceneTitle, false, 1},
      {"challenge next", 2, 1, 2, 0, -1, kSceneGame, true, 2},
      {"challenge missing", 2, 1, 3, 0, -1, kSceneChallenge, false, 1},
      {"free alone", 3, 0, 2, 0, -1, kSceneGame, false, 1},
      {"free direct", 3, 1, 2, 1, -1, kSceneGame, false, 1},
      {"free next", 3, 1, 2, 0, -1, kSceneGame, true, 2},
      {"free missing", 3, 1, 3, 0, -1, kSceneTitle, false, 1},
      {"free world clear", 3, 1, 0, 0, -1, kSceneTitle, false, 1},
      {"other item", 6, 1, 2, 0, -1, kSceneChallenge, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_Stage.m_strPath = "data\\stg4\\ser-1.stg4_809";
    g_SaveData.Reset();
    g_SaveData.Normalize();
    g_SaveData.SetStage("data\\stg4\\ser-1.stg4_809", 0, 0, 0);
    g_SaveData.bSubStage = c.series;
    g_SaveData.nStageFlag = 2;
    g_SaveData.nChainStage = 1;
    g_SaveData.nScoreTotal = 700;
    g_SaveData.nRunCount = 4;
    g_SaveData.bNextStart = 1;
    cWorldEntry entry;
    entry.nAfterClear = c.afterClear;
    g_SaveData.SetWorldEntry(c.afterClear >= 0 ? &entry : nullptr);
    g_ReplayStream.vDirRuns = {3};
    g_MenuCursor.Reset();
    g_SceneManager.m_nTitleItem = c.titleItem;
    g_bDirectStart = c.direct;
    Game().m_nNextStage = c.next;
    Game().m_strNextStage.clear();

    EXPECT_EQ(Game().FinishStage(), c.kind);
    EXPECT_EQ(g_Stage.m_strPath,
              c.loaded ? "data\\stg4\\ser-2.stg4_809" : "data\\stg4\\ser-1.stg4_809");
    EXPECT_EQ(g_ReplayStream.vDirRuns.empty(), c.loaded);
    EXPECT_EQ(g_SaveData.nChainStage, c.chain);
    const bool storyEnd = c.titleItem <= 1 && !c.loaded;
    EXPECT_EQ(g_SaveData.vStageRec.size(), storyEnd ? 1u : 0u);
    EXPECT_EQ(g_SaveData.nRunCount, c.afterClear == kAfterClearSecondRound ? 5 : 4);
    EXPECT_EQ(g_SaveData.IsFlagSet(2), storyEnd && c.afterClear != kAfterClearSecondRound);
    EXPECT_EQ(g_MenuCursor.Current().nRow, c.afterClear == kAfterClearTitle ? c.titleItem : 0);
    EXPECT_EQ(g_SaveData.bNextStart, c.titleItem == 3 && (c.series == 0 || c.direct) ? 0 : 1);
    const bool challengeEnd = c.titleItem == 2 && !c.loaded;
    EXPECT_EQ(g_SaveData.vChallenge.at(1).bCleared, challengeEnd ? 1 : 0);
    EXPECT_EQ(host::Exists("user_data\\challenge\\Challenge.dat"), challengeEnd);
    if (challengeEnd) host::DeleteFile("user_data\\challenge\\Challenge.dat");
  }
  g_SaveData.SetWorldEntry(nullptr);
}

TEST_F(StageEnd, ChallengeBestIsNeverLowered) {
  dir_.MakeDir("user_data");
  dir_.MakeDir("user_data/challenge");
  g_SystemData.nChallengeStages = 3;
  struct Case {
    int32_t best, total, wantBest, wantStageTotal, progress, wantProgress;
  };
  const Case cases[] = {
      {500, 300, 500, 900, 1, 3},  // lower: best and total stay
      {500, 500, 500, 900, 3, 3},
      {500, 800, 800, 1200, 2, 3},  // higher: the total grows by the difference
  };
  for (const Case& c : cases) {
    g_SaveData.Reset();
    g_SaveData.Normalize();
    g_SaveData.SetStage("data\\stg4\\ser-1.stg4_809", 0, 0, 0);
    g_SaveData.bSubStage = 0;
    g_SaveData.nStageFlag = 3;
    g_SaveData.nChallengeProgress = c.progress;
    g_SaveData.vChallenge.at(2).nBest = c.best;
    g_SaveData.nStageTotal = 900;
    g_SaveData.nScoreTotal = c.total;
    g_SceneManager.m_nTitleItem = kTitleChallenge;
    EXPECT_EQ(Game().FinishStage(), kSceneChallenge);
    EXPECT_EQ(g_SaveData.vChallenge.at(2).nBest, c.wantBest) << c.total;
    EXPECT_EQ(g_SaveData.nStageTotal, c.wantStageTotal) << c.total;
    EXPECT_EQ(g_SaveData.nChallengeProgress, c.wantProgress) << c.total;
    // The record as written holds the same.
    cSaveData read;
    ASSERT_EQ(read.LoadFromFile("user_data\\challenge\\Challenge.dat"), 1);
    EXPECT_EQ(read.vChallenge.at(2).nBest, c.wantBest);
  }
}

TEST_F(StageEnd, ReplayRestoresTheCommonVariables) {
  g_SaveData.vVarBackup[7] = 11;
  g_SaveData.nLivesBackup = 3;
  g_SaveData.SetVariable(7, 99);
  g_SaveData.nLives = 1;
  g_SceneManager.m_nTitleItem = kTitleReplay;
  EXPECT_EQ(Game().FinishStage(), kSceneGame);
  EXPECT_EQ(g_SaveData.GetVariable(7), 11);
  EXPECT_EQ(g_SaveData.nLives, 3);
}

TEST_F(StageEnd, CarriedValuesAreStoredWhenTheStageCarriesThemOut) {
  g_SystemData.vCarryOver.assign(kSaveCarryKindCount, 1);
  g_SceneManager.m_nTitleItem = kTitleFreePlay;
  g_SaveData.bSubStage = 0;
  for (int32_t carryOut : {0, 1}) {
    g_SaveData.Reset();
    g_Stage.m_bCarryOut = carryOut;
    TheHero()->m_nHp = 6;
    TheHero()->m_nSp = 4;
    Game().m_nTime = 50;
    g_SaveData.nLives = 2;
    Game().FinishStage();
    EXPECT_EQ(g_SaveData.vChara.at(0).nValue11, carryOut ? 6 : 0);
    EXPECT_EQ(g_SaveData.vChara.at(0).nValue12, carryOut ? 4 : 0);
    EXPECT_EQ(g_SaveData.vChara.at(0).nTime, carryOut ? 50 : 0);
    EXPECT_EQ(g_SaveData.vChara.at(0).nLives, carryOut ? 2 : 0);
    EXPECT_EQ(g_SaveData.bCarryActive, carryOut);
  }
  g_Stage.m_bCarryOut = 0;
}

TEST_F(StageEnd, TotalsAndExtraLives) {
  struct Case {
    const char* what;
    int32_t lives, extra, step, before, stageScore;
    int32_t wantLives, notices;
  };
  const Case cases[] = {
      {"two multiples crossed", 3, 1, 1000, 900, 1200, 5, 2},
      {"none crossed", 3, 1, 1000, 1000, 999, 3, 0},
      {"at 99 the notice still shows", 99, 1, 1000, 0, 1000, 99, 1},
      {"unlimited lives", kUnlimitedLives, 1, 1000, 0, 5000, kUnlimitedLives, 0},
      {"setting off", 3, 0, 1000, 0, 5000, 3, 0},
      {"no step", 3, 1, 0, 0, 5000, 3, 0},
      // A step of -1 at the lowest total does not trap.
      {"negative step", 3, 1, -1, INT32_MIN, 0, 3, 0},
  };
  Game().m_bNoTimeLimit = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_SystemData.bExtraLife = c.extra;
    g_SystemData.nExtraLifeScore = c.step;
    g_SaveData.nLives = c.lives;
    g_SaveData.nScoreTotal = c.before;
    g_SaveData.nStageScore = c.stageScore;
    g_SaveData.nSumTime = g_SaveData.nSumPlayTime = g_SaveData.nSumHp = g_SaveData.nSumSp = 1;
    Game().m_nTime = 20;
    Game().m_nPlayTime = 30;
    TheHero()->m_nHp = 4;
    TheHero()->m_nSp = 5;
    Game().m_MessageList.clear();
    sounds.clear();
    g_nStageEndLoopFrames = 0;
    ScriptedInput input(StageEndScript("400\n"));
    Game().AddStageTotals();
    EXPECT_EQ(g_SaveData.nScoreTotal, static_cast<int32_t>(static_cast<uint32_t>(c.before) +
                                                           static_cast<uint32_t>(c.stageScore)));
    EXPECT_EQ(g_SaveData.nSumTime, 21);
    EXPECT_EQ(g_SaveData.nSumPlayTime, 31);
    EXPECT_EQ(g_SaveData.nSumHp, 5);
    EXPECT_EQ(g_SaveData.nSumSp, 6);
    EXPECT_EQ(g_SaveData.nLives, c.wantLives);
    EXPECT_EQ(sounds, std::vector<int32_t>(static_cast<size_t>(c.notices), 15));
    // Each notice shows for its 30 frames and leaves.
    EXPECT_EQ(g_nStageEndLoopFrames, 30 * c.notices);
    EXPECT_TRUE(Game().m_MessageList.empty());
  }
  // Without a time limit the remaining time is not counted.
  Game().m_bNoTimeLimit = 1;
  g_SystemData.bExtraLife = 0;
  g_SaveData.nSumTime = 1;
  Game().AddStageTotals();
  EXPECT_EQ(g_SaveData.nSumTime, 1);
}

TEST_F(StageEnd, RankPlaceComesFromTheRankingOfTheKind) {
  g_Ranking.SetDefaults();
  g_Ranking.vList[0].Insert("aaa", 500);
  g_Ranking.vList[2].Insert("aaa", 500);
  struct Case {
    int32_t kind, value, want;
  };
  const Case cases[] = {{0, 600, 0}, {0, 500, 1}, {2, 400, 0}, {2, 600, 1},
                        {4, 0, 0},   {5, 10, -1}, {-1, 10, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(Game().FindRankPlace(c.kind, c.value), c.want) << c.kind << " " << c.value;
  g_Ranking.vList.resize(3);
  EXPECT_EQ(Game().FindRankPlace(3, 10), -1);
}

class RankingEntry : public StageEnd {
 protected:
  void SetUp() override {
    StageEnd::SetUp();
    if (HasFatalFailure()) return;
    dir_.MakeDir("user_data");
    dir_.MakeDir("user_data/free");
    window_ = CreateWindowHandle(&StageEndWindowProc);
    saved_ = g_hMainWindow;
    g_hMainWindow = window_;
    g_SceneManager.m_nGameMode = kModeFreePlay;
    g_SceneManager.m_bRankingOn = 1;
    g_SaveData.strName = "old";
    g_OptionData.strRankingName = "opt";
    g_Ranking.SetDefaults();
    g_Ranking.vList[0].Insert("top", 900);
    Game().m_bRankIn = 1;
    Game().m_bRankDone = 0;
    Game().m_vRankValue = {800, 5, 6000, 7, 8};
    Game().m_vRankPlace = {1, -1, 0, -1, 0};
  }
  void TearDown() override {
    g_hMainWindow = saved_;
    DestroyWindowHandle(window_);
    StageEnd::TearDown();
  }
  // The entry, leaving the ranking loop at once.
  void Register() {
    ScriptedInput input(StageEndScript("2\n1 z\n"));
    Game().RegisterRanking();
  }
  HWND window_ = 0;
  HWND saved_ = 0;
};

TEST_F(RankingEntry, InsertsByTheOptionsNameAndSavesTheFile) {
  struct Case {
    int32_t option;
    const char* dialog;  // what the dialog answers ("" closes it)
    const char* name;    // the name entered
    int32_t asked;
  };
  const Case cases[] = {
      {0, "ABC", "ABC", 1}, {2, "", "old", 1}, {1, "ABC", "opt", 0}, {3, "", "opt", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    g_OptionData.nRankingMode = c.option;
    g_strStageEndDialogName = c.dialog;
    g_nStageEndNameRequests = 0;
    g_SaveData.strName = "old";
    g_Ranking.SetDefaults();
    g_Ranking.vList[0].Insert("top", 900);
    Game().m_bRankDone = 0;
    sounds.clear();
    Register();
    EXPECT_EQ(g_nStageEndNameRequests, c.asked);
    EXPECT_EQ(Game().m_strRankName, c.name);
    EXPECT_EQ(g_SaveData.strName, c.asked ? c.name : "old");
    EXPECT_EQ(Game().m_bRankDone, 1);
    EXPECT_EQ(sounds, (std::vector<int32_t>{16, 1}));
    // Kinds 0, 2 and 4 take the entry at their places; 1 and 3 do not.
    EXPECT_EQ(g_Ranking.vList[0].vEntry[1].strName, c.name);
    EXPECT_EQ(g_Ranking.vList[0].vEntry[1].nValue, 800);
    EXPECT_EQ(g_Ranking.vList[2].vEntry[0].nValue, 6000);
    EXPECT_EQ(g_Ranking.vList[4].vEntry[0].nValue, 8);
    EXPECT_EQ(g_Ranking.vList[1].vEntry[0].bUse, 0);
    EXPECT_EQ(g_Ranking.vList[3].vEntry[0].bUse, 0);
    // The file of free play for the stage holds the same.
    cRanking read;
    ASSERT_EQ(LoadRankingFile(read, kModeFreePlay, g_SaveData.strStagePath, 0, 0, 0), 1);
    EXPECT_EQ(read.vList[0].vEntry[1].strName, c.name);
    EXPECT_EQ(read.vList[2].vEntry[0].nValue, 6000);
  }
}

TEST_F(RankingEntry, NothingWithoutARankInOrTwice) {
  g_OptionData.nRankingMode = 1;
  struct Case {
    int32_t rankingOn, rankIn, done;
  };
  for (const Case& c : {Case{0, 1, 0}, Case{1, 0, 0}, Case{1, 1, 1}}) {
    g_SceneManager.m_bRankingOn = c.rankingOn;
    Game().m_bRankIn = c.rankIn;
    Game().m_bRankDone = c.done;
    sounds.clear();
    Game().RegisterRanking();
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(g_Ranking.vList[2].vEntry[0].bUse, 0);
    EXPECT_FALSE(host::Exists("user_data\\free\\ser.rkg"));
  }
  EXPECT_EQ(g_nStageEndLoopFrames, 0);
}

}  // namespace
