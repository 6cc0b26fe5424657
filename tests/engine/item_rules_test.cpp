#include "engine/rules/item_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ed_cmd.h"
#include "content/ed_item.h"
#include "content/ed_stage.h"
#include "content/palette.h"
#include "engine/commands/flow_cmds.h"
#include "engine/objects/hero.h"
#include "engine/objects/item.h"
#include "engine/state/map_tiles.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

class ItemRulesTest : public EngineFixture {
 protected:
  void TearDown() override {
    g_CommonPalette = cEdPalette();
    EngineFixture::TearDown();
  }
};

const std::vector<std::string> kItemRuleRoom(6, std::string(12, '.'));

cEdCmd RuleItemCmd(int32_t kind, std::vector<int32_t> params = {}) {
  cEdCmd c = MakeCmd(kind, 0, 0, 0, std::move(params));
  c.m_nCategory = kCmdCategoryItem;
  return c;
}

cEdCmd RuleCodeCmd(const std::string& code) {
  cEdCmd c = RuleItemCmd(kCmdCode - kItemCmdKindOffset);
  c.m_strName = code;
  return c;
}

const cEdCmd kCount = RuleCodeCmd("v1 = v1 + 1");

cEdCmd SoundCmd(int32_t sound) { return RuleItemCmd(kCmdPlaySound - kItemCmdKindOffset, {sound}); }

// A placed, active item with a picture at stage tile (col, row).
cItem& AddItem(int32_t col, int32_t row, uint8_t mode, std::vector<cEdCmd> cmds,
               int16_t sound = 0) {
  cEdItem def;
  def.m_sGraphic = 1;
  def.m_nTakeMode = mode;
  def.m_sSound = sound;
  def.m_Cmds = std::move(cmds);
  const int32_t key = static_cast<int32_t>(ItemList.size()) + 100;
  ItemList.emplace_back();
  cItem& item = ItemList.back();
  item.SetDefinition(key, def, 0);
  item.PlaceAtTile(col, row);
  item.m_bActive = 1;
  return item;
}

// The hero's item box put at (left, top, right, bottom).
void PutItemBox(cHero& hero, double l, double t, double r, double b) {
  hero.m_ItemBoxEdge[0] = l;
  hero.m_ItemBoxEdge[1] = t;
  hero.m_ItemBoxEdge[2] = r;
  hero.m_ItemBoxEdge[3] = b;
}

void PutOn(cHero& hero, const cItem& item) {
  PutItemBox(hero, item.m_dX, item.m_dY, item.m_dRight, item.m_dBottom);
}

struct ItemRuleScene {
  EngineWorld world{kItemRuleRoom, 1, 0.5, 1};
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 1, 1);
  cTestGame& game = world.Game();
};

TEST_F(ItemRulesTest, TheStagesItemSizeIsCentredInTheCellAndMeetsOnItsEdges) {
  struct Case {
    double dl, dt;  // the hero's one-pixel box, from the item's right and bottom edges
    bool taken;
  };
  const Case cases[] = {
      {0, 0, true}, {1, 0, false}, {0, 1, false}, {-19, -9, true}, {-20, 0, false}};
  for (const Case& c : cases) {
    ItemRuleScene s;
    g_Stage.HitBox(39) = 20;
    g_Stage.HitBox(40) = 10;
    cItem& item = AddItem(3, 2, kItemTakeOnce, {kCount});
    EXPECT_EQ(item.m_nBaseDrawOfsX, 6);
    EXPECT_EQ(item.m_nBaseDrawOfsY, 11);
    EXPECT_DOUBLE_EQ(item.m_dX, (3 + kMapMargin) * 32 + 6 + 0.5);
    EXPECT_DOUBLE_EQ(item.m_dY, (2 + kMapMargin) * 32 + 11);
    EXPECT_DOUBLE_EQ(item.m_dRight - item.m_dX, 19);
    EXPECT_DOUBLE_EQ(item.m_dBottom - item.m_dY, 9);
    const double x = item.m_dRight + c.dl, y = item.m_dBottom + c.dt;
    PutItemBox(s.hero, x, y, x, y);
    EXPECT_EQ(s.game.CheckItems(s.hero), 0);
    EXPECT_EQ(s.hero.m_vVar[1], c.taken ? 1 : 0) << c.dl << "," << c.dt;
    EXPECT_EQ(ItemList.size(), c.taken ? 0u : 1u);
  }
}

