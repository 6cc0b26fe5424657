#include <gtest/gtest.h>

#include <algorithm>

#include "content/ed_stage.h"
#include "engine/commands/cmd_table.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/game_state.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

class FlowInstallTest : public EngineFixture {};

const std::vector<std::string> kInstallRoom = {"..........", "..........", "..........", ".........."};

std::vector<int32_t> Tags(const std::vector<cEdCmd>& cmds) {
  std::vector<int32_t> out;
  for (const cEdCmd& c : cmds) out.push_back(c.m_nKind == kCmdLoop ? -1 : c.m_wSound);
  return out;
}

TEST_F(FlowInstallTest, RepeatsUnroll) {
  const cEdCmd a = MakeCmd(1, 0, 0, 1);
  const cEdCmd b = MakeCmd(1, 0, 0, 2);
  struct Case {
    std::vector<cEdCmd> in;
    std::vector<int32_t> out;
  };
  const Case cases[] = {
      {{MakeRepeat(3, 2), a, b}, {1, 2, 1, 2, 1, 2}},
      {{MakeRepeat(2, 5), a, b}, {1, 2, 1, 2}},  // clipped at the end
      {{MakeRepeat(0, 2), a, b}, {1, 2}},        // count 0: once
      {{MakeRepeat(3, 0), a}, {1}},              // length 0
      // Nested: the inner repeat takes what follows it once the outer one
      // is unrolled.
      {{MakeRepeat(2, 2), a, MakeRepeat(2, 1), b}, {1, 1, 1, 2, 2}},
      {{a, MakeRepeat(2, -1), b}, {1, 2}},
  };
  for (const Case& c : cases) {
    std::vector<cEdCmd> cmds = c.in;
    ExpandRepeats(cmds);
    EXPECT_EQ(Tags(cmds), c.out);
  }
}

TEST_F(FlowInstallTest, UnrollingStopsAtTheCap) {
  std::vector<cEdCmd> cmds = {MakeRepeat(70000, 1), MakeCmd(1, 0, 0, 1), MakeCmd(1, 0, 0, 2)};
  ExpandRepeats(cmds);
  ASSERT_EQ(cmds.size(), 65536u);
  EXPECT_EQ(cmds.back().m_wSound, 1);  // the tail went first
  std::vector<cEdCmd> nested = {MakeRepeat(300, 2), MakeRepeat(300, 1), MakeCmd(1, 0, 0, 3)};
  ExpandRepeats(nested);
  EXPECT_EQ(nested.size(), 65536u);
}

TEST_F(FlowInstallTest, UseTimesSpeedsAndStartValues) {
  EngineWorld world(kInstallRoom, 2, 0.5, 1);  // N = 2
  cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
  npc.m_sClone = 2;
  cEdCmd timed = MakeCmd(1, 5);
  timed.m_sDurationStep = 1;  // (5 + 1 x 2) x 2 x 6
  cEdCmd move = MakeMoveCmd(2, 3, [](cEdMove& m) {
    m.m_sSpeed = 10;
    m.m_sSpeedStep = 5;  // (10 + 10) x 0.1 / 2 = 1
    m.m_bAccel = 1;
    m.m_wAccel = 30;
    m.m_nDirection = 3;
  });
  cEdCmd byDistance = MakeMoveCmd(2, 0, [](cEdMove& m) {
    m.m_sSpeed = 20;  // 1 per sub-step
    m.m_nTiming = 2;
    m.m_sDistance = -2;  // -32 pixels: 32 sub-steps
  });
  cEdCmd zeroSpeed = MakeMoveCmd(2, 4, [](cEdMove& m) {
    m.m_sSpeed = 0;
    m.m_nTiming = 2;
    m.m_sDistance = 2;
  });
  cEdCmd zeroTime = MakeMoveCmd(2, 0, [](cEdMove& m) {
    m.m_nTiming = 1;
    m.m_sDistance = 2;
  });
  cEdCmd circleZero = MakeMoveCmd(4, 0, [](cEdMove& m) {
    m.m_sHoming = 1;
    m.m_sDistance = 90;
  });
  npc.InstallFlows({MakeFlow(0, {timed, move, byDistance, zeroSpeed, zeroTime, circleZero})}, 0,
                   -1);
  const cRunFlow& f = npc.m_vRunFlow.at(0);
  EXPECT_EQ(f.m_vCmd[0].m_nUseTime, 84);
  EXPECT_DOUBLE_EQ(f.m_vCmd[1].m_dSpeed, 1.0);
  EXPECT_DOUBLE_EQ(f.m_vCmd[1].m_dSpeed2, 1.5);
  EXPECT_EQ(f.m_vCmd[1].m_cMoveKind, 3);
  EXPECT_EQ(f.m_vCmd[2].m_nUseTime, 32);
  EXPECT_EQ(f.m_vCmd[3].m_nUseTime, 48);        // speed 0: the time stays
  EXPECT_DOUBLE_EQ(f.m_vCmd[4].m_dSpeed, 0.5);  // time 0: the speed stays
  EXPECT_DOUBLE_EQ(f.m_vCmd[5].m_dSpeed, 0.5);
  EXPECT_EQ(f.m_vCmd[5].m_dRadius, 32.0);  // 1 half block x 16 x N
}

