// The plain stage picture: what it draws on a tiny stage, and what drawing
// changes in the game (the dead leave the lists, animations and gauges
// advance, the hero's death moves the scene on).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/ed_stage.h"
#include "core/frame_timing.h"
#include "core/record_file.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/map_tiles.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/draw/image_writer.h"
#include "play/scene_game.h"
#include "project/database.h"
#include "project/db_anime.h"
#include "project/effect_params.h"
#include "project/frame_tables.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/scene_manager.h"
#include "tests/engine/engine_world.h"
#include "tests/media/media_fixture.h"

namespace {

class DrawStageTest : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    nDataVersion = 809;
    ClearEngineObjects();
    g_Stage.Clear();
    g_Database.SetDefaults();
    g_SaveData.Reset();
    ResetEngineHooks();
    ResetSceneManager();
    g_bDirectStart = 0;
    g_SystemData.bMissMenu = 0;
    g_SystemData.bPauseHidesStage = 0;
    FrameSkipCount(0, 0);
    scene_ = std::make_unique<cSceneGame>();
    scene_->m_nStep = 2;
    EngineHooks().requestSound = [this](int32_t i) { sounds_.push_back(i); };
    // A 20 x 15 stage with a floor and one block in the air.
    g_Stage.m_nWidth = 20;
    g_Stage.m_nHeight = 15;
    g_Stage.SetHitLevel(1);
    BuildMapGrid(20, 15);
    SetupScrollAxes(g_Stage);
    scene_->m_ScrollX.m_dPos = scene_->m_ScrollX.m_nMin;
    scene_->m_ScrollY.m_dPos = scene_->m_ScrollY.m_nMin;
    scene_->m_ScrollX.Clamp();
    scene_->m_ScrollY.Clamp();
    for (int32_t c = 0; c < 20; ++c) SetTile(c, 14, 1);
    SetTile(5, 10, 2);
  }
  void TearDown() override {
    ClearEngineObjects();
    scene_.reset();
    g_SystemSurface[2].Clear();
    g_AnimeFrameTables.clear();
    g_Stage.Clear();
    ResetSceneManager();
    ResetEngineHooks();
    g_SystemData.bMissMenu = 0;
    g_SystemData.bPauseHidesStage = 0;
    MediaFixture::TearDown();
  }

  static void SetTile(int32_t col, int32_t row, int16_t graphic) {
    cMapTile& t = EngineWorld::Tile(col, row);
    t.m_sGraphic = graphic;
    t.m_nCollision = kBlockSolid;
  }

  void Place(cChara& c, int32_t col, int32_t row, int32_t faction) {
    cEdChara def = MakeCharaDef(c.m_nOperation, 10, 0);
    def.m_nSide = static_cast<uint8_t>(faction);
    c.m_nKey = scene_->m_nCharaSerial++;
    c.Setup(c.m_nKey, def.m_nOperation, 0, faction, def.m_sGraphic, nullptr, 0, 8, 0, 16, 32, 32,
            32, 0, 0, 0);
    c.Init(&def, 0, 0, 0, 0, 0);
    c.SetHitBoxes(1, 16, 32);
    c.SetTilePos(col, row);
    c.m_bOnScreen = 1;
    c.UpdateRect();
    scene_->m_CharaFaction[static_cast<size_t>(faction)].push_back(&c);
  }
  cHero& AddHero(int32_t col, int32_t row) {
    HeroList.emplace_back();
    Place(HeroList.back(), col, row, 0);
    return HeroList.back();
  }
  cNpc& AddNpc(int32_t col, int32_t row) {
    NpcList.emplace_back();
    NpcList.back().m_nOperation = 1;
    Place(NpcList.back(), col, row, 1);
    return NpcList.back();
  }

  // The back buffer's pixels folded into one number.
  static uint64_t PictureHash() {
    std::vector<uint32_t> px;
    EXPECT_TRUE(DDReadSurfacePixels(&g_DDBackBuffer, px, nullptr, nullptr));
    if (const char* out = std::getenv("DRAW_DUMP"))
      std::ofstream(out) << EncodePng(px.data(), 640, 480);
    uint64_t h = 1469598103934665603ull;
    for (uint32_t p : px) {
      h ^= p & 0xFFFFFFu;
      h *= 1099511628211ull;
    }
    return h;
  }

  std::unique_ptr<cSceneGame> scene_;
  std::vector<int32_t> sounds_;
};

// A step table for a sequencer: (picture, ticks) steps, then `end`.
std::vector<std::vector<cAnimStep>> Steps(std::vector<std::pair<int32_t, int32_t>> steps,
                                          int32_t end) {
  std::vector<std::vector<cAnimStep>> t(1);
  for (auto [p, n] : steps) t[0].push_back(cAnimStep{p, n, 0});
  t[0].push_back(cAnimStep{end, 0, 0});
  return t;
}

