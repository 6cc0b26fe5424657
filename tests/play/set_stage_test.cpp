#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "content/replay_input.h"
#include "core/checked.h"
#include "core/report.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/map_tiles.h"
#include "platform/message_box.h"
#include "play/stage_seed.h"
#include "play/stage_setup.h"
#include "project/replay_file.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/menu.h"
#include "scene/scene_manager.h"
#include "tests/engine/flow_helpers.h"
#include "tests/play/scene_fixture.h"
#include "tests/support/utf8.h"

namespace {

class SetStageTest : public SceneFixture {};

TEST_F(SetStageTest, BuildsTheStageFromItsPlacements) {
  MakeStage({"..........",
             ".H..E..I..",
             "##########"});
  StartGame();
  cSceneGame& g = Game();
  EXPECT_EQ(g.m_nStep, kStepPlay);
  ASSERT_NE(TheHero(), nullptr);
  ASSERT_EQ(NpcList.size(), 1u);
  EXPECT_EQ(ItemList.size(), 1u);
  EXPECT_EQ(TheHero()->m_nKey, 0);
  EXPECT_EQ(NpcList.front().m_nKey, 1);
  EXPECT_EQ(g.m_nCharaSerial, 2);
  EXPECT_EQ(g.m_nItemSerial, 1);
  // The hero and the character on their sides' lists, linked to the hero.
  EXPECT_EQ(g.m_CharaFaction[static_cast<size_t>(TheHero()->Faction())].front(), TheHero());
  EXPECT_EQ(NpcList.front().m_vTarget[0], TheHero());
  // The floor's tiles are solid; the row above is empty.
  EXPECT_EQ(EngineWorld::Tile(3, 2).m_nCollision, kBlockSolid);
  EXPECT_EQ(EngineWorld::Tile(3, 1).m_sGraphic, 0);
  EXPECT_EQ(g.m_nTime, 999);
  EXPECT_EQ(g.m_bNoTimeLimit, 1);
  EXPECT_EQ(g.m_nRandSeed, 12345u);
  EXPECT_EQ(g.m_nReplayVersion, -1);
  EXPECT_EQ(g.m_bShowHud, 1);
}

TEST_F(SetStageTest, RowPitchIsThePowerOfTwoAboveTheWidthAndMargin) {
  const struct {
    int32_t width, pitch;
  } cases[] = {{1, 32}, {12, 32}, {13, 64}, {44, 64}, {45, 128}};
  for (const auto& c : cases) {
    MakeStage({std::string(static_cast<size_t>(c.width), '.'), "H"});
    StartGame();
    EXPECT_EQ(Game().m_ScrollX.m_nPitch, c.pitch) << c.width;
    EXPECT_EQ(g_MapTiles.size(), static_cast<size_t>(22 * c.pitch)) << c.width;
  }
}

TEST_F(SetStageTest, AttackChecksAreSpreadOverTheSubSteps) {
  const struct {
    int32_t checks, subSteps;
    std::vector<int32_t> steps;
  } cases[] = {
      {0, 3, {1, 1, 1}},          {1, 5, {1, 0, 0, 0, 0}}, {2, 5, {1, 0, 1, 0, 0}},
      {3, 5, {1, 1, 0, 1, 0}},    {5, 5, {1, 1, 1, 1, 1}}, {4, 2, {1, 1}},
      {2, 1, {1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MakeAttackSteps(c.checks, c.subSteps), c.steps) << c.checks << " " << c.subSteps;
  // The stage's own: two checks at five sub-steps.
  MakeStage({"H."}, 5);
  g_Stage.m_nAttackChecks = 2;
  KeepStage();
  StartGame();
  EXPECT_EQ(Game().m_vAttackStep, (std::vector<int32_t>{1, 0, 1, 0, 0}));
}

TEST_F(SetStageTest, MusicIsRequestedOnlyWhenItChanges) {
  const struct {
    int32_t bgm, keep, current, restart, request;
  } cases[] = {
      {3, 0, 3, 1, 3},  {3, 1, 3, 1, -1}, {0, 1, 0, 1, 0},  {3, 1, 2, 1, 3},
      {3, 0, 3, 0, -1}, {3, 0, 2, 0, 3},  {0, 0, 0, 0, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChooseStageMusic(c.bgm, c.keep, c.current, c.restart), c.request)
        << c.bgm << c.keep << c.current << c.restart;
}

// A character whose conditions do not hold (so it is not active) and
// whose stage-start flows leave it without HP: only the order that starts
// every character kills it at once.
TEST_F(SetStageTest, StageStartOrders) {
  for (const int32_t order : {0, 1}) {
    MakeStage({"H" + std::string(60, '.') + "E"});
    g_Stage.m_PlacedCharas[1].m_nMaxHp = 0;
    g_Stage.m_PlacedCharas[1].m_Conds.push_back(VarEquals(1, 5));
    KeepStage();
    g_SystemData.nCompat697 = order;
    StartGame();
    EXPECT_EQ(NpcList.size(), order == 0 ? 1u : 0u) << order;
    size_t listed = 0;
    for (const auto& side : Game().m_CharaFaction) listed += side.size();
    EXPECT_EQ(listed, 1u + NpcList.size()) << order;
  }
}

TEST_F(SetStageTest, ARetryRestoresTheSettingsButNotThePlacements) {
  MakeStage({"H...", "####"});
  g_Stage.m_Areas[0].m_bLeft = 0;
  KeepStage();
  StartGame();
  EXPECT_EQ(Game().m_bEraseChara, 0);
  // Commands changed the stage during play.
  g_Stage.m_Areas[0].m_bLeft = 1;
  g_Stage.m_BgLayers.resize(3);
  g_Stage.m_nTimeLimit = 7;
  g_Stage.m_bTimeLimit = 1;
  g_Stage.m_RankingSwitches[2] = 0;
  AddItem(2, 0);
  Game().SetStage(1, 0);
  EXPECT_EQ(g_Stage.m_Areas[0].m_bLeft, 0);
  EXPECT_EQ(g_Stage.m_BgLayers.size(), 1u);
  EXPECT_EQ(g_Stage.m_bTimeLimit, 0);
  EXPECT_EQ(g_Stage.m_RankingSwitches[2], 1);
  EXPECT_EQ(Game().m_bEraseChara, 0);
  EXPECT_EQ(Game().m_nTime, 999);
  // The placements are the live stage's own.
  EXPECT_EQ(g_Stage.m_PlacedItems.size(), 1u);
  EXPECT_EQ(ItemList.size(), 1u);
  EXPECT_FALSE(g_Stage.m_Palette.m_Blocks.empty());
}

TEST_F(SetStageTest, EveryCharacterEntersTheHeroLinksOnceInListOrder) {
  MakeStage({"H.E.E.", "######"});
  StartGame();
  for (int32_t round = 0; round < 2; ++round) {
    cHero* hero = TheHero();
    ASSERT_NE(hero, nullptr);
    std::vector<const cChara*> want = {hero};
    for (const cNpc& npc : NpcList) want.push_back(&npc);
    std::vector<const cChara*> got;
    for (const cCharaLink& l : hero->m_vLinkFrom) {
      EXPECT_EQ(l.nSlot, 0) << round;
      got.push_back(l.lpChara);
    }
    EXPECT_EQ(got, want) << round;
    for (const cNpc& npc : NpcList) {
      EXPECT_EQ(npc.m_vTarget[0], hero) << round;
      EXPECT_EQ(npc.m_lpParent, nullptr) << round;
    }
    Game().SetStage(1, 0);
  }
}

// What a set-up gives each character and item: members a kept slot must
// not carry over from play.
std::string SetUpState() {
  std::ostringstream out;
  for (const cNpc& n : NpcList) {
    out << n.m_nKey << ' ' << n.m_dX << ' ' << n.m_dY << ' ' << n.m_nHp << ' ' << n.m_bDead << ' '
        << n.m_nFlowSerial << ' ' << n.m_bIdEnded << ' ' << n.m_bDeleteFlows << ' '
        << n.m_bNoUnlink << ' ' << n.m_nSupportTile << ' ' << int32_t{n.m_bCondPassed} << ' '
        << n.m_nFlyChange << ' ' << n.m_bScreenAnchorX << ' ' << n.m_nScreenY << ' ' << n.m_bHold
        << ' ' << n.m_bSideHit << ' ' << n.m_bCreditOwner << ' ' << n.m_nAirFrames << ' '
        << n.m_nFrameSupport << ' ' << n.m_nRideKey << ' ' << n.m_RideBox[2] << ' '
        << n.m_CharaBoxEdge[1] << ' ' << n.m_ShotBox[3] << ' ' << n.m_bEmbedded << ' '
        << n.m_bVanish << ' ' << n.m_bActivated << ' ' << n.m_Item.m_bCarried << ' '
        << n.m_Item.m_Def.m_strName << ' ' << n.m_vRunFlow.size() << ' ' << n.m_vVar[3] << ' '
        << n.m_Def.m_strName << ' ' << n.m_nAnimeSet << ' ' << n.m_bActive << '\n';
  }
  for (const cItem& i : ItemList)
    out << i.m_nKey << ' ' << i.m_dX << ' ' << i.m_Def.m_strName << ' ' << i.m_bCarried << ' '
        << i.m_bAlive << ' ' << int32_t{i.m_bCondPassed} << ' ' << i.m_bActive << '\n';
  return out.str();
}

TEST_F(SetStageTest, ASetUpAgainMakesItsObjectsAsTheFirstDidWhateverPlayLeftInThem) {
  MakeStage({"H.E.E.I.I.", "##########"});
  StartGame();
  const std::string first = SetUpState();
  ASSERT_EQ(NpcList.size(), 2u);
  ASSERT_EQ(ItemList.size(), 2u);
  for (cNpc& n : NpcList) {
    n.m_nHp = 1;
    n.m_bDead = n.m_bIdEnded = n.m_bDeleteFlows = n.m_bNoUnlink = 1;
    n.m_nFlowSerial = 77;
    n.m_nSupportTile = n.m_nFrameSupport = 5;
    n.m_bCondPassed = 1;
    n.m_nFlyChange = n.m_bScreenAnchorX = n.m_nScreenY = n.m_bHold = n.m_bSideHit = 3;
    n.m_bCreditOwner = n.m_nAirFrames = n.m_nRideKey = 4;
    n.m_RideBox[2] = n.m_CharaBoxEdge[1] = 9.5;
    n.m_ShotBox[3] = 99;
    n.m_bEmbedded = n.m_bVanish = n.m_bActivated = 1;
    n.m_Item.m_bCarried = 1;
    n.m_Item.m_Def.m_strName = "Taken";
    n.m_vVar[3] = 8;
    n.m_Def.m_strName = "Changed";
  }
  for (cItem& i : ItemList) {
    i.m_Def.m_strName = "Changed";
    i.m_bCarried = i.m_bAlive = 1;
    i.m_bCondPassed = 1;
  }
  Game().SetStage(1, 0);
  EXPECT_EQ(SetUpState(), first);
}

TEST_F(SetStageTest, ARestartEmptiesEveryTileWrittenDuringPlay) {
  MakeStage({"H...", "####"});
  StartGame();
  const size_t size = g_MapTiles.size();
  // A block put into the margin and a placed one taken out.
  cMapTile& margin = g_MapTiles.Edit(1);
  margin.m_sGraphic = 5;
  margin.m_nCollision = kBlockSolid;
  margin.m_bGridEmpty = 0;
  EngineWorld::Tile(2, 1).m_sGraphic = 0;
  EngineWorld::Tile(3, 1).m_bCondPassed = 1;
  Game().SetStage(1, 0);
  ASSERT_EQ(g_MapTiles.size(), size);
  EXPECT_EQ(g_MapTiles[1].m_sGraphic, 0);
  EXPECT_EQ(g_MapTiles[1].m_nCollision, kBlockPass);
  EXPECT_EQ(g_MapTiles[1].m_bGridEmpty, 1);
  EXPECT_EQ(EngineWorld::Tile(2, 1).m_nCollision, kBlockSolid);
  EXPECT_NE(EngineWorld::Tile(2, 1).m_sGraphic, 0);
  EXPECT_EQ(EngineWorld::Tile(2, 1).m_bGridEmpty, 0);
  EXPECT_EQ(EngineWorld::Tile(3, 1).m_bCondPassed, 0);
  // A second build holds the same tiles as the first.
  Game().SetStage(1, 0);
  EXPECT_EQ(g_MapTiles[1].m_sGraphic, 0);
  EXPECT_NE(EngineWorld::Tile(2, 1).m_sGraphic, 0);
  EXPECT_EQ(EngineWorld::Tile(2, 0).m_sGraphic, 0);
}

TEST_F(SetStageTest, AMapTooLargeToHoldIsAnErrorAndNothingIsBuilt) {
  MakeStage({"H."});
  g_Stage.m_nWidth = 1 << 20;
  g_Stage.m_nHeight = 1 << 20;
  KeepStage();
  StartGame();
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_NE(msgbox::ShownBoxes()[0].text.find(Utf8(u8"メモリ不足")), std::string::npos);
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
  EXPECT_EQ(TheHero(), nullptr);
  EXPECT_TRUE(g_MapTiles.empty());
}

TEST_F(SetStageTest, AReplayThatCannotBeReadClosesButTheStageIsBuilt) {
  MakeStage({"H.E"});
  g_Stage.m_strPath = "user_data\\rpl4\\missing.rpl4_809";
  g_SceneManager.m_nTitleItem = kTitleReplay;
  g_ReplayStream.nSeed = 77;
  g_ReplayStream.nFileVersion = 700;
  StartGame();
  TakePosted();
  Game().SetStage(1, 0);
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
  EXPECT_NE(TheHero(), nullptr);
  EXPECT_EQ(NpcList.size(), 1u);
  // Playback plays with the replay's seed and data version.
  EXPECT_EQ(Game().m_nRandSeed, 77u);
  EXPECT_EQ(Game().m_nReplayVersion, 700);
}

// A replay that cannot be read again at an end of its data closes the game
// after one box and one line of the run report, each saying why: a file
// that is gone (its path kept on one line), a stage that has lost its hero.
TEST_F(SetStageTest, AReplayNotReadAgainSaysWhyOnceAndCloses) {
  MakeStage({"H.E"});
  cEdStage noHero = g_Stage, keep;
  noHero.m_PlacedCharas.clear();
  cReplayInput stream;
  cSaveData snapshot;
  ASSERT_EQ(SaveReplayFile(stream, "nohero.rpl4_809", noHero, keep, snapshot), 1);
  const struct {
    const char* path;
    const char8_t* box;
    const char* line;
  } cases[] = {
      {"gone\x01.rpl4_809", u8"リプレイファイルを読み込めませんでした。",
       "Replay gone?.rpl4_809 : missing; it is not played again"},
      {"nohero.rpl4_809", u8"主人公が配置されていないのでプレイできません！",
       "Replay nohero.rpl4_809 : no hero is placed in its stage; it is not played again"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    MakeStage({"H.E"});
    g_Stage.m_strPath = c.path;
    g_SceneManager.m_nTitleItem = kTitleReplay;
    StartGame();
    TakePosted();
    msgbox::ClearShownBoxes();
    ASSERT_EQ(ReportOpen("Report_Game.txt"), 1);
    Game().SetStage(1, 0);
    EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
    ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(msgbox::ShownBoxes()[0].text, Utf8(c.box));
    const std::string report = Report();
    EXPECT_NE(report.find(std::string(c.line) + "\r\n"), std::string::npos) << report;
    EXPECT_EQ(report.find('\x01'), std::string::npos) << report;
  }
}

TEST_F(SetStageTest, SeedIsKeptAcrossRestartsUnlessRecording) {
  MakeStage({"H."});
  g_SystemData.bReplaySave = 0;
  StartGame();
  SetStageClock(999);
  Game().SetStage(1, 0);
  EXPECT_EQ(Game().m_nRandSeed, 12345u);
  // Recording takes the clock at every start and keeps the attempt before.
  g_SystemData.bReplaySave = 1;
  Game().SetStage(1, 0);
  EXPECT_EQ(Game().m_nRandSeed, 999u);
  EXPECT_EQ(g_ReplayStream.nSeed, 999);
  g_ReplayStream.RecordFrame({1, 2});
  SetStageClock(1000);
  Game().SetStage(1, 0);
  EXPECT_EQ(Game().m_nRandSeed, 1000u);
  EXPECT_EQ(g_ReplayStream.nSeed, 1000);
  EXPECT_TRUE(g_ReplayStream.vDirValues.empty());
  EXPECT_EQ(g_ReplayStream2.nSeed, 999);
  EXPECT_EQ(g_ReplayStream2.vDirValues.size(), 1u);
}

TEST_F(SetStageTest, SetStageClearsTheShotListBusyFlag) {
  MakeStage({"H."});
  StartGame();
  Game().m_bShotListBusy = 1;
  Game().SetStage(1, 0);
  EXPECT_EQ(Game().m_bShotListBusy, 0);
}

// With the input records, the menu cursor starts every (re)start of a
// stage afresh, one zeroed level, whatever a menu left in it (here the
// pause menu's retry row, and a level a menu pushed).
TEST_F(SetStageTest, EveryStartResetsTheMenuCursor) {
  MakeStage({"H."});
  StartGame();
  for (const int32_t music : {0, 1}) {
    SCOPED_TRACE(music);
    MENUCURSORPOS& pause = g_MenuCursor.Current();
    pause.nRow = 2;
    pause.nColumn = 1;
    pause.x = 304;
    pause.y = 304;
    g_MenuCursor.Push(1);
    Game().SetStage(1, music);
    ASSERT_EQ(g_MenuCursor.Depth(), 1);
    const MENUCURSORPOS& cursor = g_MenuCursor.Current();
    EXPECT_EQ(cursor.nRow, 0);
    EXPECT_EQ(cursor.nColumn, 0);
    EXPECT_EQ(cursor.x, 0);
    EXPECT_EQ(cursor.y, 0);
  }
}

}  // namespace
