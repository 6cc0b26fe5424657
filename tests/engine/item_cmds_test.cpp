#include "engine/objects/item_cmds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/ed_cmd.h"
#include "content/palette.h"
#include "engine/commands/cmd_table.h"
#include "engine/commands/flow_cmds.h"
#include "engine/flow/param_ranges.h"
#include "engine/objects/hero.h"
#include "engine/objects/npc.h"
#include "project/frame_tables.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

class ItemCmdsTest : public EngineFixture {
 protected:
  void TearDown() override {
    g_AnimeFrameTables.clear();
    g_CommonPalette = cEdPalette();
    EngineFixture::TearDown();
  }
};

// The action kinds the item kinds share all have a body both tables call,
// but the message (chained apart) and the loop (unrolled beforehand).
TEST(SharedCmdBodiesTest, EveryKindButMessageAndLoop) {
  for (int32_t k = kCmdStageClear; k < kCmdKindCount; ++k)
    EXPECT_EQ(SharedCmdBodies[k - kCmdStageClear] == nullptr, k == kCmdMessage || k == kCmdLoop)
        << k;
}

const std::vector<std::string> kItemCmdRoom(6, std::string(12, '.'));

cEdCmd ItemCmd(int32_t kind, std::vector<int32_t> params = {}) {
  cEdCmd c = MakeCmd(kind, 0, 0, 0, std::move(params));
  c.m_nCategory = kCmdCategoryItem;
  return c;
}

cEdCmd CodeCmd(const std::string& code) {
  cEdCmd c = ItemCmd(kCmdCode - kItemCmdKindOffset);
  c.m_strName = code;
  return c;
}

// The hero's HP set to `hp` (a status command: status 1, operator "=").
cEdCmd SetHp(int32_t hp) {
  return ItemCmd(kCmdStatusOp - kItemCmdKindOffset, {0, 0, 0, 0, 1, 0, 0, hp});
}

cEdChara ItemCmdsEnemyDef() {
  cEdChara d = MakeCharaDef(1, 10, 0);
  d.m_nSide = 2;  // not the hero's side
  return d;
}

// A stage with the hero and one computer character of the other side.
struct ItemCmdScene {
  EngineWorld world{kItemCmdRoom, 1, 0.5, 1};
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 2, 2);
  cNpc& npc = world.AddNpc(ItemCmdsEnemyDef(), 6, 2);
};

