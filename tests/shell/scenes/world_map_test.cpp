// The world-map scene: the entry an icon offers, walking, when a stage
// starts by itself, entering cleared stages, a run's lives and the
// auto-save on the way back from the game.
#include <gtest/gtest.h>

#include "core/msgbox.h"
#include "platform/cp932_literal.h"
#include "project/save_data_slots.h"
#include "scene/scene_manager.h"
#include "tests/shell/scenes/world_map_fixture.h"

namespace {

using WorldMapScene = WorldMapFixture;

// The entry under the hero is the first whose conditions the run meets:
// a needed flag, a variable test and a lowest stage total.
TEST_F(WorldMapScene, TheIconUnderTheHeroOffersItsFirstEntryWhoseConditionsHold) {
  StartLayer(Mode::kTexture);
  cWorldIcon& icon = AddStageIcon(5, 5, 30, 1);
  icon.vEntry.resize(4, icon.vEntry.front());
  icon.vEntry[0].nNeedFlag = 20;
  icon.vEntry[1].nCondVar = 3;
  icon.vEntry[1].nCondValue = 4;
  icon.vEntry[2].nNeedTotal = 500;
  icon.vEntry[3].nKind = kWorldEntryRoad;
  g_SaveData.SetStage(kMapFixtureStage, 0, 0, 0);
  const std::string path = g_SaveData.strStagePath, key = g_SaveData.strStageKey;
  const struct {
    int32_t flag20, var3, op, total, entry;
  } cases[] = {
      {1, 0, kCondEqual, 0, 0},       // the needed flag set
      {0, 4, kCondEqual, 0, 1},       // 4 = 4
      {0, 5, kCondEqual, 0, 3},       // 5 = 4 fails; no total either
      {0, 8, kCondMultiple, 0, 1},    // 8 a multiple of 4
      {0, 6, kCondNotMultiple, 0, 1}, // 6 not a multiple of 4
      {0, 5, kCondBelow, 500, 2},     // the test fails, the total reaches 500
      {0, 5, kCondBelow, 499, 3},
      {0, 4, 8, 0, 3},                // an unknown operator never holds
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "entry " << c.entry << " op " << c.op);
    g_SaveData.vStageFlags.assign(kSaveStageFlagCount, 0);
    g_SaveData.SetFlag(20, c.flag20);
    g_SaveData.SetVariable(3, c.var3);
    icon.vEntry[1].nCondOp = c.op;
    g_SaveData.vStageRec.clear();
    if (c.total > 0) g_SaveData.RecordStageScore(path, key, 0, 0, 0, c.total);
    g_SceneManager.m_nEntryMode = kSceneMapMenu;
    EnterMap();
    EXPECT_EQ(g_SaveData.nStageTotal, c.total);
    EXPECT_EQ(map_->m_pEntry, &icon.vEntry[static_cast<size_t>(c.entry)]);
  }
}

// One direction a step, left before right before up before down; a step
// onto a blocking chip with no offering icon, or onto a wall entry, is
// refused, but the figure turns.  An icon whose entries all fail leaves
// the chip to decide.
TEST_F(WorldMapScene, TheHeroTakesOneDirectionAndTurnsWhenAStepIsRefused) {
  StartLayer(Mode::kTexture);
  g_WorldMapData.vCell[static_cast<size_t>(g_WorldMapData.CellIndex(5, 6))] = 0;  // blocking
  cWorldIcon& wall = AddStageIcon(5, 4, 1, 1);
  wall.vEntry.front().nKind = kWorldEntryWall;
  cWorldIcon& failing = AddStageIcon(6, 5, 2, 1);
  failing.vEntry.front().nNeedFlag = 50;
  cWorldIcon& blockedRoad = AddStageIcon(5, 6, 3, 1);  // on the blocking chip, also failing
  blockedRoad.vEntry.front().nNeedFlag = 50;
  const struct {
    int32_t fromX;
    uint16_t dir;
    int32_t x, y, facing, stored;
  } cases[] = {
      {5, kMenuLeft | kMenuDown, 4, 5, 2, 2},
      {5, kMenuRight | kMenuUp, 6, 5, 3, 3},  // over the failing icon
      {5, kMenuUp | kMenuDown, 5, 5, 1, 0},   // the wall entry
      {5, kMenuDown, 5, 5, 0, 0},             // the blocking chip
      {0, kMenuLeft, 0, 5, 2, 2},             // the map's edge: a step in place
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir);
    g_SaveData.nMapX = c.fromX;
    g_SaveData.nWalkerState = 0;
    EnterMap();
    ASSERT_EQ(map_->m_nStep, 1);
    MapFrame(c.dir, 0);
    EXPECT_EQ(Hero().nColumn, c.x);
    EXPECT_EQ(Hero().nRow, c.y);
    EXPECT_EQ(map_->m_nFacing, c.facing);
    EXPECT_EQ(g_SaveData.nWalkerState, c.stored);
    EXPECT_EQ(map_->m_nViewX, c.x - 9);
  }
}

