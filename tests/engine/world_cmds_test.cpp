// A computer character whose flows compute, arrange, pause and resume
// another flow, choose a target and vanish its children, run in the test
// world: the same seed gives the same frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/flow/param_ranges.h"
#include "engine/objects/npc.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

class WorldCmdsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    InitCmdParamRanges();
  }
};

struct Outcome {
  std::string dump;
  int32_t runs = 0;          // v1: the first flow's runs
  int32_t counted = 0;       // v2: the paused and resumed flow's runs
  int32_t arranged = 0;      // the lower bound the arrange command raised
  int32_t drawn = 0;         // S3, drawn between that bound and 1000
  bool targetIsChild = false;
  bool childrenGone = false;
};

Outcome RunStage(uint32_t seed, int32_t frames) {
  std::vector<std::string> map(15, std::string(20, '.'));
  map[14] = std::string(20, '#');
  EngineWorld world(map, 1, 0.5, seed);
  world.AddHero(MakeCharaDef(0, 10, 0), 2, 13);
  cEdCmd count = MakeCmd(37, 0);
  count.m_strName = "v1 = v1 + 1";
  // S3 = rand(p8, p9), p8 raised by 10 before each run of the command.
  const cEdCmd arrange = MakeCmd(38, 0, 0, 0, {22, 0, 1, 3, 10});
  const cEdCmd draw = MakeCmd(22, 0, 0, 0, {1, 1, 3, 0, 0, 0, 1, 0, 0, 1000});
  // Target 1 = the nearest character of side 5 anywhere.
  const cEdCmd target = MakeCmd(21, 0, 0, 0, {0, 2, 5, 0, 1});
  const cEdCmd pause = MakeCmd(16, 0, 0, 0, {2, 2, 2, 0});
  const cEdCmd resume = MakeCmd(16, 0, 0, 0, {3, 2, 2, 0});
  cEdCmd tick = MakeCmd(37, 0);
  tick.m_strName = "v2 = v2 + 1";
  const cEdCmd vanish = MakeCmd(24, 0, 0, 0, {2, 0, 0});
  cEdChara def = MakeCharaDef(1, 10, 0);
  def.m_Flows = {MakeFlow(0, {count, arrange, draw, target, pause, MakeCmd(1, 2), resume}, 1),
                 MakeFlow(0, {tick, MakeCmd(1, 1)}, 2),
                 MakeFlow(0, {MakeCmd(1, 10), vanish, MakeCmd(16, 0, 0, 0, {5, 0, 0, 0})}, 3)};
  cNpc& boss = world.CreateNpc(def, 8, 13);
  cEdChara childDef = MakeCharaDef(1, 10, 0);
  childDef.m_nSide = 5;
  std::vector<cNpc*> children;
  for (int32_t col : {12, 16}) {
    cNpc& child = world.AddNpc(childDef, col, 13);
    child.m_lpParent = &boss;
    boss.m_vLinkFrom.push_back(cCharaLink{&child, 4});
    children.push_back(&child);
  }
  world.Step(frames);
  Outcome o;
  o.dump = world.Dump();
  o.runs = boss.m_vVar[1];
  o.counted = boss.m_vVar[2];
  o.arranged = boss.m_vFlow[0].m_Cmds[2].m_Params[8];
  o.drawn = world.Game().m_vStageVar[3];
  o.targetIsChild = boss.m_vTarget[0] == children[0];
  o.childrenGone = children[0]->HasVanished() && children[1]->HasVanished();
  return o;
}

TEST_F(WorldCmdsTest, FlowsComputeArrangeSwitchFlowsTargetAndVanishAlike) {
  const Outcome a = RunStage(5, 120);
  EXPECT_GT(a.runs, 1);
  EXPECT_GT(a.counted, 0);
  EXPECT_EQ(a.arranged, 10 * a.runs);
  EXPECT_GE(a.drawn, a.arranged - 10);
  EXPECT_LE(a.drawn, 1000);
  EXPECT_TRUE(a.targetIsChild);
  EXPECT_TRUE(a.childrenGone);
  const Outcome b = RunStage(5, 120);
  EXPECT_EQ(a.dump, b.dump);
  EXPECT_EQ(a.drawn, b.drawn);
}

}  // namespace
