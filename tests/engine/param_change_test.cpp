#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "content/ed_cmd.h"
#include "content/ed_shot.h"
#include "engine/flow/param_change.h"
#include "engine/flow/flow_compare.h"
#include "engine/flow/param_ranges.h"
#include "engine/objects/hero.h"
#include "engine/objects/npc.h"
#include "engine/rules/placement.h"
#include "project/save_data.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

class ParamChangeTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    InitCmdParamRanges();
  }
};

const std::vector<std::string> kParamChangeMap(15, std::string(20, '.'));

cParamChange Change(int32_t kind, int32_t n, int32_t op, int32_t source, int32_t value) {
  return cParamChange{{kind, n, op, source, value}};
}

TEST_F(ParamChangeTest, OneChangeComputesClampsAndStores) {
  EngineWorld world(kParamChangeMap, 1, 0.5, 1);
  cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 0), 2, 2);
  cEdCmd shot = MakeCmd(11, 1);
  shot.m_pShot = std::make_shared<cEdShot>();
  cEdShot& s = *shot.m_pShot;
  s.m_nCount = 125;
  // "発射数" + 1 accumulates up to 127; a change for another kind is dropped.
  for (int32_t i = 0; i < 4; ++i) ApplyParamChange(shot, Change(11, 5, 1, 3, 1), &npc);
  EXPECT_EQ(s.m_nCount, 127);
  cEdCmd jump = MakeCmd(10, 1);
  ApplyParamChange(jump, Change(11, 5, 1, 3, 1), &npc);
  ApplyParamChange(shot, Change(10, 0, 0, 3, 1), &npc);
  EXPECT_EQ(s.m_nCount, 127);
  // Formation values take the bounds of the formation's label; a label
  // without bounds forces 0.
  s.m_nFormation = 2;
  ApplyParamChange(shot, Change(11, 2, 0, 3, 500), &npc);
  EXPECT_EQ(s.m_sFormationValue[0], 180);
  ApplyParamChange(shot, Change(11, 3, 0, 3, 500), &npc);
  EXPECT_EQ(s.m_sFormationValue[1], 0);
  s.m_nMoveType = 4;
  ApplyParamChange(shot, Change(11, 16, 0, 3, 5000), &npc);
  EXPECT_EQ(s.m_sMoveTypeValue[1], 999);
  // Sources: character variable 0 is allowed, common and stage variable 0
  // are not; an index past the list does nothing.
  cEdCmd status = MakeCmd(22, 1);
  npc.m_vVar[0] = 42;
  g_SaveData.vCommonVars[0] = 7;
  ApplyParamChange(status, Change(22, 0, 0, 2, 0), &npc);
  EXPECT_EQ(status.m_Params[8], 42);
  ApplyParamChange(status, Change(22, 0, 0, 0, 0), &npc);
  ApplyParamChange(status, Change(22, 0, 0, 1, 0), &npc);
  ApplyParamChange(status, Change(22, 0, 0, 2, 9), &npc);
  EXPECT_EQ(status.m_Params[8], 42);
  g_SaveData.vCommonVars[5] = 65536;
  world.Game().m_vStageVar[5] = -65536;
  ApplyParamChange(status, Change(22, 0, 0, 0, 5), &npc);
  ApplyParamChange(status, Change(22, 0, 3, 1, 5), &npc);
  EXPECT_EQ(status.m_Params[8], -999999);  // the product's own sign
  ApplyParamChange(status, Change(22, 1, 0, 3, 65536), &npc);
  ApplyParamChange(status, Change(22, 1, 3, 3, 65536), &npc);
  EXPECT_EQ(status.m_Params[9], 999999);
  ApplyParamChange(status, Change(22, 1, 4, 3, 0), &npc);
  ApplyParamChange(status, Change(22, 1, 6, 3, -50), &npc);
  EXPECT_EQ(status.m_Params[9], -500000);
}