TEST_F(FlowInstallTest, CommandAnimationSchedule) {
  EngineWorld world(kInstallRoom, 2, 0.5, 1);                            // N = 2: a tenth is 12 sub-steps
  const int32_t anime = EngineWorld::AddAnime({{1, 1}, {2, 1}});  // 12 frames
  cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
  cEdCmd animated = MakeCmd(1, 2);
  animated.m_wAnime = static_cast<uint16_t>(anime);
  struct Case {
    std::vector<cEdCmd> before;
    int32_t step, skip, shown;
  };
  const Case cases[] = {
      {{MakeCmd(1, 3)}, 12, 0, 12},                   // 36 - 24
      {{MakeCmd(1, 2), MakeCmd(1, 9, 1)}, 0, 0, 12},  // 24 - 24; no-wait passed over
      {{MakeCmd(1, 1)}, 0, 6, 6},                     // too short: 12 of 24 left
      {{}, 0, 12, 0},
  };
  for (const Case& c : cases) {
    std::vector<cEdCmd> cmds = c.before;
    cmds.push_back(animated);
    npc.InstallFlows({MakeFlow(0, cmds)}, 0, -1);
    ASSERT_EQ(npc.m_vRunFlow[0].m_vAnimeLink.size(), 1u);
    const cAnimeLink& l = npc.m_vRunFlow[0].m_vAnimeLink[0];
    EXPECT_EQ(l.nStep, c.step);
    EXPECT_EQ(l.sSkip, c.skip);
    EXPECT_EQ(l.sShown, c.shown);
    EXPECT_EQ(l.sTime6, 12);
    EXPECT_EQ(l.bHold, 1);
  }
}

void ExpectLinked(const cChara& c) {
  for (size_t i = 0; i < c.m_vRunFlow.size(); ++i) {
    const cRunFlow& r = c.m_vRunFlow[i];
    EXPECT_EQ(r.m_nIndex, static_cast<int32_t>(i));
    EXPECT_EQ(r.m_lpFlow, &c.m_vFlow[i]);
    ASSERT_EQ(r.m_vCmd.size(), c.m_vFlow[i].m_Cmds.size());
    for (size_t k = 0; k < r.m_vCmd.size(); ++k)
      EXPECT_EQ(r.m_vCmd[k].m_lpCmd, &c.m_vFlow[i].m_Cmds[k]);
    ASSERT_EQ(r.m_vKeyCond.size(), c.m_vFlow[i].m_KeyConds.size());
    for (size_t k = 0; k < r.m_vKeyCond.size(); ++k)
      EXPECT_EQ(r.m_vKeyCond[k], &c.m_vFlow[i].m_KeyConds[k]);
  }
}