// A stage that must be played opens its menu as the hero steps on it;
// cancelling puts the hero back, the view staying on the stage cell.
TEST_F(WorldMapScene, CancellingAStageMenuThatOpenedByItselfPutsTheHeroBack) {
  StartLayer(Mode::kTexture);
  AddStageIcon(6, 5, 10, 0);
  EnterMap();
  MapFrame(kMenuRight, 0);
  EXPECT_EQ(map_->m_nStep, 2);
  EXPECT_EQ(g_SaveData.nMapX, 6);
  MapFrame();
  EXPECT_EQ(g_Stage2.m_nWidth, 20);  // the menu loaded the stage
  MapFrame(0, 2);
  EXPECT_EQ(map_->m_nStep, 1);
  EXPECT_EQ(Hero().nColumn, 5);
  EXPECT_EQ(g_MenuCursor.Depth(), 1);
  EXPECT_EQ(map_->m_nViewX, 6 - 9);
}

// Only a stage that must be played starts by itself, and neither after
// the world-map menu nor after a stage left without clearing it (the hero
// then goes back to where it came from).
TEST_F(WorldMapScene, AStageStartsByItselfOnlyWhenItMustBePlayed) {
  StartLayer(Mode::kTexture);
  AddStageIcon(5, 5, 10, 0);
  const struct {
    const char* what;
    int32_t entryMode, returned, decideOnly, cleared, starts, heroX;
  } cases[] = {
      {"new game", kSceneTitle, 0, 0, 0, 1, 5},
      {"after a clear", kSceneGame, 0, 0, 0, 1, 5},
      {"after the map menu", kSceneMapMenu, 0, 0, 0, 0, 5},
      {"left unfinished", kSceneGame, 1, 0, 0, 0, 4},
      {"decide only", kSceneTitle, 0, 1, 0, 0, 5},
      {"cleared", kSceneGame, 0, 0, 1, 0, 5},
      {"cleared, left", kSceneGame, 1, 0, 1, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_WorldMapData.vIcon.front().vEntry.front().bPassThrough = c.decideOnly;
    g_SaveData.SetFlag(10, c.cleared);
    g_SaveData.bReturnToMap = c.returned;
    g_SaveData.nReturnX = 4;
    g_SaveData.nReturnY = 5;
    g_SceneManager.m_nEntryMode = c.entryMode;
    g_SceneManager.m_nNextKind = kSceneWorldMap;
    EnterMap();
    EXPECT_EQ(map_->m_nStep, c.starts != 0 ? 3 : 1);
    EXPECT_EQ(g_SceneManager.m_nNextKind, c.starts != 0 ? kSceneGame : kSceneWorldMap);
    EXPECT_EQ(Hero().nColumn, c.heroX);
    EXPECT_EQ(g_SaveData.bReturnToMap, 0);
    if (c.starts != 0) {
      EXPECT_EQ(g_SaveData.nStageFlag, 10);
    }
  }
}

std::vector<std::string> g_MapBoxes;
int32_t RecordMapBox(const std::string& text, const std::string&, uint32_t) {
  g_MapBoxes.push_back(text);
  return IDOK;
}

// A stage that should start by itself but cannot be loaded is named once
// and the game closes; the fade-in does not try again while the close
// request travels.
TEST_F(WorldMapScene, AStageThatCannotStartByItselfIsReportedOnce) {
  StartLayer(Mode::kTexture);
  AddStageIcon(5, 5, 10, 0).vEntry.front().strStageFile = "data\\stg4\\none.stg4_809";
  g_MapBoxes.clear();
  SetMesBoxHandler(&RecordMapBox);
  EnterMap();
  SetMesBoxHandler(nullptr);
  EXPECT_EQ(map_->m_nStep, 1);
  EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneTitle);
  EXPECT_EQ(g_MapBoxes,
            std::vector<std::string>{"ステージファイル data\\stg4\\none.stg4_809 が読み込めません！"_sj});
}

