#include <gtest/gtest.h>

#include "content/ed_stage.h"
#include "core/report.h"
#include "engine/commands/cmd_table.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/game_state.h"
#include "platform/message_box.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"
#include "tests/support/utf8.h"

namespace {

class RunFlowTest : public EngineFixture {};

const std::vector<std::string> kRunFlowRoom = {"..........", "..........", "..........", ".........."};

// Steps flow 0 of `c` until it ends; the number of steps taken.
int32_t StepsToEnd(cGameState& game, cChara& c, int32_t limit = 1000) {
  cRunFlow& f = c.m_vRunFlow.at(0);
  game.m_lpCurChara = &c;
  f.Start();
  for (int32_t n = 1; n <= limit; ++n) {
    if (f.Step()) {
      f.End(c);
      return n;
    }
  }
  return -1;
}

TEST_F(RunFlowTest, WaitingAndNoWaitCommands) {
  EngineWorld world(kRunFlowRoom, 1, 0.5, 1);
  cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
  struct Case {
    std::vector<cEdCmd> cmds;
    int32_t steps;
  };
  const Case cases[] = {
      {{MakeCmd(1, 0), MakeCmd(1, 0), MakeCmd(1, 0)}, 3},
      {{MakeCmd(1, 0, 1), MakeCmd(1, 0, 1), MakeCmd(1, 0, 1)}, 1},
      {{MakeCmd(1, 1)}, 6},  // a tenth at N = 1
      // An unfinished no-wait last command: the flow ends when it finishes.
      {{MakeCmd(1, 0), MakeCmd(1, 1, 1)}, 7},
      // A finished last command ends the flow, a no-wait one unfinished.
      {{MakeCmd(1, 1, 1), MakeCmd(1, 0)}, 1},
  };
  for (const Case& c : cases) {
    npc.InstallFlows({MakeFlow(22, c.cmds)}, 0, -1);
    EXPECT_EQ(StepsToEnd(world.Game(), npc), c.steps);
    const cRunFlow& f = npc.m_vRunFlow[0];
    EXPECT_LE(f.m_nCur, static_cast<int32_t>(f.m_vCmd.size()));
  }
}

TEST_F(RunFlowTest, OncePerFrameUnderBothSettings) {
  struct Case {
    int32_t anyTimes, early;
    bool startsOnSecond;
  };
  const Case cases[] = {{0, 0, false}, {0, 1, false}, {1, 0, true}, {1, 1, true}};
  for (const Case& c : cases) {
    EngineWorld world(kRunFlowRoom, 1, 0.5, 1);
    world.Game().m_Rules.bTriggerAnyTimes = c.anyTimes;
    world.Game().m_Rules.bTriggerEarly = c.early;
    cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
    cEdFlow f = MakeFlow(1, {MakeCmd(1, 1)});
    f.m_Conds = {VarEquals(0, 1)};
    npc.InstallFlows({f}, 0, -1);
    npc.ClearFlowFlags();
    npc.RunTrigger(1);  // the condition fails
    EXPECT_EQ(npc.m_vRunFlow[0].m_bRunning, 0);
    npc.m_vVar[0] = 1;
    npc.RunTrigger(1);
    EXPECT_EQ(npc.m_vRunFlow[0].m_bRunning != 0, c.startsOnSecond);
    npc.ClearFlowFlags();
    npc.RunTrigger(1);
    EXPECT_EQ(npc.m_vRunFlow[0].m_bRunning, 1);
    EXPECT_EQ(world.Game().m_lpCurChara, nullptr);
  }
}

TEST_F(RunFlowTest, PartnerToTargetIsUndoneWithItsBackReferences) {
  EngineWorld world(kRunFlowRoom, 1, 0.5, 1);
  cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
  cNpc& old = world.AddNpc(MakeCharaDef(1, 10, 0), 2, 1);
  cNpc& partner = world.AddNpc(MakeCharaDef(1, 10, 0), 3, 1);
  npc.SetTarget(1, &old, 1);
  cEdFlow f = MakeFlow(4, {MakeCmd(1, 1)});
  f.m_bPartnerTarget = 1;
  f.m_nTargetSlot = 1;
  f.m_Conds = {VarEquals(0, 1)};
  npc.InstallFlows({f}, 0, -1);
  npc.StartFlows(4, &partner, 0);
  EXPECT_EQ(npc.m_vRunFlow[0].m_bRunning, 0);
  EXPECT_EQ(npc.m_vTarget[1], &old);
  EXPECT_TRUE(partner.m_vLinkFrom.empty());
  ASSERT_EQ(old.m_vLinkFrom.size(), 1u);
  EXPECT_EQ(old.m_vLinkFrom[0].lpChara, &npc);
  npc.ClearFlowFlags();
  npc.m_vVar[0] = 1;
  npc.StartFlows(4, &partner, 0);
  EXPECT_EQ(npc.m_vRunFlow[0].m_bRunning, 1);
  EXPECT_EQ(npc.m_vTarget[1], &partner);
  EXPECT_TRUE(old.m_vLinkFrom.empty());
  EXPECT_EQ(partner.m_vLinkFrom.size(), 1u);
}

TEST_F(RunFlowTest, ArmedAndRepeatingKeyGates) {
  EngineWorld world(kRunFlowRoom, 1, 0.5, 1);
  world.AddHero(MakeCharaDef(0, 10, 0), 5, 1);
  cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
  cEdFlow armed = MakeFlow(1, {MakeCmd(1, 0)});
  armed.m_KeyConds.resize(1);
  armed.m_KeyConds[0].m_KeyStates.assign(19, 0);  // holds whatever is held
  cEdFlow repeating = armed;
  repeating.m_bKeyHold = 1;
  npc.InstallFlows({armed, repeating}, 0, -1);
  std::vector<int32_t> a, r;
  for (int32_t i = 0; i < 3; ++i) {
    a.push_back(npc.CheckKeyConds(npc.m_vRunFlow[0]));
    r.push_back(npc.CheckKeyConds(npc.m_vRunFlow[1]));
  }
  EXPECT_EQ(a, (std::vector<int32_t>{1, 0, 0}));
  EXPECT_EQ(r, (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(RunFlowTest, IdsAndExclusiveGroups) {
  EngineWorld world(kRunFlowRoom, 1, 0.5, 1);
  world.AddHero(MakeCharaDef(0, 10, 0), 5, 1);
  cEdChara def = MakeCharaDef(1, 10, 1);
  def.m_nActivity = 3;
  // Flow "C" of group "c" runs for a tenth; another group-"c" flow waits
  // until it has ended.
  def.m_Flows = {MakeFlow(0, {MakeCmd(1, 1)}, 3, 3), MakeFlow(0, {MakeCmd(1, 1)}, 0, 3)};
  def.m_Flows[0].m_Conds = {VarEquals(0, 0)};
  cNpc& npc = world.CreateNpc(def, 1, 1);
  world.Step(1);
  npc.m_vVar[0] = 1;  // flow "C" does not start again
  EXPECT_EQ(npc.m_vRunFlow[0].m_bRunning, 1);
  EXPECT_EQ(npc.m_vRunFlow[1].m_bRunning, 0);
  world.Step(6);
  EXPECT_EQ(npc.m_vRunFlow[0].m_bRunning, 0);
  EXPECT_EQ(npc.m_vRunFlow[1].m_bRunning, 1);
  EXPECT_EQ(npc.RemoveFlows(3), 0);
  ASSERT_EQ(npc.m_vRunFlow.size(), 1u);
  EXPECT_EQ(npc.m_vRunFlow[0].m_lpFlow->m_nGroup, 3);
}

TEST_F(RunFlowTest, DyingPassStageStartAndCurrentPointers) {
  EngineWorld world(kRunFlowRoom, 1, 0.5, 1);
  cEdChara def = MakeCharaDef(1, 10, 1);
  def.m_nActivity = 3;
  def.m_Flows = {
      MakeFlow(3, {MakeCmd(1, 0), MakeCmd(1, 0)}), MakeFlow(22, {MakeCmd(1, 5)}),
      MakeFlow(21, {MakeCmd(35, 0, 1, 0, {4}), MakeCmd(35, 0, 0, 0, {5}), MakeCmd(1, 0, 1)})};
  cNpc& npc = world.CreateNpc(def, 1, 1);
  EXPECT_EQ(world.sounds, (std::vector<int32_t>{20}));  // sound 4: entry 4 + 16
  EXPECT_EQ(npc.m_vRunFlow[2].m_bRunning, 0);
  cGameState& game = world.Game();
  // Started from another flow's command, it gives the current flow and
  // command back; started again from inside its own start, it runs nothing.
  game.m_lpCurChara = &npc;
  game.m_lpCurFlow = &npc.m_vRunFlow[1];
  game.m_lpCurCmd = &npc.m_vRunFlow[1].m_vCmd[0];
  npc.m_vRunFlow[2].Start();
  EXPECT_EQ(world.sounds, (std::vector<int32_t>{20, 20}));
  EXPECT_EQ(game.m_lpCurFlow, &npc.m_vRunFlow[1]);
  EXPECT_EQ(game.m_lpCurCmd, &npc.m_vRunFlow[1].m_vCmd[0]);
  npc.m_vRunFlow[2].m_bInStart = 1;
  npc.m_vRunFlow[2].Start();
  EXPECT_EQ(world.sounds.size(), 2u);
  npc.m_vRunFlow[2].m_bInStart = 0;
  npc.m_vRunFlow[2].End(npc);
  game.m_lpCurChara = &npc;
  npc.m_vRunFlow[0].Start();
  npc.m_vRunFlow[1].Start();
  game.m_lpCurChara = nullptr;
  EXPECT_EQ(npc.RunFlows(1), 0);
  EXPECT_EQ(npc.m_vRunFlow[0].m_nCur, 1);
  EXPECT_EQ(npc.m_vRunFlow[1].m_nSteps, 0);  // frozen
  npc.m_bVanish = 1;
  EXPECT_EQ(npc.RunFlows(0), 1);
  EXPECT_EQ(game.m_lpCurChara, nullptr);
  EXPECT_EQ(game.m_lpCurFlow, nullptr);
  EXPECT_EQ(game.m_lpCurCmd, nullptr);
}

// A stage-start flow's no-wait command with a use time does not finish on
// its one tick: the notice of that is a debug box, shown only while the
// debug log is on.  The commands run and the flow ends either way.
TEST_F(RunFlowTest, StageStartNoticeIsADebugBox) {
  struct Case {
    int32_t debugLog;
    int32_t tenths1, tenths2;  // use times of the two sound commands
    size_t boxes;
  };
  const Case cases[] = {
      {0, 1, 5, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 1}, {1, 1, 5, 2},
  };
  for (const Case& c : cases) {
    DebugLogInit(c.debugLog, "EC_Game.txt");
    msgbox::ClearShownBoxes();
    EngineWorld world(kRunFlowRoom, 1, 0.5, 1);
    cEdChara def = MakeCharaDef(1, 10, 1);
    def.m_Flows = {
        MakeFlow(21, {MakeCmd(35, c.tenths1, 1, 0, {4}), MakeCmd(35, c.tenths2, 1, 0, {5})})};
    cNpc& npc = world.CreateNpc(def, 1, 1);
    EXPECT_EQ(world.sounds, (std::vector<int32_t>{20, 21})) << c.debugLog << c.tenths1;
    EXPECT_EQ(npc.m_vRunFlow[0].m_bRunning, 0);
    const std::vector<msgbox::ShownBox>& shown = msgbox::ShownBoxes();
    ASSERT_EQ(shown.size(), c.boxes) << c.debugLog << " " << c.tenths1 << " " << c.tenths2;
    for (const msgbox::ShownBox& b : shown) {
      EXPECT_EQ(b.caption, Utf8(u8"エラー"));
      EXPECT_EQ(b.text, Utf8(u8"使用時間0なので、ここにくることはあり得ないはず！"));
    }
  }
  DebugLogInit(0, "EC_Game.txt");
}

TEST_F(RunFlowTest, KindsOutsideTheTableAreIgnored) {
  EngineWorld world(kRunFlowRoom, 1, 0.5, 1);
  cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
  for (int32_t kind : {40, 255}) {
    npc.InstallFlows({MakeFlow(22, {MakeCmd(kind, 1)})}, 0, -1);
    EXPECT_EQ(StepsToEnd(world.Game(), npc), 6);
    const cEdCmd cmd = MakeCmd(kind, 0);
    cRunCmd run;
    run.m_lpCmd = &cmd;
    EXPECT_EQ(npc.ExecCmd(run), 0);
  }
}

}  // namespace
