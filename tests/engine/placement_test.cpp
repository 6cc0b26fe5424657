#include <gtest/gtest.h>

#include "content/ed_shot.h"
#include "content/ed_stage.h"
#include "content/palette.h"
#include "engine/rules/placement.h"
#include "engine/rules/spawn_summon.h"
#include "engine/shots/shot_spawn.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/map_tiles.h"
#include "tests/engine/engine_world.h"

namespace {

class PlacementTest : public EngineFixture {
 protected:
  void TearDown() override {
    g_CommonPalette.m_Blocks.clear();
    g_CommonPalette.m_Charas.clear();
    g_CommonPalette.m_Items.clear();
    EngineFixture::TearDown();
  }
};

// A 20 x 15 stage with a wall at stage tile (5, 5).
std::vector<std::string> MapWithWall() {
  std::vector<std::string> map(15, std::string(20, '.'));
  map[5][5] = '#';
  return map;
}

// Map pixels of stage tile (c, r): its top left.
double MapX(int32_t c) { return (c + kMapMargin) * 32.0; }
double MapY(int32_t r) { return (r + kMapMargin) * 32.0; }

cMapTile& TileAt(int32_t c, int32_t r) {
  const int32_t shift = MapRowShift(g_Stage.m_nWidth);
  return g_MapTiles.Edit((c + kMapMargin) + ((r + kMapMargin) << shift));
}

TEST_F(PlacementTest, ClonesStandAtTheirOwnOffsets) {
  EngineWorld world(MapWithWall(), 1, 0.5, 1);
  struct Case {
    int32_t copies, keepPlace;
    size_t want;
  };
  const Case cases[] = {{0, 0, 1}, {3, 0, 4}, {3, 1, 4}, {255, 0, 0}};  // 255: a count of -1
  for (const Case& c : cases) {
    NpcList.clear();
    world.Game().m_Rules.bKeepPlacePos = c.keepPlace;
    cEdChara def = MakeCharaDef(1, 10, 1);
    def.m_nCopies = static_cast<uint8_t>(c.copies);
    def.m_sOffsetXBase = 2;
    def.m_sOffsetXStep = 10;
    def.m_sOffsetYStep = -3;
    int32_t serial = 7;
    PlaceChara(NpcList, 2, 8, serial, def, nullptr);
    ASSERT_EQ(NpcList.size(), c.want) << c.copies;
    EXPECT_EQ(serial, 7 + static_cast<int32_t>(c.want));
    double x0 = 0, y0 = 0;
    int32_t i = 0;
    for (const cNpc& n : NpcList) {
      if (i == 0) {
        x0 = n.m_dX - 2;
        y0 = n.m_dY;
      }
      EXPECT_EQ(n.m_nKey, 7 + i);
      EXPECT_EQ(n.m_sClone, i);
      EXPECT_DOUBLE_EQ(n.m_dX, x0 + 2 + 10 * i) << i;
      EXPECT_DOUBLE_EQ(n.m_dY, y0 - 3 * i) << i;
      const int32_t px = ((2 + kMapMargin) * 32) | 16;
      EXPECT_EQ(n.m_nPlace[0], c.keepPlace ? px : px + 2 + 10 * i) << i;
      ++i;
    }
  }
}

TEST_F(PlacementTest, PlacedItemsTakeTheirOffsets) {
  EngineWorld world(MapWithWall(), 1, 0.5, 1);
  cEdItem def;
  def.m_sOffsetX = 5;
  def.m_sOffsetY = -4;
  int32_t serial = 0;
  PlaceItem(ItemList, 3, 3, serial, def);
  cItem plain;
  plain.SetDefinition(0, cEdItem(), 0);
  plain.PlaceAtTile(3, 3);
  ASSERT_EQ(ItemList.size(), 1u);
  EXPECT_EQ(serial, 1);
  EXPECT_DOUBLE_EQ(ItemList.front().m_dX, plain.m_dX + 5);
  EXPECT_DOUBLE_EQ(ItemList.front().m_dY, plain.m_dY - 4);
}

TEST_F(PlacementTest, SummonedIntoAWallIsErasedAndTheSerialKept) {
  EngineWorld world(MapWithWall(), 1, 0.5, 1);
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 1, 1);
  cNpc& firer = world.AddNpc(MakeCharaDef(1, 10, 1), 2, 2);
  cEdShot params;
  params.m_bRangeLimit = 1;
  params.m_sRange = 3;
  params.m_nSummonValue1 = 1;
  params.m_nSummonValue2 = 4;
  params.m_nSummonSetting61 = 1;
  cEdChara def = MakeCharaDef(1, 10, 0);  // a walker: walls hold it
  def.m_nScore = 50;
  int32_t serial = 20;
  const size_t before = NpcList.size();
  SummonChara(NpcList, MapX(5), MapY(5), 1, 3, 0, params, def, serial, &firer);
  EXPECT_EQ(NpcList.size(), before);
  EXPECT_EQ(serial, 20);
  SummonChara(NpcList, MapX(8), MapY(5), 1, 3, 0, params, def, serial, &firer);
  ASSERT_EQ(NpcList.size(), before + 1);
  EXPECT_EQ(serial, 21);
  const cNpc& made = NpcList.back();
  EXPECT_EQ(made.m_nKey, 20);
  EXPECT_EQ(made.m_nDir, 1);
  EXPECT_EQ(made.Faction(), 3);
  EXPECT_EQ(made.m_Def.m_nScore, 0);
  EXPECT_EQ(made.m_lpParent, &firer);
  EXPECT_EQ(made.m_vTarget[0], &hero);
  EXPECT_EQ(made.m_nLife, 18);
  EXPECT_EQ(made.m_bCreditOwner, 1);
  EXPECT_EQ(made.m_cAttackGroup, 4);
  EXPECT_EQ(world.Game().m_CharaFaction[3].back(), &made);
  EXPECT_EQ(made.m_vLinkFrom.size(), 0u);
  EXPECT_EQ(firer.m_vLinkFrom.back().lpChara, &made);
}