// The stage menu of a stage that cannot be loaded names the file and
// opens; its first choice then only closes it.
TEST_F(WorldMapScene, AStageMenuWhoseStageCannotBeLoadedOnlyCloses) {
  StartLayer(Mode::kTexture);
  AddStageIcon(5, 5, 10, 1).vEntry.front().strStageFile = "data\\stg4\\none.stg4_809";
  EnterMap();
  g_MapBoxes.clear();
  SetMesBoxHandler(&RecordMapBox);
  MapFrame(0, 1);
  MapFrame();
  SetMesBoxHandler(nullptr);
  EXPECT_EQ(g_MapBoxes.size(), 1u);
  EXPECT_EQ(map_->m_nStep, 2);
  MapPress(kMenuUp, 0);
  ASSERT_EQ(g_MenuCursor.Current().nRow, 0);
  MapFrame(0, 1);
  EXPECT_EQ(map_->m_nStep, 1);
  EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneTitle);
  EXPECT_EQ(g_MenuCursor.Depth(), 1);
}

TEST_F(WorldMapScene, AClearedStageIsEnteredAgainOnlyWhenReplayable) {
  StartLayer(Mode::kTexture);
  cWorldIcon& icon = AddStageIcon(5, 5, 10, 0);
  g_SaveData.SetFlag(10, 1);
  for (int32_t replay : {0, 1}) {
    SCOPED_TRACE(replay);
    icon.vEntry.front().bReplay = replay;
    EnterMap();
    ASSERT_EQ(map_->m_nStep, 1);
    MapFrame(0, 1);
    EXPECT_EQ(map_->m_nStep, replay != 0 ? 2 : 1);
  }
}

// Starting from the stage menu: the run's stage and its lives, with the
// lives held carried or the story's start lives.
TEST_F(WorldMapScene, AStageRunStartsWithTheLivesTheProjectCarries) {
  StartLayer(Mode::kTexture);
  const cWorldIcon& icon = AddStageIcon(5, 5, 12, 1);
  const struct {
    int32_t carry, unlimited, lives, startLives;
  } cases[] = {
      {1, 0, 2, 3},
      {1, 1, 2, kUnlimitedLives},
      {0, 0, 2, 5},
      {0, 1, 2, 5},
  };
  g_SystemData.vStartLives.assign(4, 5);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.carry << c.unlimited);
    g_SystemData.bCarryLives = c.carry;
    g_SystemData.vInfiniteLives.assign(4, 0);
    g_SystemData.vInfiniteLives[0] = c.unlimited;
    g_SaveData.nLives = c.lives;
    g_SceneManager.m_nNextKind = kSceneWorldMap;
    EnterMap();
    MapFrame(0, 1);
    ASSERT_EQ(map_->m_nStep, 2);
    MapFrame();
    MapPress(kMenuUp, 0);
    MapFrame(0, 1);
    EXPECT_EQ(map_->m_nStep, 3);
    EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneGame);
    EXPECT_EQ(g_SaveData.nStartLives, c.startLives);
    EXPECT_EQ(g_SaveData.nStageFlag, 12);
    EXPECT_EQ(g_SaveData.nChainStage, 1);
    EXPECT_EQ(g_SaveData.pWorldEntry, &icon.vEntry.front());
    EXPECT_EQ(g_SaveData.strStagePath, "data\\stg4\\a.");
  }
}

// Button 3 on a stage shows or hides its ranking while the story keeps
// rankings; without them it only hides a ranking left shown.
TEST_F(WorldMapScene, ButtonThreeShowsTheStageRankingOnlyWhenTheStoryKeepsRankings) {
  StartLayer(Mode::kTexture);
  AddStageIcon(5, 5, 10, 1);
  const struct {
    int32_t rankings, shown, shownAfter;
    std::vector<int32_t> sounds;
  } cases[] = {
      {1, 0, 1, {6}},
      {1, 1, 0, {6}},
      {0, 1, 0, {}},
      {0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rankings << c.shown);
    g_SystemData.vRankings.at(0).bUse = c.rankings;
    g_SaveData.bShowRanking = c.shown;
    EnterMap();
    TitleWindow::sounds.clear();
    MapFrame(0, 4);
    EXPECT_EQ(g_SaveData.bShowRanking, c.shownAfter);
    EXPECT_EQ(TitleWindow::sounds, c.sounds);
  }
}

// Back from the game with auto-save on, the run is written to its slot.
TEST_F(WorldMapScene, AutoSaveRewritesTheSlotOnTheWayBackFromTheGame) {
  StartLayer(Mode::kTexture);
  g_SaveData.bAutoSave = 1;
  g_SaveData.nSlot = 3;
  for (int32_t entryMode : {kSceneMapMenu, kSceneGame}) {
    SCOPED_TRACE(entryMode);
    g_SaveData.strName = entryMode == kSceneGame ? "new" : "old";
    g_SceneManager.m_nEntryMode = entryMode;
    EnterMap();
    cSaveData saved;
    EXPECT_EQ(saved.LoadFromSlot(3), entryMode == kSceneGame ? 1 : 0);
    if (entryMode == kSceneGame) {
      EXPECT_EQ(saved.strName, "new");
    }
  }
}

}  // namespace