TEST_F(ItemCmdsTest, EachKindActsOnTheHero) {
  struct Row {
    int32_t kind;
    std::vector<int32_t> params;
    std::function<void(ItemCmdScene&, cEdCmd&)> setup;  // may be empty
    int32_t result;
    // Checks the effect; empty: the kinds that do nothing (yet) leave the
    // whole stage as it was.
    std::function<void(ItemCmdScene&, double x0)> check;
  };
  const Row rows[] = {
      {0, {}, {}, 0, {}},
      {2,
       {1, 7},
       {},
       1,
       [](ItemCmdScene& s, double) {
         EXPECT_EQ(s.world.Game().m_nNextStage, 7);
         EXPECT_EQ(s.world.Game().m_nEndRequest, 0);  // the caller stores the result
       }},
      {3, {}, {}, 0, {}},
      {4, {}, {}, 0, [](ItemCmdScene& s, double) { EXPECT_EQ(s.world.Game().m_bItemMsgShown, 1); }},
      {5,
       {},
       [](ItemCmdScene&, cEdCmd& cmd) {
         cmd.NewMove();
         cmd.m_pMove->m_nDirection = 3;  // right, 2 half blocks
         cmd.m_pMove->m_sDistance = 2;
       },
       0,
       [](ItemCmdScene& s, double x0) { EXPECT_EQ(s.hero.m_dX, x0 + 32); }},
      {6, {1, 1}, {}, 0, [](ItemCmdScene& s, double) { EXPECT_EQ(s.hero.m_vTarget[1], &s.hero); }},
      {7, {0, 0, 0, 0, 1, 0, 0, 7}, {}, 0, [](ItemCmdScene& s, double) { EXPECT_EQ(s.hero.m_nHp, 7); }},
      {8, {0, 1, 1}, {}, 0, [](ItemCmdScene& s, double) { EXPECT_EQ(s.hero.m_Def.m_bTransparent, 1); }},
      {9,
       {0, 0, 1},
       [](ItemCmdScene& s, cEdCmd& cmd) { cmd.m_Params[1] = s.npc.Faction() & 7; },
       0,
       [](ItemCmdScene& s, double) {
         EXPECT_EQ(s.npc.HasVanished(), 1);
         EXPECT_EQ(s.hero.m_nHp, 10);
       }},
      {10,
       {0, 1},
       [](ItemCmdScene&, cEdCmd&) {
         g_CommonPalette.m_Items.resize(2);
         g_CommonPalette.m_Items[1].m_Cmds = {ItemCmd(2, {1, 9})};
       },
       0,
       [](ItemCmdScene& s, double) {
         EXPECT_EQ(s.world.Game().m_nNextStage, 9);
         EXPECT_EQ(s.world.Game().m_nEndRequest, 1);
       }},
      {11,
       {4, 70000, -3},
       {},
       0,
       [](ItemCmdScene& s, double) {
         EXPECT_EQ(s.hero.m_Def.m_nGraphicKind, 4);
         EXPECT_EQ(s.hero.m_nGraphic, 4464);
       }},
      {12,
       {},
       [](ItemCmdScene&, cEdCmd& cmd) {
         EngineWorld::AddAnimeSet(10, 1);
         cmd.m_Params[0] = EngineWorld::AddAnimeSet(20, 1);
       },
       0,
       [](ItemCmdScene& s, double) { EXPECT_EQ(s.hero.m_Anime.GetFrame(), 20); }},
      {13,
       {},
       [](ItemCmdScene&, cEdCmd& cmd) {
         cmd.m_Params[0] = EngineWorld::AddAnime({{7, 2}});
         BuildAnimeFrameTables(g_AnimeFrameTables);
       },
       0,
       [](ItemCmdScene& s, double) { EXPECT_EQ(s.hero.m_AnimeList.size(), 1u); }},
      {14, {}, {}, 0, {}},
      {15, {}, {}, 0, {}},
      {16, {}, {}, 0, {}},
      {17, {}, {}, 0, {}},
      {18, {}, {}, 0, {}},
      {19, {}, {}, 0, {}},
      {20,
       {7},
       {},
       0,
       [](ItemCmdScene& s, double) { EXPECT_EQ(s.world.sounds, std::vector<int32_t>{7 + 16}); }},
      {21, {}, {}, 0, {}},
      {22,
       {},
       [](ItemCmdScene&, cEdCmd& cmd) { cmd.m_strName = "v1 = 5"; },
       0,
       [](ItemCmdScene& s, double) { EXPECT_EQ(s.hero.m_vVar[1], 5); }},
      {23,
       {22, 1, 0, 3, 9},
       {},
       0,
       [](ItemCmdScene& s, double) { EXPECT_EQ(s.hero.m_ParamChanges.size(), 1u); }},
      {24, {2, 1}, {}, 0, {}},
      {25, {}, {}, 0, {}},  // outside the table
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("item kind " + std::to_string(r.kind));
    ItemCmdScene s;
    std::vector<cEdCmd> list = {ItemCmd(r.kind, r.params)};
    if (r.setup) r.setup(s, list[0]);
    const double x0 = s.hero.m_dX;
    const std::string before = s.world.Dump();
    EXPECT_EQ(s.hero.RunItemCmds(list), r.result);
    if (r.check) {
      r.check(s, x0);
    } else {
      EXPECT_EQ(s.world.Dump(), before);
      EXPECT_TRUE(s.world.sounds.empty());
    }
  }
}

TEST_F(ItemCmdsTest, TheListStopsAtAStageChangeAndAtTheHerosDeath) {
  const cEdCmd sound = ItemCmd(kCmdPlaySound - kItemCmdKindOffset, {3});
  const cEdCmd stage = ItemCmd(kCmdStageClear - kItemCmdKindOffset, {1, 4});
  struct Case {
    std::vector<cEdCmd> list;
    int32_t result;
    size_t sounds;
  };
  const Case cases[] = {
      {{sound, sound}, 0, 2},    {{stage, sound}, 1, 0}, {{sound, SetHp(0), sound}, 2, 1},
      {{SetHp(0), stage}, 2, 0},  // death is seen before the next command
      {{SetHp(3), sound}, 0, 1},
  };
  for (const Case& c : cases) {
    ItemCmdScene s;
    std::vector<cEdCmd> list = c.list;
    s.world.Game().m_bItemMsgShown = 1;  // a run starts a new message chain
    EXPECT_EQ(s.hero.RunItemCmds(list), c.result);
    EXPECT_EQ(s.world.sounds.size(), c.sounds);
    EXPECT_EQ(s.world.Game().m_bItemMsgShown, 0);
  }
}