TEST_F(PlacementTest, BlockSummonModes) {
  cEdBlock solid;
  solid.m_sGraphic = 3;
  cEdBlock empty;
  empty.m_sGraphic = 0;
  empty.m_nCollision = kBlockPass;
  struct Case {
    int32_t mode;
    bool startFull;
    int32_t wantGraphic;
  };
  const Case cases[] = {
      {0, false, 3}, {0, true, 3}, {1, true, 0}, {1, false, 0},
      {2, false, 3}, {2, true, 0}, {3, true, 1}, {3, false, 0},
  };
  for (const Case& c : cases) {
    EngineWorld world(MapWithWall(), 1, 0.5, 1);
    g_CommonPalette.m_Blocks = {empty, solid};
    const int32_t col = c.startFull ? 5 : 6;
    cEdShot params;
    params.m_nBlockSummonMode = static_cast<uint8_t>(c.mode);
    SummonBlock(MapX(col), MapY(5), 0, params, solid);
    EXPECT_EQ(TileAt(col, 5).m_sGraphic, c.wantGraphic) << c.mode << " " << c.startFull;
  }
}

TEST_F(PlacementTest, TileIndexRounding) {
  EngineWorld world(MapWithWall(), 1, 0.5, 1);
  cEdBlock solid;
  solid.m_sGraphic = 3;
  cEdShot params;
  const double base = MapX(0);
  SummonBlock(base + 47.4, MapY(2), 0, params, solid);  // trunc(63.9) >> 5 = 1
  SummonBlock(base + 79.6, MapY(2), 0, params, solid);  // trunc(96.1) >> 5 = 3
  EXPECT_EQ(TileAt(1, 2).m_sGraphic, 3);
  EXPECT_EQ(TileAt(2, 2).m_sGraphic, 0);
  EXPECT_EQ(TileAt(3, 2).m_sGraphic, 3);
  // Off the grid: nothing.
  SummonBlock(-1000, -1000, 0, params, solid);
  SummonBlock(1e9, 1e9, 0, params, solid);
}

TEST_F(PlacementTest, AToggleChangesATileOncePerExecution) {
  EngineWorld world(MapWithWall(), 1, 0.5, 1);
  cEdBlock empty;
  empty.m_nCollision = kBlockPass;
  g_CommonPalette.m_Blocks = {empty};
  cEdBlock solid;
  solid.m_sGraphic = 3;
  cEdShot params;
  params.m_nBlockSummonMode = 2;
  SummonBlock(MapX(7), MapY(4), 0, params, solid);
  SummonBlock(MapX(7), MapY(4), 0, params, solid);
  EXPECT_EQ(TileAt(7, 4).m_sGraphic, 3);
  world.Game().m_vSummonedTiles.clear();  // the next execution
  SummonBlock(MapX(7), MapY(4), 0, params, solid);
  EXPECT_EQ(TileAt(7, 4).m_sGraphic, 0);
}

TEST_F(PlacementTest, ProtectedTiles) {
  cEdBlock empty;
  empty.m_nCollision = kBlockPass;
  cEdBlock solid;
  solid.m_sGraphic = 3;
  struct Case {
    int32_t protect;
    bool shown;  // the locked tile shows a block
  };
  // Erasing a locked tile: kept when the project protects tiles, and
  // otherwise only while it shows a block.
  const Case cases[] = {{1, true}, {1, false}, {0, true}, {0, false}};
  for (const Case& c : cases) {
    EngineWorld world(MapWithWall(), 1, 0.5, 1);
    g_CommonPalette.m_Blocks = {empty};
    world.Game().m_Rules.bProtectTiles = c.protect;
    cMapTile& tile = TileAt(5, 5);
    tile.m_bFixed = 1;
    if (!c.shown) tile.m_sGraphic = 0;
    cEdShot params;
    params.m_nBlockSummonMode = 1;
    SummonBlock(MapX(5), MapY(5), 0, params, solid);
    const bool kept = TileAt(5, 5).m_nCollision == kBlockSolid;
    EXPECT_EQ(kept, c.protect == 1 || c.shown) << c.protect << " " << c.shown;
  }
}