// Like placed definitions share one flow list; a change queued for one
// character's command goes to a copy of its own, and every record of that
// character points into the copy while the others keep the shared list.
TEST_F(ParamChangeTest, LikePlacedCharactersShareFlowsUntilOneChangesThem) {
  EngineWorld world(kParamChangeMap, 1, 0.5, 1);
  cEdChara like = MakeCharaDef(1, 10, 0);
  like.m_Flows = {MakeFlow(0, {MakeCmd(22, 1), MakeCmd(22, 1)}), MakeFlow(0, {MakeCmd(22, 1)})};
  cEdChara other = like;
  other.m_Flows[1].m_Cmds[0].m_Params[8] = 1;
  std::vector<cEdChara> defs = {like, like, other, like};
  for (size_t i = 0; i < defs.size(); ++i) defs[i].m_wTileX = static_cast<uint16_t>(2 + i);
  NpcList.clear();
  cLikeFlows shared;
  int32_t serial = 0;
  for (cEdChara& def : defs) PlacePlacedChara(NpcList, serial, def, nullptr, shared);
  ASSERT_EQ(NpcList.size(), 4u);
  cNpc& a = NpcList.front();
  cNpc& b = *std::next(NpcList.begin());
  cNpc& c = *std::next(NpcList.begin(), 2);
  EXPECT_EQ(&a.m_vFlow[0], &b.m_vFlow[0]);
  EXPECT_EQ(&a.m_vFlow[0], &NpcList.back().m_vFlow[0]);  // past an unlike one
  EXPECT_NE(&a.m_vFlow[0], &c.m_vFlow[0]);
  EXPECT_EQ(c.m_vFlow[1].m_Cmds[0].m_Params[8], 1);
  for (const cEdChara& def : defs) EXPECT_EQ(def.m_Flows.size(), 2u);  // given back
  EXPECT_TRUE(a.m_Def.m_Flows.empty());
  cGameState& game = world.Game();
  cRunFlow& flow = a.m_vRunFlow[0];
  game.m_lpCurChara = &a;
  game.m_lpCurFlow = &flow;
  flow.m_ParamChanges = {Change(22, 0, 0, 3, 7)};
  flow.m_vCmd[1].Reset();
  EXPECT_EQ(a.m_vFlow[0].m_Cmds[1].m_Params[8], 7);
  EXPECT_EQ(b.m_vFlow[0].m_Cmds[1].m_Params[8], 0);
  EXPECT_NE(&a.m_vFlow[0], &b.m_vFlow[0]);
  for (const cChara* n : {static_cast<const cChara*>(&a), static_cast<const cChara*>(&b)})
    for (size_t i = 0; i < n->m_vRunFlow.size(); ++i) {
      EXPECT_EQ(n->m_vRunFlow[i].m_lpFlow, &n->m_vFlow[i]);
      for (size_t k = 0; k < n->m_vRunFlow[i].m_vCmd.size(); ++k)
        EXPECT_EQ(n->m_vRunFlow[i].m_vCmd[k].m_lpCmd, &n->m_vFlow[i].m_Cmds[k]);
    }
  NpcList.clear();
}

