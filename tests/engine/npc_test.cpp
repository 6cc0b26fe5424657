#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
  const int32_t sizes[][2] = {
      {25, 16}, {26, 20},  // walking character box
      {27, 14}, {28, 10},  // flying character box
      {29, 12}, {30, 24},  // walking collision box
      {31, 10}, {32, 16},  // flying collision box
      {33, 30}, {34, 10},  // shot box
      {41, 99}, {42, 99},  // the hero's side: never read here
      {45, 8},  {46, 6},   // shot-against-character box
  };
  for (const auto& v : sizes) g_Stage.HitBox(v[0]) = v[1];
  struct Case {
    int32_t fly, kind, collFeet, boxFeet, block;
    int32_t box[4];
    int32_t drawOfsY;
  };
  const Case cases[] = {
      // Walking collision 12 x 24: offset x 10, y 8 at the feet or 4.
      {0, 0, 1, 1, 0, {-2, 4, 16, 20}, 8},  // 16 - 10 - 16 / 2, 32 - 8 - 20
      {0, 0, 0, 1, 0, {-2, 8, 16, 20}, 4},
      {0, 0, 1, 0, 0, {-2, -2, 16, 20}, 8},  // 16 - 8 - 20 / 2
      {0, 0, 0, 0, 0, {-2, 2, 16, 20}, 4},
      // Flying collision 10 x 16: offset x 11, y 16 at the feet or 8.
      {1, 0, 0, 0, 0, {-2, 3, 14, 10}, 8},
      {1, 0, 1, 1, 0, {-2, 6, 14, 10}, 16},
      {1, 0, 1, 0, 0, {-2, -5, 14, 10}, 16},
      {1, 0, 0, 1, 0, {-2, 14, 14, 10}, 8},
      {0, 1, 1, 0, 0, {-9, 3, 30, 10}, 8},
      {1, 1, 0, 1, 0, {-10, 3, 30, 10}, 8},
      {0, 2, 0, 1, 0, {2, 9, 8, 6}, 4},
      {1, 2, 1, 0, 0, {1, -3, 8, 6}, 16},
      {0, 3, 1, 1, 0, {-10, -8, 32, 32}, 8},
      {1, 3, 0, 0, 0, {-11, -8, 32, 32}, 8},
      {0, 0, 1, 1, 1, {0, 0, 32, 32}, 0},
      {1, 2, 0, 0, 1, {0, 0, 32, 32}, 0},
  };
  for (const Case& c : cases) {
    // The other kind's alignments say the opposite, so a wrong read shows.
    g_Stage.HitBox(c.fly ? 38 : 37) = c.collFeet;
    g_Stage.HitBox(c.fly ? 37 : 38) = !c.collFeet;
    g_Stage.HitBox(c.fly ? 36 : 35) = c.boxFeet;
    g_Stage.HitBox(c.fly ? 35 : 36) = !c.boxFeet;
    cEdChara def = MakeCharaDef(1, 10, c.fly);
    def.m_nHitBox = static_cast<uint8_t>(c.kind);
    def.m_bBlockChara = static_cast<uint8_t>(c.block);
    cNpc& n = world.CreateNpc(def, 2, 2);
    const std::string what = std::to_string(c.fly) + " " + std::to_string(c.kind) + " " +
                             std::to_string(c.collFeet) + std::to_string(c.boxFeet);
    EXPECT_EQ(n.m_nWidth, c.block ? 32 : (c.fly ? 10 : 12)) << what;
    EXPECT_EQ(n.m_nHeight, c.block ? 32 : (c.fly ? 16 : 24)) << what;
    EXPECT_EQ(n.m_nDrawOfsY, c.drawOfsY) << what;
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(n.m_CharaBox[i], c.box[i]) << what << " " << i;
    if (c.block) {
      EXPECT_EQ(n.m_ShotBox[2], 32);
    } else {
      EXPECT_EQ(n.m_ShotBox[0], 16 - 15 - n.m_nDrawOfsX) << what;
      EXPECT_EQ(n.m_ShotBox[1], 16 - 5 - n.m_nDrawOfsY) << what;
      EXPECT_EQ(n.m_ShotBox[2], 30);
      EXPECT_EQ(n.m_ShotBox[3], 10);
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

TEST_F(NpcTest, AppearanceRules) {
  // Rule 0 follows the screen, rule 1 stays once reached, rule 2 runs as
  // rule 0 whatever its label says.
  struct Case {
    int32_t rule, col;
    int32_t active[2];  // where it stands, then after moving on screen / off it
  };
  const Case cases[] = {
      {0, 2, {1, 0}}, {1, 2, {1, 1}}, {2, 2, {1, 0}}, {0, 40, {0, 1}}, {2, 40, {0, 1}},
  };
  for (const Case& c : cases) {
    EngineWorld world(Wide(), 1, 0, 1);
    cEdChara def = MakeCharaDef(1, 10, 1);
    def.m_nAppear = static_cast<uint8_t>(c.rule);
    cNpc& n = world.CreateNpc(def, c.col, 2);
    world.Step(1);
    EXPECT_EQ(n.m_bActiveNow, c.active[0]) << c.rule << " " << c.col;
    n.m_dX += (c.col < 20 ? 38 : -38) * 32;
    n.OnMovedX();
    world.Step(1);
    EXPECT_EQ(n.m_bActiveNow, c.active[1]) << c.rule << " " << c.col;
  }
  // Rule 2 off screen is woken by its group, raised by a member on screen.
  EngineWorld world(Wide(), 1, 0, 1);
  cEdChara def = MakeCharaDef(1, 10, 1);
  def.m_bGroupMember = 1;
  def.m_sGroup = 7;
  def.m_nAppear = 2;
  cNpc& far = world.CreateNpc(def, 40, 2);
  world.Step(1);
  EXPECT_EQ(far.m_bActiveNow, 0);
  def.m_nAppear = 0;
  world.CreateNpc(def, 3, 2);
  world.Step(1);
  EXPECT_EQ(far.m_bActiveNow, 1);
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

TEST_F(NpcTest, BadgeShowsInTheLastThirdOfItsCycle) {
  EngineWorld world(Wide(), 1, 0, 1);
  cNpc& n = world.CreateNpc(MakeCharaDef(1, 10, 1), 2, 2);
  n.m_bOnScreen = 1;
  EXPECT_EQ(n.StepBadge(), 0);  // no badge: no count
  EXPECT_EQ(n.m_nBadgeBlink, 0);
  n.m_bBadgeIcon = 1;
  std::string shown;
  for (int32_t i = 0; i < 192; ++i) shown += n.StepBadge() ? '1' : '0';
  const std::string cycle = std::string(63, '0') + std::string(33, '1');
  EXPECT_EQ(shown, cycle + cycle);
  n.m_Item.m_Def.m_bHidden = 1;
  EXPECT_EQ(n.StepBadge(), 0);
  EXPECT_EQ(n.m_nBadgeBlink, 0);
  n.m_Item.m_Def.m_bHidden = 0;
  n.m_bOnScreen = 0;
  EXPECT_EQ(n.StepBadge(), 0);
  EXPECT_EQ(n.m_nBadgeBlink, 0);
}

// The badge is the carried item's pick-up display byte: on for an item
// that shows itself when taken (any non-zero byte), off for one that does
// not and for a character that carries nothing.
TEST_F(NpcTest, BadgeFlagIsTheCarriedItemsPickUpDisplay) {
  EngineWorld world(Wide(), 1, 0, 1);
  const cEdChara chara = MakeCharaDef(1, 10, 0);
  cEdItem item;
  item.m_sGraphic = 3;
  ASSERT_EQ(item.m_bPickupDisplay, 1);  // the default
  struct Case {
    const cEdItem* item;
    uint8_t display;
    int32_t badge;
  } const cases[] = {{&item, 1, 1}, {&item, 0, 0}, {&item, 2, 1}, {nullptr, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "item " << (c.item != nullptr) << ", display " << int{c.display});
    item.m_bPickupDisplay = c.display;
    NpcList.emplace_back();
    cNpc& n = NpcList.back();
    n.m_bBadgeIcon = 1 - c.badge;  // what Create must overwrite
    n.Create(5, chara, c.item, 0, 0, 0, 0, 0);
    EXPECT_EQ(n.m_bBadgeIcon, c.badge);
    EXPECT_EQ(n.m_nBadgeBlink, 0);
  }
}

// A carried item's badge counts and shows (33 of every 96 frames) unless the
// character or the item is transparent; then it neither shows nor counts.
TEST_F(NpcTest, BadgeBlinksOnlyWhileNeitherTheCharacterNorTheItemIsTransparent) {
  EngineWorld world(Wide(), 1, 0, 1);
  struct Case {
    uint8_t charaTransparent, itemHidden;
    int32_t shown;  // frames of 96 with the icon
  } const cases[] = {{0, 0, 33}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "character transparent " << int{c.charaTransparent}
                                    << ", item hidden " << int{c.itemHidden});
    cEdChara chara = MakeCharaDef(1, 10, 0);
    chara.m_bTransparent = c.charaTransparent;
    cEdItem item;
    item.m_sGraphic = 3;
    item.m_bHidden = c.itemHidden;
    NpcList.emplace_back();
    cNpc& n = NpcList.back();
    n.Create(5, chara, &item, 0, 0, 0, 0, 0);
    n.m_bOnScreen = 1;
    std::string frames;
    for (int32_t i = 0; i < 96; ++i) frames += n.StepBadge() != 0 ? '1' : '0';
    EXPECT_EQ(std::count(frames.begin(), frames.end(), '1'), c.shown) << frames;
    if (c.shown != 0) {
      EXPECT_EQ(frames, std::string(63, '0') + std::string(33, '1'));
    }
    EXPECT_EQ(n.m_nBadgeBlink, 0);  // a whole cycle counted, or nothing
  }
}

TEST_F(NpcTest, BoxEdgesStartFromTheWholePixelPosition) {
  struct Case {
    double x, y;
    int32_t left, top;  // whole-pixel position the edges start from
  };
  const Case cases[] = {
      {100.5, 40.75, 100, 40}, {100.0, 40.0, 100, 40}, {-3.7, -0.5, -3, 0}, {-0.25, -32.9, 0, -32},
  };
  const int32_t chara[4] = {3, -5, 12, 20};
  const int32_t shot[4] = {-2, 7, 30, 10};
  for (const Case& c : cases) {
    cNpc n;
    std::copy(chara, chara + 4, n.m_CharaBox);
    std::copy(shot, shot + 4, n.m_ShotBox);
    n.m_dX = c.x;
    n.m_dY = c.y;
    const std::string what = std::to_string(c.x) + " " + std::to_string(c.y);
    // A move along x refreshes only the left and right edges.
    std::fill(n.m_CharaBoxEdge, n.m_CharaBoxEdge + 4, -999.0);
    std::fill(n.m_ShotBoxEdge, n.m_ShotBoxEdge + 4, -999.0);
    n.UpdateRectX();
    EXPECT_EQ(n.m_CharaBoxEdge[0], c.left + 3) << what;
    EXPECT_EQ(n.m_CharaBoxEdge[2], c.left + 3 + 12 - 1) << what;
    EXPECT_EQ(n.m_ShotBoxEdge[0], c.left - 2) << what;
    EXPECT_EQ(n.m_ShotBoxEdge[2], c.left - 2 + 30 - 1) << what;
    EXPECT_EQ(n.m_CharaBoxEdge[1], -999.0) << what;
    EXPECT_EQ(n.m_ShotBoxEdge[3], -999.0) << what;
    // And a move along y only the top and bottom.
    std::fill(n.m_CharaBoxEdge, n.m_CharaBoxEdge + 4, -999.0);
    std::fill(n.m_ShotBoxEdge, n.m_ShotBoxEdge + 4, -999.0);
    n.UpdateRectY();
    EXPECT_EQ(n.m_CharaBoxEdge[1], c.top - 5) << what;
    EXPECT_EQ(n.m_CharaBoxEdge[3], c.top - 5 + 20 - 1) << what;
    EXPECT_EQ(n.m_ShotBoxEdge[1], c.top + 7) << what;
    EXPECT_EQ(n.m_ShotBoxEdge[3], c.top + 7 + 10 - 1) << what;
    EXPECT_EQ(n.m_CharaBoxEdge[0], -999.0) << what;
    EXPECT_EQ(n.m_ShotBoxEdge[2], -999.0) << what;
  }
}

TEST_F(NpcTest, PlacedCharacterBoxesSitOnWholePixels) {
  EngineWorld world(Wide(), 1, 0, 1);
  cNpc& n = world.CreateNpc(MakeCharaDef(1, 10, 0), 4, 3);
  ASSERT_NE(n.m_dX, static_cast<double>(static_cast<int32_t>(n.m_dX)));  // placed half a pixel in
  const int32_t x = static_cast<int32_t>(n.m_dX);
  const int32_t y = static_cast<int32_t>(n.m_dY);
  EXPECT_EQ(n.m_CharaBoxEdge[0], x + n.m_CharaBox[0]);
  EXPECT_EQ(n.m_CharaBoxEdge[2], x + n.m_CharaBox[0] + n.m_CharaBox[2] - 1);
  EXPECT_EQ(n.m_ShotBoxEdge[0], x + n.m_ShotBox[0]);
  EXPECT_EQ(n.m_CharaBoxEdge[1], y + n.m_CharaBox[1]);
  EXPECT_EQ(n.m_ShotBoxEdge[3], y + n.m_ShotBox[1] + n.m_ShotBox[3] - 1);
}

}  // namespace