cCmdAnime CmdAnime(std::vector<std::pair<int32_t, int32_t>> steps, int32_t paused) {
  cCmdAnime a;
  const auto table = Steps(std::move(steps), kAnimStepEnd);
  a.seq.SetTable(&table);
  a.seq.Start(0, 1);
  a.nRemain = 10;
  a.bPaused = paused;
  return a;
}

TEST_F(DrawStageTest, TinyStageDrawsTheSamePicture) {
  ASSERT_TRUE(Init(Mode::kTexture, true, 640, 480));
  for (int32_t i = 0; i < 256; ++i)
    g_Palette[static_cast<size_t>(i)] =
        PALETTEENTRY{static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 13),
                     static_cast<uint8_t>(255 - i), 0};
  // The block sheet holds two cells; the characters' sheets are not loaded,
  // so the characters leave no picture.
  ASSERT_TRUE(DDCreateSurface(&g_SystemSurface[2], 480, 32, 1, 0, DTMEMORYTYPE_SYSTEM, 0, 0));
  {
    cSurfaceLock lock(&g_SystemSurface[2]);
    ASSERT_TRUE(lock.Locked());
    for (int32_t y = 0; y < 32; ++y)
      for (int32_t x = 0; x < 96; ++x)
        lock.Put(x, y, 0xFF000000u | static_cast<uint32_t>(x * 0x020301 + y * 0x050007));
  }
  AddHero(3, 13);
  AddNpc(8, 13);
  scene_->DrawLiveStage();
  const uint64_t first = PictureHash();
  EXPECT_EQ(first, 0x5c343f8575ae8103ull) << std::hex << first;
}

TEST_F(DrawStageTest, DeadCharactersLeaveEveryListAndTheirLinks) {
  cHero& hero = AddHero(3, 13);
  cNpc& dead = AddNpc(6, 13);
  cNpc& alive = AddNpc(8, 13);
  hero.SetTarget(0, &dead, 1);
  dead.m_bDead = 1;
  cNpc* alivePtr = &alive;
  scene_->DrawLiveStage();
  ASSERT_EQ(NpcList.size(), 1u);
  EXPECT_EQ(&NpcList.front(), alivePtr);
  EXPECT_EQ(hero.m_vTarget[0], nullptr);
  for (const std::list<cChara*>& f : scene_->m_CharaFaction)
    for (cChara* c : f) EXPECT_NE(c, static_cast<cChara*>(nullptr)) << "stale";
  EXPECT_EQ(scene_->m_CharaFaction[1].size(), 1u);
  EXPECT_EQ(scene_->m_CharaFaction[1].front(), alivePtr);
}

TEST_F(DrawStageTest, DeadCharacterLeavesWhenItsDeathEffectEnds) {
  // Effect 1 runs 0 to 30 in six frames and ends on the seventh step.
  g_Database.m_CharaEffect.assign(2, cDbCharaEffect{});
  g_Database.m_CharaEffect[1].m_nKind = 1;
  g_Database.m_CharaEffect[1].m_nParam[0] = 1;
  g_Database.m_CharaEffect[1].m_nParam[2] = 30;
  g_Database.MakeWorkingCopies();
  BuildCharaEffectInstances(g_CharaEffectParams, g_CharaEffectParams2);
  AddHero(3, 13);
  cNpc& dying = AddNpc(6, 13);
  dying.m_bDead = 1;
  dying.m_CharaEffect.Start(1, 0, 0);
  int32_t frames = 0;
  while (!NpcList.empty() && frames < 20) {
    scene_->DrawStage(frames % 2 == 0, frames % 2, 0, 1);  // frozen frames hold it
    ++frames;
  }
  EXPECT_EQ(frames, 13);
  g_CharaEffectParams.clear();
  g_CharaEffectParams2.clear();
  g_Database.m_CharaEffectWork.clear();
}

TEST_F(DrawStageTest, PauseThatHidesTheStageKeepsTheDead) {
  AddHero(3, 13);
  AddNpc(6, 13).m_bDead = 1;
  g_SystemData.bPauseHidesStage = 1;
  scene_->m_nStep = 3;
  scene_->DrawFrozenStage();
  EXPECT_EQ(NpcList.size(), 1u);
  scene_->m_nStep = 2;
  scene_->DrawLiveStage();
  EXPECT_TRUE(NpcList.empty());
}