TEST_F(ItemRulesTest, AStageChangeEndsThePassAfterItsItemIsGone) {
  ItemRuleScene s;
  const cEdCmd change = RuleItemCmd(kCmdStageClear - kItemCmdKindOffset, {1, 7});
  cItem& first = AddItem(2, 2, kItemTakeOnce, {change, SoundCmd(3)});
  AddItem(2, 2, kItemTakeOnce, {kCount}, 5);
  PutOn(s.hero, first);
  EXPECT_EQ(s.game.CheckItems(s.hero), 1);
  EXPECT_EQ(s.game.m_nNextStage, 7);
  ASSERT_EQ(ItemList.size(), 1u);
  EXPECT_EQ(ItemList.front().m_Def.m_sSound, 5);  // the second one is left
  EXPECT_TRUE(s.world.sounds.empty());
  EXPECT_EQ(s.hero.m_vVar[1], 0);
  EXPECT_EQ(FiredTriggers(s.hero), std::vector<int32_t>{8});
}

TEST_F(ItemRulesTest, AnyNumberItemIsTakenAgainOnlyAfterTheHeroLeftIt) {
  ItemRuleScene s;
  cItem& item = AddItem(4, 2, kItemTakeAlways, {kCount});
  const bool on[] = {true, true, false, true, true};
  const int32_t want[] = {1, 1, 1, 2, 2};
  for (size_t i = 0; i < std::size(on); ++i) {
    if (on[i])
      PutOn(s.hero, item);
    else
      PutItemBox(s.hero, 0, 0, 1, 1);
    EXPECT_EQ(s.game.CheckItems(s.hero), 0);
    EXPECT_EQ(s.hero.m_vVar[1], want[i]) << i;
  }
  EXPECT_EQ(ItemList.size(), 1u);
  EXPECT_EQ(FiredTriggers(s.hero).size(), 4u);  // every check that met it
}

TEST_F(ItemRulesTest, AFlowChangeTakenDuringTheHerosPassWaitsForItsEnd) {
  const cEdCmd wait = MakeCmd(1, 10);
  for (const bool inPass : {false, true}) {
    ItemRuleScene s;
    s.hero.InstallFlows({MakeFlow(22, {wait}, 1), MakeFlow(22, {wait}, 2)}, 0, -1);
    cEdCmd change = RuleItemCmd(kItemCmdFlowChange, {1, 2});
    change.m_Flows = {MakeFlow(22, {wait}, 9)};
    PutOn(s.hero, AddItem(2, 2, kItemTakeOnce, {change}));
    if (inPass) s.game.m_lpCurChara = &s.hero;
    EXPECT_EQ(s.game.CheckItems(s.hero), 0);
    s.game.m_lpCurChara = nullptr;
    const auto ids = [&] {
      std::vector<int32_t> v;
      for (const cEdFlow& f : s.hero.m_vFlow) v.push_back(f.m_nId);
      return v;
    };
    EXPECT_EQ(ids(), inPass ? (std::vector<int32_t>{1, 2}) : (std::vector<int32_t>{1, 9}));
    s.hero.AfterFlowPass();
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 9}));
  }
}

TEST_F(ItemRulesTest, AnItemThatGetsItselfThroughThePaletteStopsAtTheDepthGuard) {
  ItemRuleScene s;
  g_CommonPalette.m_Items.resize(2);
  const cEdCmd get = RuleItemCmd(kCmdGetItem - kItemCmdKindOffset, {0, 1});
  g_CommonPalette.m_Items[1].m_Cmds = {get, kCount};
  PutOn(s.hero, AddItem(2, 2, kItemTakeOnce, {get}));
  EXPECT_EQ(s.game.CheckItems(s.hero), 0);
  EXPECT_EQ(s.hero.m_vVar[1], kMaxGetItemDepth);
  EXPECT_TRUE(ItemList.empty());
}

TEST_F(ItemRulesTest, OnlyALiveItemWithAPictureThatCanBeTakenIsApplied) {
  struct Case {
    const char* name;
    void (*spoil)(cItem&);
    bool applied;
  };
  const Case cases[] = {
      {"plain", [](cItem&) {}, true},
      {"no picture", [](cItem& i) { i.m_nGraphic = 0; }, false},
      {"never taken", [](cItem& i) { i.m_Def.m_nTakeMode = kItemTakeNever; }, false},
      {"inactive", [](cItem& i) { i.m_bActive = 0; }, false},
  };
  for (const Case& c : cases) {
    ItemRuleScene s;
    cItem& item = AddItem(2, 2, kItemTakeOnce, {kCount}, 3);
    c.spoil(item);
    EXPECT_EQ(ApplyItem(&item, s.hero), 0) << c.name;
    EXPECT_EQ(s.hero.m_vVar[1], c.applied ? 1 : 0) << c.name;
    EXPECT_EQ(s.world.sounds, c.applied ? std::vector<int32_t>{19} : std::vector<int32_t>{})
        << c.name;
  }
  ItemRuleScene s;
  EXPECT_EQ(ApplyItem(nullptr, s.hero), 0);
}

}  // namespace
