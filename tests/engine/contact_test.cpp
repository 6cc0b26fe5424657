#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/engine_world.h"

namespace {

class ContactTest : public EngineFixture {};

const std::vector<std::string> kContactMap(15, std::string(20, '.'));

bool ContactFired(const cChara& c, int32_t trigger) {
  return std::ranges::count(FiredTriggers(c), trigger) > 0;
}

void Put(cChara& c, double x, double y) {
  c.m_dX = x;
  c.m_dY = y;
  c.OnMovedX();
  c.OnMovedY();
  c.SavePrevPos();
  c.m_bActive = 1;
}

TEST_F(ContactTest, WalkerAgainstBlockCharacters) {
  struct Block {
    double x, y;
  };
  struct Case {
    std::vector<Block> blocks;  // each 16 x 32
    double vy;
    int32_t want;
    double wantX, wantY;
    int32_t riding;
  };
  const Case cases[] = {
      // Squeezed from both sides: crushed.
      {{{90, 100}, {110, 100}}, 0, 2, 100, 132, 0},
      // Pushed from the left only: moved right of the block.
      {{{90, 100}}, 0, 0, 106.5, 100, 0},
      // Falling onto a block: lands on it and rides it.
      {{{100, 128}}, 1, 0, 100, 96, 1},
      // Nothing touched.
      {{{200, 100}}, 0, 0, 100, 100, 0},
  };
  for (const Case& c : cases) {
    EngineWorld world(kContactMap, 1, 0.5, 1);
    cNpc& walker = world.AddNpc(MakeCharaDef(1, 10, 0), 0, 0);
    Put(walker, 100, 100);
    walker.m_dVy = c.vy;
    std::vector<cNpc*> blocks;
    for (const Block& b : c.blocks) {
      cEdChara def = MakeCharaDef(1, 10, 1);
      def.m_bBlockChara = 1;
      cNpc& n = world.AddNpc(def, 0, 0);
      Put(n, b.x, b.y);
      blocks.push_back(&n);
    }
    EXPECT_EQ(world.Game().CollideCharas(walker, NpcList), c.want) << c.wantX;
    EXPECT_EQ(walker.m_dX, c.wantX);
    EXPECT_EQ(walker.m_dY, c.wantY);
    EXPECT_EQ(walker.m_bOnBlockChara, c.riding);
    EXPECT_EQ(ContactFired(walker, 5), c.blocks[0].x != 200);
    EXPECT_EQ(ContactFired(*blocks[0], 17), c.riding == 1);
  }
}

TEST_F(ContactTest, FlyerByBlockMode) {
  struct Case {
    int32_t mode, want;
    double wantX;
    int32_t hitR;
  };
  // 0 passes through, 1 is stopped, 2 is destroyed.
  for (const Case& c : {Case{0, 0, 100, 0}, Case{1, 0, 94, 1}, Case{2, 2, 100, 1}}) {
    EngineWorld world(kContactMap, 1, 0.5, 1);
    cNpc& flyer = world.AddNpc(MakeCharaDef(1, 10, 1), 0, 0);
    Put(flyer, 100, 100);
    flyer.m_bFlying = 1;
    flyer.m_cFlyMode = static_cast<uint8_t>(c.mode);
    cEdChara def = MakeCharaDef(1, 10, 1);
    def.m_bBlockChara = 1;
    Put(world.AddNpc(def, 0, 0), 110, 100);
    EXPECT_EQ(world.Game().CollideCharas(flyer, NpcList), c.want) << c.mode;
    EXPECT_EQ(flyer.m_dX, c.wantX);
    EXPECT_EQ(flyer.m_bHitR, c.hitR);
  }
}

}  // namespace

namespace {

// The block characters the solid-contact rules look at follow every change
// of the characters: made, given another definition, destroyed, and a
// list of another stage.
TEST_F(ContactTest, TheBlockCharactersFollowTheCharacters) {
  EngineWorld world(kContactMap, 1, 0.5, 1);
  cEdChara blockDef = MakeCharaDef(1, 10, 1);
  blockDef.m_bBlockChara = 1;
  const cEdChara plainDef = MakeCharaDef(1, 10, 0);
  cNpc& a = world.AddNpc(blockDef, 0, 0);
  world.AddNpc(plainDef, 0, 0);
  cNpc& c = world.AddNpc(blockDef, 0, 0);
  EXPECT_EQ(BlockCharasOf(NpcList), (std::vector<cNpc*>{&a, &c}));
  cNpc& d = world.AddNpc(blockDef, 0, 0);
  EXPECT_EQ(BlockCharasOf(NpcList), (std::vector<cNpc*>{&a, &c, &d}));
  c.Init(&plainDef, 0, 0, 0, 0, 0);
  EXPECT_EQ(BlockCharasOf(NpcList), (std::vector<cNpc*>{&a, &d}));
  NpcList.pop_front();
  EXPECT_EQ(BlockCharasOf(NpcList), (std::vector<cNpc*>{&d}));
  std::list<cNpc> other(1);
  other.front().Init(&blockDef, 0, 0, 0, 0, 0);
  EXPECT_EQ(BlockCharasOf(other), (std::vector<cNpc*>{&other.front()}));
  NpcList.clear();
  EXPECT_TRUE(BlockCharasOf(NpcList).empty());
}

}  // namespace