TEST_F(DrawStageTest, AnimationsTickAndEndedCommandAnimationsGo) {
  struct Case {
    const char* name;
    int32_t onScreen, appeared, frozen;
    bool ticks;
  } cases[] = {
      {"on screen", 1, 0, 0, true},
      {"off screen but appeared", 0, 1, 0, true},
      {"off screen, not appeared", 0, 0, 0, false},
      {"frozen", 1, 1, 1, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ClearEngineObjects();
    BuildMapGrid(20, 15);
    for (auto& f : scene_->m_CharaFaction) f.clear();
    AddHero(3, 13);
    cNpc& n = AddNpc(8, 13);
    n.m_bOnScreen = k.onScreen;
    n.m_bAppeared = k.appeared;
    const auto own = Steps({{4, 2}, {5, 2}}, kAnimLoop);
    n.m_Anime.SetTable(&own);
    n.m_Anime.Start(0, 1);
    n.m_AnimeList.push_back(CmdAnime({{7, 1}}, 0));  // ends at its first tick
    n.m_AnimeList.push_back(CmdAnime({{8, 1}}, 1));  // paused
    n.m_AnimeList.push_back(CmdAnime({{9, 5}}, 0));  // runs on
    scene_->DrawStage(!k.frozen, k.frozen, 0, 1);
    EXPECT_EQ(n.m_Anime.m_nTick, k.ticks ? 1 : 0);
    ASSERT_EQ(n.m_AnimeList.size(), k.ticks ? 2u : 3u);
    const cCmdAnime& last = n.m_AnimeList.back();
    EXPECT_EQ(last.seq.m_nTick, k.ticks ? 1 : 0);
    EXPECT_EQ(last.nRemain, k.ticks ? 9 : 10);
    const cCmdAnime& paused = *std::next(n.m_AnimeList.begin(), k.ticks ? 0 : 1);
    EXPECT_EQ(paused.bPaused, 1);
    EXPECT_EQ(paused.seq.m_nTick, 0);
    EXPECT_EQ(paused.nRemain, 10);
  }
}

TEST_F(DrawStageTest, FirstRunningCommandAnimationGivesThePicture) {
  cNpc& n = AddNpc(8, 13);
  const auto own = Steps({{4, 9}}, kAnimLoop);
  n.m_Anime.SetTable(&own);
  n.m_Anime.Start(0, 1);
  EXPECT_EQ(n.UpdateAnimes(0), 4);
  n.m_AnimeList.push_back(CmdAnime({{8, 9}}, 1));
  n.m_AnimeList.push_back(CmdAnime({{9, 9}}, 0));
  EXPECT_EQ(n.UpdateAnimes(0), 9);
}

TEST_F(DrawStageTest, ScheduledAnimationPlaysItsShownFramesAndLeaves) {
  struct Case {
    const char* name;
    int32_t skip, hold, lock;
    int32_t frames;  // drawn frames until it leaves
  } cases[] = {
      {"from its start", 0, 0, 0, 12},
      {"skipping two frames", 2, 0, 0, 10},
      {"held on its first locked frame", 0, 5, 1, 17},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ClearEngineObjects();
    BuildMapGrid(20, 15);
    for (auto& f : scene_->m_CharaFaction) f.clear();
    g_Database.SetDefaults();
    const int32_t anime = EngineWorld::AddAnime({{3, 1}, {4, 1}});
    g_Database.m_Anime[static_cast<size_t>(anime)].m_Frames[0].m_bLock = k.lock;
    BuildAnimeFrameTables(g_AnimeFrameTables);
    cNpc& n = AddNpc(8, 13);
    cRunFlow run;
    run.m_bRunning = 1;
    cAnimeLink link;
    link.sAnime = static_cast<int16_t>(anime);
    link.sSkip = static_cast<int16_t>(k.skip);
    link.sShown = static_cast<int16_t>(12 - k.skip);
    link.sTime6 = static_cast<int16_t>(k.hold + 1);
    link.bHold = 1;
    run.m_vAnimeLink.push_back(link);
    n.m_vRunFlow.push_back(run);
    n.StartCmdAnimes();
    ASSERT_EQ(n.m_AnimeList.size(), 1u);
    EXPECT_EQ(n.m_AnimeList.front().nRemain, 12 - k.skip);
    EXPECT_EQ(n.UpdateAnimes(1), 3);
    for (int32_t f = 1; f < k.frames; ++f) scene_->DrawStage(1, 0, 0, 1);
    ASSERT_EQ(n.m_AnimeList.size(), 1u);
    EXPECT_EQ(n.m_AnimeList.front().seq.GetFrame(), 4);
    scene_->DrawStage(1, 0, 0, 1);
    EXPECT_TRUE(n.m_AnimeList.empty());
  }
  g_AnimeFrameTables.clear();
}

TEST_F(DrawStageTest, GaugesAndBoxBlinksAdvanceOncePerFrame) {
  cHero& hero = AddHero(3, 13);
  hero.m_HpGauge = cGaugeAnim{61, 6.0, 1.0, 20};
  hero.m_SpGauge = cGaugeAnim{0, 3.0, 1.0, 20};
  hero.m_BoxDisplay = {cBoxShow{0, 1, 4, 0, 0, 32, 32, 31}, cBoxShow{1, 0, 4, 0, 0, 8, 8, 5}};
  scene_->DrawLiveStage();
  EXPECT_EQ(hero.m_HpGauge.nCount, 60);
  EXPECT_DOUBLE_EQ(hero.m_HpGauge.dChange, 5.0);
  scene_->DrawLiveStage();
  EXPECT_EQ(hero.m_HpGauge.nCount, 59);
  EXPECT_DOUBLE_EQ(hero.m_HpGauge.dChange, 0.0);
  EXPECT_EQ(hero.m_SpGauge.nCount, 0);
  EXPECT_DOUBLE_EQ(hero.m_SpGauge.dChange, 3.0);
  EXPECT_EQ(hero.m_BoxDisplay[0].nBlink, 1);  // 31, wrapped to 0, then 1
  EXPECT_EQ(hero.m_BoxDisplay[1].nBlink, 5);  // not shown: no blink
}

TEST_F(DrawStageTest, HerosDeathTakesTheBranchOfTheGame) {
  struct Case {
    const char* name;
    int32_t titleItem, gameMode, missMenu, lives;
    int32_t step;
    int32_t variable;  // common variable 1 afterwards (backup 5, changed to 9)
    int32_t livesAfter;
  } cases[] = {
      {"replay restarts with the variables back", 4, 3, 1, 0, 1, 5, 0},
      {"story with the miss menu", 0, 0, 1, 2, 5, 5, 1},
      {"story without the miss menu", 0, 0, 0, 2, 1, 5, 1},
      {"free play", 2, 2, 1, 2, 1, 5, 1},
      {"no life left: game over", 0, 0, 1, 0, 6, 9, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ClearEngineObjects();
    BuildMapGrid(20, 15);
    for (auto& f : scene_->m_CharaFaction) f.clear();
    g_SaveData.Reset();
    g_SaveData.SetVariable(1, 5);
    g_SaveData.BackupVariables();
    g_SaveData.SetVariable(1, 9);
    g_SaveData.nLives = k.lives;
    g_SceneManager.m_nTitleItem = k.titleItem;
    g_SceneManager.m_nGameMode = k.gameMode;
    g_SystemData.bMissMenu = k.missMenu;
    scene_->SetStep(2);
    scene_->m_nStepState = 3;
    AddHero(3, 13).m_bDead = 1;
    // Without a death effect the dead hero stays a second.
    for (int32_t i = 0; i < 60; ++i) scene_->DrawPlayer(0);
    EXPECT_EQ(scene_->m_nStep, 2);
    scene_->DrawPlayer(0);
    EXPECT_EQ(scene_->m_nStep, k.step);
    EXPECT_EQ(scene_->m_nStepState, 0);
    EXPECT_EQ(g_SaveData.GetVariable(1), k.variable);
    EXPECT_EQ(g_SaveData.nLives, k.livesAfter);
  }
}

TEST_F(DrawStageTest, TimeWarningSoundsOnlyWhenAsked) {
  AddHero(3, 13);
  g_Stage.m_nTimeWarning = 10;
  scene_->m_nTime = 5;
  scene_->DrawFrozenStage();
  EXPECT_TRUE(sounds_.empty());
  scene_->DrawLiveStage();
  EXPECT_EQ(sounds_, std::vector<int32_t>{13});
  scene_->m_nTime = 11;
  scene_->DrawLiveStage();
  EXPECT_EQ(sounds_.size(), 1u);
}

TEST_F(DrawStageTest, AutoScrollingLayersMoveAndHoldInThePause) {
  cEdBgLayer layer;
  layer.m_bAutoX = 1;
  layer.m_dFactorX = 1.5;
  layer.m_dOffsetX = 10;
  g_Stage.m_BgLayers.assign(1, layer);
  scene_->DrawLiveStage();
  EXPECT_DOUBLE_EQ(g_Stage.m_BgLayers[0].m_dOffsetX, 8.5);
  scene_->m_nStep = 3;
  scene_->DrawFrozenStage();
  EXPECT_DOUBLE_EQ(g_Stage.m_BgLayers[0].m_dOffsetX, 8.5);
}

}  // namespace