TEST_F(FlowInstallTest, InsertAppendRemoveAndCopyRelink) {
  EngineWorld world(kInstallRoom, 1, 0.5, 1);
  cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
  cEdFlow keyed = MakeFlow(1, {MakeCmd(1, 1, 0, 7)}, 3);
  keyed.m_KeyConds.resize(2);
  npc.InstallFlows({MakeFlow(1, {MakeCmd(1, 1, 0, 1)}), keyed}, 0, -1);
  cEdFlow held = MakeFlow(1, {MakeCmd(1, 1), MakeCmd(1, 1)}, 3);
  held.m_bKeyHold = 1;
  npc.InstallFlows({held}, 1, 1);
  npc.InstallFlows({MakeFlow(1, {MakeCmd(1, 1)})}, 1, -1);
  npc.InstallFlows({MakeFlow(1, {MakeCmd(1, 1)})}, 1, 99);
  ASSERT_EQ(npc.m_vRunFlow.size(), 5u);
  ExpectLinked(npc);
  EXPECT_EQ(npc.m_vRunFlow[1].m_nSerial, 2);
  EXPECT_EQ(npc.m_vRunFlow[1].m_bKeyArmed, 0);  // held keys: not armed
  EXPECT_EQ(npc.m_vRunFlow[3].m_bKeyArmed, 1);
  EXPECT_EQ(npc.m_vRunFlow[0].m_bKeyArmed, 0);  // replaced: not armed

  cNpc copy;
  copy.CopyFrom(npc);
  ExpectLinked(copy);

  for (const int32_t flow : {1, 0}) {
    npc.m_AnimeList.emplace_back();
    npc.m_AnimeList.back().nAnime = npc.m_AnimeList.back().nLength = 1;
    npc.m_AnimeList.back().nSerial = npc.m_vRunFlow[flow].m_nSerial;
  }
  EXPECT_EQ(npc.RemoveFlows(3), 1);
  ASSERT_EQ(npc.m_vRunFlow.size(), 3u);
  EXPECT_EQ(npc.m_AnimeList.size(), 1u);
  ExpectLinked(npc);
  EXPECT_EQ(npc.RemoveFlows(9), -1);
  npc.StopFlow(0);
  ExpectLinked(npc);
  EXPECT_EQ(npc.RemoveFlows(0), 0);
  EXPECT_TRUE(npc.m_vFlow.empty());
  EXPECT_TRUE(npc.m_AnimeList.empty());
  ExpectLinked(copy);  // the copy keeps its own
  EXPECT_EQ(copy.m_vRunFlow.size(), 5u);
}

TEST_F(FlowInstallTest, ACopiedCharacterRunsItsOwnFlows) {
  EngineWorld world(kInstallRoom, 1, 0.5, 1);
  cEdChara def = MakeCharaDef(1, 10, 1);
  def.m_nActivity = 3;
  def.m_Flows = {MakeFlow(kTriggerAlways, {MakeCmd(kCmdPlaySound, 0, 0, 0, {4}), MakeCmd(1, 9)})};
  cNpc& npc = world.CreateNpc(def, 1, 1);
  NpcList.emplace_back();
  cNpc& copy = NpcList.back();
  copy.CopyFrom(npc);
  // The original's flows are replaced: their old storage is gone.
  npc.InstallFlows(
      {MakeFlow(kTriggerAlways, {MakeCmd(kCmdPlaySound, 0, 0, 0, {8}), MakeCmd(1, 9)})}, 0, -1);
  ExpectLinked(copy);
  world.Step(1);
  std::vector<int32_t> sounds = world.sounds;
  std::sort(sounds.begin(), sounds.end());
  EXPECT_EQ(sounds, (std::vector<int32_t>{20, 24}));  // entries 4 and 8, + 16
  EXPECT_EQ(copy.m_vRunFlow.at(0).m_bRunning, 1);
  EXPECT_EQ(copy.m_vRunFlow.at(0).m_lpFlow->m_Cmds.at(0).m_Params.at(0), 4);
}

}  // namespace
