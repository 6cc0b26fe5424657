#include <gtest/gtest.h>

#include <memory>

#include "content/ed_shot.h"
#include "content/ed_stage.h"
#include "content/palette.h"
#include "core/numeric.h"
#include "engine/shots/shot.h"
#include "engine/state/map_tiles.h"
#include "project/database.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

class SummonCmdTest : public EngineFixture {
 protected:
  void TearDown() override {
    g_CommonPalette.m_Blocks.clear();
    g_CommonPalette.m_Charas.clear();
    g_CommonPalette.m_Items.clear();
    EngineFixture::TearDown();
  }
};

// A summon command of three tenths on a stage of one sub-step a frame runs
// its emitter on ticks 1, 7 and 13, with one sound each unless the sound is
// for the screen only and the summoner is off it.
TEST_F(SummonCmdTest, SummonsEveryTenthAndSoundsOnlyWhereHeard) {
  struct Case {
    int32_t kind, onScreenOnly, col;
    size_t wantSounds;
  };
  const Case cases[] = {
      {14, 0, 5, 3}, {14, 1, 30, 0}, {15, 0, 5, 3}, {15, 1, 30, 0}, {13, 0, 5, 3}, {13, 1, 30, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> map(15, std::string(40, '.'));
    EngineWorld world(map, 1, 0, 1);
    cEdBlock solid;
    solid.m_sGraphic = 3;
    g_CommonPalette.m_Blocks = {solid};
    g_CommonPalette.m_Charas = {MakeCharaDef(1, 10, 1)};
    g_CommonPalette.m_Items = {cEdItem()};
    cEdCmd summon = MakeCmd(c.kind, 3, 0, 5);
    summon.m_bSoundOnScreen = static_cast<uint8_t>(c.onScreenOnly);
    summon.m_pShot = std::make_shared<cEdShot>();
    summon.m_pShot->m_nCount = 1;
    summon.m_pShot->m_nFormation = 4;  // at the summoner's centre
    cEdChara def = MakeCharaDef(1, 10, 1);
    def.m_nActivity = 3;  // active wherever it stands
    def.m_Flows = {MakeFlow(0, {summon, MakeCmd(1, 100)})};
    cNpc& firer = world.CreateNpc(def, c.col, 6);
    const size_t npcs = NpcList.size();
    world.Step(18);
    EXPECT_EQ(world.sounds.size(), c.wantSounds) << c.kind << " " << c.onScreenOnly;
    if (c.kind == 14) {
      EXPECT_EQ(NpcList.size(), npcs + 3) << c.onScreenOnly;
      EXPECT_EQ(NpcList.back().m_lpParent, &firer);
    }
    if (c.kind == 15) {
      EXPECT_EQ(ItemList.size(), 3u) << c.onScreenOnly;
    }
    if (c.kind == 13) {
      const int32_t index =
          TileIndexAt(firer.CentreX() + DoubleToInt32(world.Game().m_ScrollX.m_dPos),
                      firer.CentreY() + DoubleToInt32(world.Game().m_ScrollY.m_dPos));
      EXPECT_EQ(g_MapTiles[static_cast<size_t>(index)].m_sGraphic, 3) << c.onScreenOnly;
    }
  }
}

}  // namespace

namespace {

// A computer character whose flow runs `cmd` and then waits.
cNpc& Runner(EngineWorld& world, const cEdCmd& cmd) {
  cEdChara def = MakeCharaDef(1, 10, 1);
  def.m_nActivity = 3;
  def.m_Flows = {MakeFlow(0, {cmd, MakeCmd(1, 100)})};
  return world.CreateNpc(def, 5, 6);
}

cEdCmd ShotCmd(int32_t kind, int32_t tenths, int32_t moveType) {
  cEdCmd cmd = MakeCmd(kind, tenths);
  cmd.m_pShot = std::make_shared<cEdShot>();
  cmd.m_pShot->m_nCount = 1;
  cmd.m_pShot->m_nMoveType = static_cast<uint8_t>(moveType);
  return cmd;
}

TEST_F(SummonCmdTest, AShotCommandFiresOnTicksOneSevenAndThirteen) {
  std::vector<std::string> map(15, std::string(40, '.'));
  EngineWorld world(map, 1, 0, 1);
  world.AddHero(MakeCharaDef(0, 10, 0), 1, 6);
  Runner(world, ShotCmd(11, 3, 0));
  const std::pair<int32_t, int32_t> marks[] = {{1, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}, {18, 3}};
  int32_t frame = 0;
  for (const auto& [at, shots] : marks) {
    world.Step(at - frame);
    frame = at;
    EXPECT_EQ(world.Game().m_nShotSerial, shots) << at;
  }
}

TEST_F(SummonCmdTest, ShotsKeepATargetOnlyWhenTheyFollowIt) {
  struct Case {
    int32_t moveType;
    bool keeps;
  };
  const Case cases[] = {{0, false}, {1, false}, {3, true}, {6, true}};
  for (const Case& c : cases) {
    std::vector<std::string> map(15, std::string(40, '.'));
    EngineWorld world(map, 1, 0, 1);
    cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 1, 6);
    cNpc& firer = Runner(world, ShotCmd(11, 1, c.moveType));
    world.Step(1);
    ASSERT_EQ(world.Game().m_ShotList.size(), 1u) << c.moveType;
    const cShot& shot = world.Game().m_ShotList.front();
    EXPECT_EQ(shot.m_lpTarget == &hero, c.keeps) << c.moveType;
    EXPECT_EQ(HasBackRef(hero.m_vLinkFrom2, &shot, kShotRefTarget), c.keeps) << c.moveType;
    EXPECT_TRUE(HasBackRef(firer.m_vLinkFrom2, &shot, kShotRefOwner));
  }
}

TEST_F(SummonCmdTest, ASwordCommandMakesOneSwordPerRun) {
  std::vector<std::string> map(15, std::string(40, '.'));
  EngineWorld world(map, 1, 0, 1);
  cDbSwordType type;
  type.m_Frames.resize(1);
  type.m_Frames[0].m_nWidth = 20;
  type.m_Frames[0].m_nHeight = 8;
  type.m_Frames[0].m_nTime = 100;
  g_Database.m_SwordType.push_back(type);
  cEdCmd sword = ShotCmd(12, 5, static_cast<int32_t>(g_Database.m_SwordType.size()) - 1);
  cNpc& firer = Runner(world, sword);
  world.Step(30);
  EXPECT_EQ(world.Game().m_nShotSerial, 1);
  ASSERT_EQ(world.Game().m_ShotList.size(), 1u);
  const cShot& made = world.Game().m_ShotList.front();
  EXPECT_EQ(made.m_bShot, 0);
  EXPECT_TRUE(HasBackRef(firer.m_vLinkFrom2, &made, kShotRefOwner));
}

}  // namespace
