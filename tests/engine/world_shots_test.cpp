// A stage with walls and a ledge where a computer character fires every
// formation and movement type, swings a sword and summons a character, an
// item and a block, while walkers fall, land and are stopped: the same
// seed gives the same frames, and without a spread no random number is
// drawn at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/ed_shot.h"
#include "content/palette.h"
#include "core/winmsg.h"
#include "engine/objects/chara_lists.h"
#include "engine/shots/shot.h"
#include "engine/state/map_tiles.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

class WorldShotsTest : public EngineFixture {
 protected:
  void TearDown() override {
    g_CommonPalette = cEdPalette();
    EngineFixture::TearDown();
  }
};

std::vector<std::string> WorldShotsStage() {
  std::vector<std::string> map(15, std::string(20, '.'));
  for (int32_t r = 8; r < 14; ++r) map[r][0] = map[r][19] = '#';
  map[10].replace(8, 4, "####");
  map[4].replace(14, 3, "###");  // a block in the shots' way
  map[14] = std::string(20, '#');
  return map;
}

cEdCmd ShotCmd(int32_t kind, int32_t formation, int32_t moveType, int32_t spread) {
  cEdCmd cmd = MakeCmd(kind, 1);
  cmd.m_pShot = std::make_shared<cEdShot>();
  cEdShot& s = *cmd.m_pShot;
  s.m_nCount = 2;
  s.m_nFormation = static_cast<uint8_t>(formation);
  s.m_sFormationValue[0] = 20;
  s.m_sFormationValue[1] = 2;
  s.m_sFormationValue[2] = 1;
  s.m_nMoveType = static_cast<uint8_t>(moveType);
  s.m_sMoveTypeValue[0] = 5;
  s.m_sMoveTypeValue[1] = 3;
  s.m_sMoveTypeValue[2] = 2;
  s.m_sSpeed = 40;
  s.m_sSpread = static_cast<int16_t>(spread);
  s.m_bLifeLimit = 1;
  s.m_sLife = 30;
  s.m_sRange = 40;
  s.m_nCloneCount = 1;
  s.m_sOffsetY = 8;
  return cmd;
}

struct ShotOutcome {
  std::string dump;
  size_t mostShots = 0;
  size_t shotsLeft = 0;
  size_t npcs = 0;
  size_t items = 0;
  int16_t summonedTile = 0;
  uint32_t randBefore = 0;
  uint32_t randAfter = 0;
};

ShotOutcome RunShotStage(uint32_t seed, int32_t spread) {
  EngineWorld world(WorldShotsStage(), 1, 0.5, seed);
  cEdBlock block;
  block.m_sGraphic = 3;
  g_CommonPalette.m_Blocks = {block};
  g_CommonPalette.m_Charas = {MakeCharaDef(1, 10, 1)};
  g_CommonPalette.m_Items = {cEdItem()};
  world.AddHero(MakeCharaDef(0, 10, 0), 3, 13);
  std::vector<cEdCmd> volley;
  for (int32_t type = 0; type < 10; ++type) volley.push_back(ShotCmd(11, type % 6, type, spread));
  volley.push_back(ShotCmd(12, 0, 0, 0));
  for (int32_t kind : {13, 14, 15}) {
    cEdCmd summon = ShotCmd(kind, 4, 0, 0);
    summon.m_pShot->m_nCount = 1;
    summon.m_pShot->m_nCloneCount = 0;
    summon.m_pShot->m_sOffsetY = 0;
    volley.push_back(summon);
  }
  volley.push_back(MakeCmd(1, 50));
  cEdChara shooter = MakeCharaDef(1, 10, 1);
  shooter.m_nActivity = 3;
  shooter.m_Flows = {MakeFlow(0, volley)};
  world.CreateNpc(shooter, 10, 5);
  cEdChara walker = MakeCharaDef(1, 10, 0);
  walker.m_sStopEase = 0;
  cNpc& a = world.AddNpc(walker, 9, 9);
  cNpc& b = world.AddNpc(walker, 4, 13);
  a.m_dMoveVx = 2;
  b.m_dMoveVx = -2;
  ShotOutcome o;
  o.randBefore = CurrentContext().nRandState;
    for (int32_t f = 0; f < 300; ++f) {
    world.Step(1);
    o.mostShots = std::max(o.mostShots, world.Game().m_ShotList.size());
  }
  o.randAfter = CurrentContext().nRandState;
  o.shotsLeft = world.Game().m_ShotList.size();
  o.npcs = NpcList.size();
  o.items = ItemList.size();
  o.summonedTile = EngineWorld::Tile(10, 5).m_sGraphic;
  EXPECT_EQ(a.m_bInAir + b.m_bInAir, 0);
  EXPECT_EQ(a.m_dMoveVx, 0);
  EXPECT_EQ(b.m_dMoveVx, 0);
  o.dump = world.Dump();
  return o;
}

// The dump without its first line (the seed and the generator's state).
std::string Frames(const std::string& dump) { return dump.substr(dump.find('\n') + 1); }

TEST_F(WorldShotsTest, EveryFormationMovementSwordAndSummonRunsAlike) {
  const ShotOutcome a = RunShotStage(5, 0);
  EXPECT_GT(a.mostShots, 10u);
  EXPECT_LT(a.shotsLeft, a.mostShots);  // shots leave by range, time and blocks
  EXPECT_GT(a.npcs, 3u);                // summoned characters
  EXPECT_GT(a.items, 0u);
  EXPECT_EQ(a.summonedTile, 3);
  EXPECT_EQ(a.randAfter, a.randBefore);  // no spread: no random number
  EXPECT_EQ(a.dump, RunShotStage(5, 0).dump);
  EXPECT_EQ(Frames(a.dump), Frames(RunShotStage(9, 0).dump));
  const ShotOutcome spread = RunShotStage(5, 30);
  EXPECT_NE(spread.randAfter, spread.randBefore);
  EXPECT_EQ(spread.dump, RunShotStage(5, 30).dump);
}

}  // namespace
