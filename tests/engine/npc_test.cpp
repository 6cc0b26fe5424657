#include <gtest/gtest.h>

#include "content/ed_stage.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/game_state.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

class NpcTest : public EngineFixture {};

// 60 x 20 tiles: the screen shows columns 0 to 19 of the stage.
std::vector<std::string> Wide() { return std::vector<std::string>(20, std::string(60, '.')); }

TEST_F(NpcTest, BoxesFromTheStageSizes) {
  EngineWorld world(Wide(), 1, 0.5, 1);
  g_Stage.HitBox(29) = 12;  // walking collision box
  g_Stage.HitBox(30) = 24;
  g_Stage.HitBox(25) = 16;  // walking character box
  g_Stage.HitBox(26) = 20;
  g_Stage.HitBox(33) = 30;  // shot box
  g_Stage.HitBox(34) = 10;
  g_Stage.HitBox(41) = 8;  // shot-against-character box
  g_Stage.HitBox(42) = 6;
  struct Case {
    int32_t kind, feet, block;
    int32_t box[4];
  };
  const Case cases[] = {
      {0, 1, 0, {-2, 4, 16, 20}},  // drawn offsets 10, 8: 16 - 10 - 16 / 2, 32 - 8 - 20
      {0, 0, 0, {-2, 2, 16, 20}},   {1, 1, 0, {-9, 3, 30, 10}}, {2, 0, 0, {2, 9, 8, 6}},
      {3, 1, 0, {-10, -8, 32, 32}}, {0, 1, 1, {0, 0, 32, 32}},
  };
  for (const Case& c : cases) {
    g_Stage.HitBox(35) = c.feet;
    g_Stage.HitBox(36) = c.feet;
    cEdChara def = MakeCharaDef(1, 10, 0);
    def.m_nHitBox = static_cast<uint8_t>(c.kind);
    def.m_nSetting127 = static_cast<uint8_t>(c.block);
    cNpc& n = world.CreateNpc(def, 2, 2);
    if (c.block) {
      EXPECT_EQ(n.m_nWidth, 32);
      EXPECT_EQ(n.m_nHeight, 32);
    } else {
      EXPECT_EQ(n.m_nWidth, 12);
      EXPECT_EQ(n.m_nDrawOfsY, c.feet ? 8 : 4);
    }
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(n.m_CharaBox[i], c.box[i]) << c.kind << " " << i;
    if (c.block) {
      EXPECT_EQ(n.m_ShotBox[2], 32);
    } else {
      EXPECT_EQ(n.m_ShotBox[0], 16 - 15 - n.m_nDrawOfsX);
      EXPECT_EQ(n.m_ShotBox[2], 30);
    }
  }
}

TEST_F(NpcTest, AppearanceModesAndGroupActivation) {
  struct Case {
    int32_t mode, col, row;
    bool appears;
  };
  const Case cases[] = {
      {0, 2, 2, true},  {0, 30, 2, false}, {1, 30, 2, false}, {2, 30, 2, true},
      {1, 2, 18, true}, {0, 2, 18, false}, {3, 50, 18, true},
  };
  for (const Case& c : cases) {
    EngineWorld world(Wide(), 1, 0, 1);
    cEdChara def = MakeCharaDef(1, 10, 1);
    def.m_nActivity = static_cast<uint8_t>(c.mode);
    cNpc& n = world.CreateNpc(def, c.col, c.row);
    world.Step(1);
    EXPECT_EQ(n.m_bAppeared != 0, c.appears) << c.mode << " " << c.col << " " << c.row;
    EXPECT_EQ(n.m_bActiveNow != 0, c.appears);
  }
  EngineWorld world(Wide(), 1, 0, 1);
  cEdChara def = MakeCharaDef(1, 10, 1);
  def.m_bGroupMember = 1;
  def.m_sGroup = 5;
  cNpc& far = world.CreateNpc(def, 40, 2);
  world.Step(1);
  EXPECT_EQ(far.m_bActiveNow, 0);
  cNpc& near = world.CreateNpc(def, 3, 2);
  world.Step(1);
  EXPECT_EQ(near.m_bActiveNow, 1);
  EXPECT_EQ(far.m_bActiveNow, 1);  // its group was raised this frame
  EXPECT_EQ(far.m_bAppeared, 0);
}

}  // namespace

namespace {

TEST_F(NpcTest, ItemsOnTheGridAndCarried) {
  EngineWorld world(Wide(), 1, 0.5, 1);
  g_Stage.HitBox(39) = 20;
  g_Stage.HitBox(40) = 28;
  cEdItem def;
  def.m_cScale = 2;
  def.m_Cmds = {MakeRepeat(2, 1), MakeCmd(kCmdPlaySound - kItemCmdKindOffset, 0)};
  def.m_Cmds[0].m_nCategory = def.m_Cmds[1].m_nCategory = kCmdCategoryItem;
  def.m_Cmds[0].m_nKind = kCmdLoop - kItemCmdKindOffset;
  cItem item;
  item.SetDefinition(7, def, 0);
  EXPECT_EQ(item.m_Def.m_Cmds.size(), 2u);  // unrolled
  EXPECT_EQ(item.m_nBaseDrawOfsX, 6);
  EXPECT_EQ(item.m_nWidth, 40);  // size 2
  item.PlaceAtTile(3, 4);
  // Re-centred for its size and lifted to stand on the same ground.
  EXPECT_DOUBLE_EQ(item.m_dX, (10 + 3) * 32 + 6 + 0.5 - 20);
  EXPECT_DOUBLE_EQ(item.m_dY, (10 + 4) * 32 + 2 - (28 + 2));
  cItem copy;
  copy.CopyFrom(item);
  EXPECT_EQ(copy.m_dX, item.m_dX);
  EXPECT_EQ(copy.m_Def.m_cScale, 2);

  cEdChara chara = MakeCharaDef(1, 10, 0);
  cNpc& carrier = world.CreateNpc(chara, 2, 2);
  EXPECT_EQ(carrier.GetDropItem(), nullptr);
  NpcList.emplace_back();
  NpcList.back().Create(99, chara, &def, 0, 0, 0, 0, 0);
  ASSERT_NE(NpcList.back().GetDropItem(), nullptr);
  EXPECT_EQ(NpcList.back().m_Item.m_bAlive, 1);
  EXPECT_EQ(NpcList.back().m_Item.m_nWidth, 20);  // a carried item keeps size 1
}

}  // namespace