// The key of a flow list tells unlike lists apart before their members
// are compared, and only the comparison shares: lists that differ only
// deep inside (a nested flow's command, its movement record) are never
// shared, whatever their keys; identical ones always are.
TEST(LikeFlowsKey, OnlyListsTheComparisonFindsAlikeAreShared) {
  cEdChara base;
  cEdCmd nested = MakeMoveCmd(kCmdLinearMove, 1, [](cEdMove& m) { m.m_sSpeed = 30; });
  cEdCmd holder = MakeCmd(kCmdFlowOp, 0);  // a command with flows of its own
  holder.m_Flows = {MakeFlow(0, {MakeCmd(kCmdWait, 1), nested})};
  base.m_Flows = {MakeFlow(0, {MakeCmd(kCmdWait, 1)}), MakeFlow(1, {MakeCmd(kCmdWait, 2), holder})};
  const auto deep = [](cEdChara& c) -> cEdCmd& { return c.m_Flows[1].m_Cmds[1].m_Flows[0].m_Cmds[1]; };
  struct Case {
    const char* what;
    void (*edit)(cEdChara&, cEdCmd&);
    bool shared;
  };
  const Case cases[] = {
      {"identical", [](cEdChara&, cEdCmd&) {}, true},
      {"a deep parameter", [](cEdChara&, cEdCmd& c) { c.m_Params[19] = 1; }, false},
      {"a deep movement speed", [](cEdChara&, cEdCmd& c) { c.m_pMove->m_sSpeed = 31; }, false},
      // Members the key leaves out: the comparison alone tells them apart.
      {"a deep movement switch", [](cEdChara&, cEdCmd& c) { c.m_pMove->m_bKeepFacing = 1; }, false},
      {"a deep turn factor of -0", [](cEdChara&, cEdCmd& c) { c.m_pMove->m_dTurnFactor = -0.0; }, false},
      {"a deep no-wait", [](cEdChara&, cEdCmd& c) { c.m_bNoWait = 1; }, false},
      {"the outer flow's test play", [](cEdChara& d, cEdCmd&) { d.m_Flows[1].m_bTestPlay = 1; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cEdChara other = base;
    other.m_Flows[1].m_Cmds[1].m_Flows[0].m_Cmds[1].m_pMove =
        std::make_shared<cEdMove>(*deep(base).m_pMove);  // its own record
    c.edit(other, deep(other));
    if (c.shared) {
      EXPECT_EQ(FlowListKey(base.m_Flows), FlowListKey(other.m_Flows));
    }
    cLikeFlows like;
    const auto first = like.For(base);
    EXPECT_EQ(like.For(other) == first, c.shared);
    EXPECT_EQ(like.For(base), first);  // still kept after the other
  }
  // A key that differs is enough: a changed deep parameter changes it.
  cEdChara other = base;
  deep(other).m_Params[3] = 7;
  EXPECT_NE(FlowListKey(base.m_Flows), FlowListKey(other.m_Flows));
}

// A definition placed again gets the list it took before while its flows
// are still the same as that list; a definition whose flows changed, or
// whose repeats were unrolled, gets a list made anew from its flows.
TEST(LikeFlowsKept, APlacingGivesADefinitionItsLastListOnlyWhileItsFlowsAreThatList) {
  struct Case {
    const char* what;
    void (*edit)(cEdChara&);
    bool again;
  };
  const Case cases[] = {
      {"unchanged", [](cEdChara&) {}, true},
      {"a changed duration", [](cEdChara& d) { d.m_Flows[0].m_Cmds[0].m_sDuration = 9; }, false},
      {"a flow added", [](cEdChara& d) { d.m_Flows.push_back(MakeFlow(0, {MakeCmd(kCmdWait, 3)})); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cEdChara def;
    def.m_Flows = {MakeFlow(0, {MakeCmd(kCmdWait, 1), MakeCmd(kCmdWait, 2)})};
    cLikeFlows like;
    like.BeginPlacing();
    const auto first = like.For(def);
    like.EndPlacing();
    c.edit(def);
    like.BeginPlacing();
    const auto second = like.For(def);
    like.EndPlacing();
    EXPECT_EQ(second == first, c.again);
    EXPECT_TRUE(SameFlowLists(*second, def.m_Flows));
  }
  cEdChara looped;
  looped.m_Flows = {MakeFlow(0, {MakeRepeat(2, 1), MakeCmd(kCmdWait, 1)})};
  cLikeFlows like;
  like.BeginPlacing();
  const auto first = like.For(looped);
  like.BeginPlacing();
  const auto second = like.For(looped);
  EXPECT_NE(second, first);
  EXPECT_TRUE(SameFlowLists(*second, *first));
  EXPECT_EQ(second->front().m_Cmds.size(), 2u);  // the wait twice, the repeat gone
}

// A stage loaded again places definitions at new addresses: each gets the
// list the definition placed in the same turn took, while its flows are the
// same as that list.
TEST(LikeFlowsKept, ADefinitionElsewhereGetsTheListOfItsTurnOnlyWhileItsFlowsAreThatList) {
  struct Case {
    const char* what;
    void (*edit)(std::vector<cEdChara>&);
    bool again[2];
  };
  const Case cases[] = {
      {"unchanged", [](std::vector<cEdChara>&) {}, {true, true}},
      {"the second's duration changed",
       [](std::vector<cEdChara>& d) { d[1].m_Flows[0].m_Cmds[0].m_sDuration = 9; }, {true, false}},
      {"the two swapped", [](std::vector<cEdChara>& d) { std::swap(d[0], d[1]); }, {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<cEdChara> defs(2);
    defs[0].m_Flows = {MakeFlow(0, {MakeCmd(kCmdWait, 1)})};
    defs[1].m_Flows = {MakeFlow(0, {MakeCmd(kCmdWait, 2)})};
    cLikeFlows like;
    like.BeginPlacing();
    const auto first0 = like.For(defs[0]);
    const auto first1 = like.For(defs[1]);
    like.EndPlacing();
    std::vector<cEdChara> loaded = defs;  // elsewhere
    c.edit(loaded);
    like.BeginPlacing();
    const auto second0 = like.For(loaded[0]);
    const auto second1 = like.For(loaded[1]);
    like.EndPlacing();
    EXPECT_EQ(second0 == first0, c.again[0]);
    EXPECT_EQ(second1 == first1, c.again[1]);
    EXPECT_TRUE(SameFlowLists(*second0, loaded[0].m_Flows));
    EXPECT_TRUE(SameFlowLists(*second1, loaded[1].m_Flows));
  }
}

TEST_F(ParamChangeTest, QueuedChangesReachTheFlowsNextCommandInOrder) {
  EngineWorld world(kParamChangeMap, 1, 0.5, 1);
  cEdChara def = MakeCharaDef(1, 10, 0);
  def.m_Flows = {MakeFlow(0, {MakeCmd(22, 1)})};
  cNpc& npc = world.CreateNpc(def, 2, 2);
  ASSERT_FALSE(npc.m_vRunFlow.empty());
  cRunFlow& flow = npc.m_vRunFlow[0];
  ASSERT_FALSE(flow.m_vCmd.empty());
  cGameState& game = world.Game();
  game.m_lpCurChara = &npc;
  game.m_lpCurFlow = &flow;
  for (int32_t run = 1; run <= 2; ++run) {
    flow.m_ParamChanges = {Change(22, 0, 1, 3, 5), Change(22, 0, 3, 3, 3)};
    flow.m_vCmd[0].Reset();
    EXPECT_TRUE(flow.m_ParamChanges.empty());
  }
  // (0 + 5) x 3 = 15, then (15 + 5) x 3 = 60, kept in the character's copy.
  EXPECT_EQ(flow.m_vCmd[0].m_lpCmd->m_Params[8], 60);
  EXPECT_EQ(npc.m_vFlow[0].m_Cmds[0].m_Params[8], 60);
  EXPECT_EQ(def.m_Flows[0].m_Cmds[0].m_Params[8], 0);
  // The hero's list: an item command of kind k counts as kind k + 15.
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 5, 2);
  cEdCmd item = MakeCmd(7, 1);
  item.m_nCategory = kCmdCategoryItem;
  hero.m_ParamChanges = {Change(22, 1, 0, 3, 9), Change(7, 1, 0, 3, 8)};
  ApplyHeroParamChanges(item, hero);
  EXPECT_EQ(item.m_Params[9], 9);
  EXPECT_TRUE(hero.m_ParamChanges.empty());
}

}  // namespace