TEST_F(ItemCmdsTest, AnItemListThatGetsItselfStopsSixteenDeep) {
  // Each level counts itself in variable 1 after its nested get-item; with
  // a stage change at its end each level's list ends with 1 and stores it.
  struct Case {
    bool stageChange;
    int32_t request;
  };
  for (const Case c : {Case{false, 0}, Case{true, 1}}) {
    ItemCmdScene s;
    g_CommonPalette.m_Items.resize(2);
    std::vector<cEdCmd>& list = g_CommonPalette.m_Items[1].m_Cmds;
    list = {ItemCmd(kCmdGetItem - kItemCmdKindOffset, {0, 1}), CodeCmd("v1 = v1 + 1")};
    if (c.stageChange) list.push_back(ItemCmd(kCmdStageClear - kItemCmdKindOffset, {1, 4}));
    s.world.Game().m_nEndRequest = 5;
    EXPECT_EQ(s.hero.RunItemCmds(list), c.stageChange ? 1 : 0);
    EXPECT_EQ(s.hero.m_vVar[1], kMaxGetItemDepth + 1);  // the outer list and 16 nested
    EXPECT_EQ(s.world.Game().m_nEndRequest, c.request);
  }
}

TEST_F(ItemCmdsTest, ArrangeCommandsChangeTheNextOtherCommandInOrder) {
  InitCmdParamRanges();
  // The next stage's number = 5, then x 3.
  const cEdCmd set = ItemCmd(kCmdArrange - kItemCmdKindOffset, {17, 0, 0, 3, 5});
  const cEdCmd times = ItemCmd(kCmdArrange - kItemCmdKindOffset, {17, 0, 3, 3, 3});
  const cEdCmd sound = ItemCmd(kCmdPlaySound - kItemCmdKindOffset, {3});
  const cEdCmd stage = ItemCmd(kCmdStageClear - kItemCmdKindOffset, {1, 2});
  struct Case {
    std::vector<cEdCmd> list;
    int32_t next;
  };
  const Case cases[] = {
      {{set, times, stage}, 15},
      {{times, set, stage}, 5},
      {{set, times, sound, stage}, 2},  // the sound took the changes away
  };
  for (const Case& c : cases) {
    ItemCmdScene s;
    std::vector<cEdCmd> list = c.list;
    EXPECT_EQ(s.hero.RunItemCmds(list), 1);
    EXPECT_EQ(s.world.Game().m_nNextStage, c.next);
    EXPECT_EQ(list.back().m_Params[1], c.next);  // the item keeps the change
    EXPECT_TRUE(s.hero.m_ParamChanges.empty());
  }
}

std::vector<int32_t> FlowIds(const cHero& hero) {
  std::vector<int32_t> ids;
  for (const cEdFlow& f : hero.m_vFlow) ids.push_back(f.m_nId);
  return ids;
}

TEST_F(ItemCmdsTest, FlowChangesAddReplaceAndDeleteOrWaitForThePass) {
  struct Case {
    int32_t op, id;
    std::vector<int32_t> want;
  };
  const Case cases[] = {
      {kItemFlowAdd, 0, {1, 2, 3, 9}}, {kItemFlowChange, 2, {1, 9, 3}},
      {kItemFlowDelete, 2, {1, 3}},    {kItemFlowChange, 7, {1, 2, 3, 9}},
      {kItemFlowChange, 0, {9}},       {3, 2, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.op) + "/" + std::to_string(c.id));
    for (const bool inPass : {false, true}) {
      ItemCmdScene s;
      const cEdCmd wait = MakeCmd(1, 10);
      s.hero.InstallFlows(
          {MakeFlow(22, {wait}, 1), MakeFlow(22, {wait}, 2), MakeFlow(22, {wait}, 3)}, 0, -1);
      cEdCmd change = ItemCmd(kItemCmdFlowChange, {c.op, c.id});
      change.m_Flows = {MakeFlow(22, {wait}, 9)};
      std::vector<cEdCmd> list = {change};
      cGameState& game = s.world.Game();
      if (inPass) game.m_lpCurChara = &s.hero;
      EXPECT_EQ(s.hero.RunItemCmds(list), 0);
      if (inPass) {
        EXPECT_EQ(FlowIds(s.hero), (std::vector<int32_t>{1, 2, 3}));
        ASSERT_EQ(s.hero.m_PendingFlowChanges.size(), 1u);
        game.m_lpCurChara = nullptr;
        RunPendingFlowChanges(s.hero);
        EXPECT_TRUE(s.hero.m_PendingFlowChanges.empty());
      }
      EXPECT_EQ(FlowIds(s.hero), c.want);
      ASSERT_EQ(s.hero.m_vRunFlow.size(), c.want.size());
      for (size_t i = 0; i < c.want.size(); ++i)
        EXPECT_EQ(s.hero.m_vRunFlow[i].m_lpFlow, &s.hero.m_vFlow[i]);
    }
  }
}

}  // namespace