TEST_F(PlacementTest, BuriedCharactersAreEmbedded) {
  cEdBlock solid;
  solid.m_sGraphic = 3;
  struct Case {
    int32_t heroByte, charaByte;
    bool wantBlock;
    int32_t wantHero, wantNpc;
  };
  const Case cases[] = {
      {0, 0, true, 2, 2},
      {1, 0, false, 2, 0},  // refused at the hero, the character never looked at
      {0, 1, false, 2, 2},
      {1, 1, false, 2, 0},
  };
  for (const Case& c : cases) {
    EngineWorld world(MapWithWall(), 1, 0.5, 1);
    cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 8, 8);
    cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 1), 8, 8);
    npc.m_bActive = 1;
    cEdShot params;
    params.m_nSummonSetting56 = static_cast<uint8_t>(c.heroByte);
    params.m_nSummonSetting57 = static_cast<uint8_t>(c.charaByte);
    SummonBlock(MapX(8), MapY(8), 0, params, solid);
    EXPECT_EQ(TileAt(8, 8).m_sGraphic == 3, c.wantBlock) << c.heroByte << c.charaByte;
    EXPECT_EQ(hero.m_bEmbedded, c.wantHero) << c.heroByte << c.charaByte;
    EXPECT_EQ(npc.m_bEmbedded, c.wantNpc) << c.heroByte << c.charaByte;
  }
}

TEST_F(PlacementTest, SummonEmittersRefuseBadEntries) {
  EngineWorld world(MapWithWall(), 1, 0.5, 1);
  cNpc& firer = world.AddNpc(MakeCharaDef(1, 10, 1), 2, 2);
  g_CommonPalette.m_Charas = {MakeCharaDef(1, 10, 1), MakeCharaDef(0, 10, 0)};
  g_CommonPalette.m_Items = {cEdItem()};
  g_CommonPalette.m_Blocks = {cEdBlock()};
  std::vector<int32_t> emitted;
  int32_t index = 0;
  EngineHooks().spawnTap = [&](const SHOTSPAWN& spawn) {
    emitted.push_back(index * 100 + spawn.w);
    return true;
  };
  cRunCmd run;
  cEdShot def;
  def.m_nCount = 1;
  for (int32_t i : {0, 1, 2, 0xFFFF}) {
    index = i;
    def.m_wSummonIndex = static_cast<uint16_t>(i);
    EmitSummonChara(firer, run, def);
    EmitSummonItem(firer, run, def);
  }
  index = 0;
  world.Game().m_vSummonedTiles = {5};
  def.m_wSummonIndex = 0;
  def.m_nBlockSummonMode = 2;
  EmitSummonBlock(firer, run, def);
  EXPECT_TRUE(world.Game().m_vSummonedTiles.empty());
  // Character 0 and item 0, then block 0.
  EXPECT_EQ(emitted, (std::vector<int32_t>{32, 32, 32}));
}

TEST_F(PlacementTest, EmissionsBecomeTheCommandsObjects) {
  EngineWorld world(MapWithWall(), 1, 0.5, 1);
  cNpc& firer = world.AddNpc(MakeCharaDef(1, 10, 1), 2, 2);
  firer.m_nDir = 1;
  cEdChara chara = MakeCharaDef(1, 10, 1);
  chara.m_nSide = 4;
  g_CommonPalette.m_Charas = {chara};
  g_CommonPalette.m_Items = {cEdItem()};
  cEdBlock solid;
  solid.m_sGraphic = 3;
  g_CommonPalette.m_Blocks = {solid};
  struct Case {
    int32_t sideMode, reverse, wantSide, wantDir;
  };
  const Case cases[] = {{0, 0, 4, 1}, {1, 1, 1, 0}, {2, 0, 6, 1}};
  for (const Case& c : cases) {
    cEdShot def;
    def.m_nSummonSide = static_cast<uint8_t>(c.sideMode);
    def.m_nSummonFacing = static_cast<uint8_t>(c.reverse);
    def.m_nSide = 6;
    SpawnSummoned(14, MapX(9), MapY(9), firer, def);
    EXPECT_EQ(NpcList.back().Faction(), c.wantSide);
    EXPECT_EQ(NpcList.back().m_nDir, c.wantDir);
  }
  cEdShot def;
  SpawnSummoned(15, MapX(9), MapY(9), firer, def);
  SpawnSummoned(13, MapX(9), MapY(10), firer, def);
  SpawnSummoned(12, MapX(9), MapY(11), firer, def);  // a sword makes nothing here
  EXPECT_EQ(ItemList.size(), 1u);
  EXPECT_EQ(world.Game().m_nItemSerial, 1);
  EXPECT_EQ(world.Game().m_nCharaSerial, 4);
  EXPECT_EQ(TileAt(9, 10).m_sGraphic, 3);
}

}  // namespace
