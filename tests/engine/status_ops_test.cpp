#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "content/ed_cmd.h"
#include "content/ed_cond.h"
#include "content/ed_stage.h"
#include "engine/commands/cmd_table.h"
#include "engine/flow/status_ops.h"
#include "engine/objects/hero.h"
#include "engine/objects/npc.h"
#include "project/save_data.h"
#include "tests/engine/engine_world.h"

namespace {

class StatusTest : public EngineFixture {};

const std::vector<std::string> kStatusOpsMap(15, std::string(20, '.'));

TEST(StatusOpTest, ThirtyTwoBitOperatorsSaturateAndNeverTrap) {
  struct Case {
    int32_t field, operand, op, lo, hi, want;
  };
  const int32_t v = 999999;
  const Case cases[] = {
      {2, 3, 0, -v, v, 3},
      {2, 3, 1, -v, v, 5},
      {2, 3, 2, -v, v, -1},
      {-7, 2, 4, -v, v, -3},
      {-7, 2, 5, -v, v, -1},
      {5, 0, 4, -v, v, 5},
      {5, 0, 5, -v, v, 5},
      {3, -50, 6, -v, v, -2},
      {10, 3, 7, 0, 5, 5},
      {v, 1, 1, -v, v, v},
      {-v, 1, 2, -v, v, -v},
      {65536, 65536, 3, -v, v, v},
      {65536, 65536, 3, INT_MIN, INT_MAX, INT_MAX},
      {-65536, 65536, 3, INT_MIN, INT_MAX, INT_MIN},
      {-65536, -65536, 3, INT_MIN, INT_MAX, INT_MAX},
      {1000, 1000, 3, -v, v, v},
      {INT_MAX, 1, 1, INT_MIN, INT_MAX, INT_MAX},
      {INT_MIN, 1, 2, INT_MIN, INT_MAX, INT_MIN},
      {INT_MIN, -1, 4, INT_MIN, INT_MAX, INT_MIN},
      {INT_MIN, -1, 5, INT_MIN, INT_MAX, 0},
  };
  for (const Case& c : cases) {
    int32_t f = c.field;
    ApplyStatusOp(f, c.operand, c.op, c.lo, c.hi);
    EXPECT_EQ(f, c.want) << c.field << " op" << c.op << " " << c.operand;
  }
}

TEST(StatusOpTest, NarrowWidthsCutTheOperandThenClamp) {
  struct Case {
    int32_t width, field, operand, op, lo, hi, want;
  };
  const Case cases[] = {
      {8, 0, 200, 0, -128, 127, -56},
      {8, 0, 200, 0, -20, 20, -20},
      {8, 20, 120, 1, -128, 127, 127},
      {8, 20, 120, 1, 0, 99, 99},
      {8, -128, -1, 4, -128, 127, 127},
      {8, -128, -1, 5, -128, 127, 0},
      {8, 10, 50, 6, 0, 40, 5},
      {8, 10, 0, 4, 0, 40, 10},
      {16, 0, 70000, 0, -32768, 32767, 4464},
      {16, 200, 300, 3, 0, 200, 200},
      {16, 100, -50, 6, 0, 200, 0},
      {16, 119, 1, 1, 0, 119, 119},
  };
  for (const Case& c : cases) {
    int32_t got = 0;
    if (c.width == 8) {
      int8_t f = static_cast<int8_t>(c.field);
      ApplyStatusOp8(f, c.operand, c.op, c.lo, c.hi);
      got = f;
    } else {
      int16_t f = static_cast<int16_t>(c.field);
      ApplyStatusOp16(f, c.operand, c.op, c.lo, c.hi);
      got = f;
    }
    EXPECT_EQ(got, c.want) << c.width << ": " << c.field << " op" << c.op << " " << c.operand;
  }
  int8_t b = 30;
  Clamp8(b, -20, 20);
  EXPECT_EQ(b, 20);
  EXPECT_EQ(PercentRound8(200, 50), -28);  // 200 is -56 as a byte
  EXPECT_EQ(PercentRound16(70000, 10), 446);
  EXPECT_EQ(CompareValues8(200, -56, 0), 1);
  EXPECT_EQ(CompareValues16(65537, 1, 0), 1);
}

// A status command from its eighteen parameters.
cEdCmd StatusCmd(const std::array<int32_t, 18>& p) {
  cEdCmd cmd;
  cmd.m_nKind = 22;
  cmd.m_Params.assign(p.begin(), p.end());
  return cmd;
}

// Parameters: what (0 status, 1 variable), scope, index, subject, status,
// operator, source, constant, random bounds, source scope, source index,
// source subject, source status, percent, HP mode, gauge, skip invincible.
std::array<int32_t, 18> Op(int32_t subject, int32_t status, int32_t op, int32_t constant) {
  return {0, 0, 0, subject, status, op, 0, constant, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

TEST_F(StatusTest, HitPointsByModeIgnoringInvincibility) {
  EngineWorld world(kStatusOpsMap, 1, 0.5, 1);
  cNpc& n = world.AddNpc(MakeCharaDef(1, 100, 0), 2, 2);
  cNpc& t = world.AddNpc(MakeCharaDef(1, 100, 0), 5, 2);
  n.m_vTarget[0] = &t;
  t.m_Def.m_nInvincible = 1;
  struct Case {
    int32_t mode, operand, skip, want;
  };
  // HP 50 of 100, "-=": the operand as is, as % of the maximum, as % of HP.
  const Case cases[] = {{0, 10, 0, 40}, {1, 20, 0, 30}, {2, 20, 0, 40}, {0, 10, 1, 50}};
  for (const Case& c : cases) {
    t.m_nHp = 50;
    auto p = Op(1, 1, 2, c.operand);
    p[15] = c.mode;
    p[17] = c.skip;
    CmdStatusOp(n, StatusCmd(p));
    EXPECT_EQ(t.m_nHp, c.want) << c.mode << " " << c.skip;
  }
  // SP likewise; an SP mode above 2 changes nothing.
  t.m_Def.m_nMaxSp = 40;
  t.m_nSp = 20;
  auto p = Op(1, 2, 1, 50);
  p[15] = 1;
  CmdStatusOp(n, StatusCmd(p));
  EXPECT_EQ(t.m_nSp, 40);
  p = Op(1, 2, 0, 5);
  p[15] = 3;
  CmdStatusOp(n, StatusCmd(p));
  EXPECT_EQ(t.m_nSp, 40);
  // A target's HP to 0 marks the state; the character's own does not.
  CmdStatusOp(n, StatusCmd(Op(0, 1, 0, 0)));
  EXPECT_EQ(n.m_nHp, 0);
  EXPECT_EQ(world.Game().m_bStatusChanged, 0);
  CmdStatusOp(n, StatusCmd(Op(1, 1, 0, 0)));
  EXPECT_EQ(t.m_nHp, 0);
  EXPECT_EQ(world.Game().m_bStatusChanged, 1);
  // Through the command table; an unset target does nothing.
  n.m_nHp = 5;
  const cEdCmd cmd = StatusCmd(Op(0, 1, 1, 7));
  cRunCmd run;
  run.m_lpCmd = &cmd;
  CmdExecTable[22](n, run);
  EXPECT_EQ(n.m_nHp, 12);
  CmdStatusOp(n, StatusCmd(Op(2, 1, 0, 1)));
  CmdStatusOp(n, StatusCmd(Op(6, 1, 0, 1)));
  EXPECT_EQ(n.m_nHp, 12);
}

TEST_F(StatusTest, MaximaNarrowStatusesAndSight) {
  EngineWorld world(kStatusOpsMap, 1, 0.5, 1);
  cNpc& n = world.AddNpc(MakeCharaDef(1, 100, 0), 2, 2);
  cHero& h = world.AddHero(MakeCharaDef(0, 100, 0), 4, 2);
  n.m_nHp = 80;
  CmdStatusOp(n, StatusCmd(Op(0, 3, 0, 60)));
  EXPECT_EQ(n.m_nHp, 60);
  CmdStatusOp(n, StatusCmd(Op(0, 3, 0, 500)));
  EXPECT_EQ(n.m_Def.m_nMaxHp, 500);
  EXPECT_EQ(n.m_nHp, 60);
  auto pct = Op(0, 3, 0, 50);
  pct[14] = 1;
  CmdStatusOp(n, StatusCmd(pct));
  EXPECT_EQ(n.m_Def.m_nMaxHp, 250);

  struct Case {
    int32_t status, op, constant, want;
  };
  const Case cases[] = {
      {5, 0, 200, 0},    {5, 0, 150, 0},
      {5, 0, 99, 99},    {6, 1, 20, 7},
      {7, 0, 500, 119},  {9, 2, 2000000, -999999},
      {10, 0, 200, -20}, {10, 1, 100, 20},
      {11, 0, -5, 0},    {12, 0, 21, 20},
      {13, 0, 100, 100}, {14, 3, 1000000, 0},
      {14, 0, -3, -3},   {14, 3, 1000000, -999999},
  };
  for (const Case& c : cases) {
    CmdStatusOp(n, StatusCmd(Op(0, c.status, c.op, c.constant)));
    EXPECT_EQ(GetCharaStatus(n, c.status, 0), c.want) << c.status << " op" << c.op;
  }
  EXPECT_DOUBLE_EQ(n.m_dDecel, 100 * 0.01 / g_Stage.m_dFrameScale2);
  // A percentage of the current value: 10 of stopping tendency 100.
  auto stop = Op(0, 13, 0, 10);
  stop[14] = 1;
  CmdStatusOp(n, StatusCmd(stop));
  EXPECT_EQ(n.m_Def.m_sStopEase, 10);
  // Character variable 3 by status 0 and its index.
  auto var = Op(0, 0, 0, 1234);
  var[2] = 3;
  CmdStatusOp(n, StatusCmd(var));
  EXPECT_EQ(n.m_vVar[3], 1234);
  // Sight only for a character the user operates.
  CmdStatusOp(n, StatusCmd(Op(0, 8, 0, 10)));
  EXPECT_EQ(n.m_Def.m_nViewRange, 0);
  CmdStatusOp(h, StatusCmd(Op(0, 8, 0, 10)));
  EXPECT_EQ(h.m_Def.m_nViewRange, 10);
  EXPECT_EQ(world.Game().m_nViewRadius, 160);
  CmdStatusOp(h, StatusCmd(Op(0, 15, 0, 10)));  // beyond the table: nothing
}

TEST_F(StatusTest, AVariableThatIsNotThereIsNeitherReadNorWritten) {
  // Indexes only a damaged file or an arrangement gives.
  EngineWorld world(kStatusOpsMap, 1, 0.5, 1);
  cNpc& n = world.AddNpc(MakeCharaDef(1, 100, 0), 2, 2);
  const std::vector<int32_t> stageVars = world.Game().m_vStageVar;
  const std::vector<int32_t> commonVars = g_SaveData.vCommonVars;
  for (int32_t bad : {-1, 1001, INT32_MAX, INT32_MIN}) {
    // Written, and read from (into stage variable 4).
    CmdStatusOp(n, StatusCmd({1, 1, bad, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    CmdStatusOp(n, StatusCmd({1, 0, bad, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    CmdStatusOp(n, StatusCmd({1, 1, 4, 0, 0, 0, 3, 0, 0, 0, 0, bad, 0, 0, 0, 0, 0, 0}));
  }
  EXPECT_EQ(world.Game().m_vStageVar, stageVars);
  EXPECT_EQ(g_SaveData.vCommonVars, commonVars);
  EXPECT_EQ(Report().find("err V"), std::string::npos);
  EXPECT_TRUE(TakePosted().empty());
}

TEST_F(StatusTest, SourcesVariablesAndSystemValues) {
  EngineWorld world(kStatusOpsMap, 1, 0.5, 1);
  cNpc& n = world.AddNpc(MakeCharaDef(1, 100, 0), 2, 2);
  cTestGame& game = world.Game();
  // Stage variable 4 = common variable 2.
  g_SaveData.vCommonVars[2] = 70;
  std::array<int32_t, 18> p{1, 1, 4, 0, 0, 0, 3, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0};
  CmdStatusOp(n, StatusCmd(p));
  EXPECT_EQ(game.m_vStageVar[4], 70);
  // Percent of the variable: 50 % of 70.
  p[6] = 0;
  p[7] = 50;
  p[14] = 1;
  CmdStatusOp(n, StatusCmd(p));
  EXPECT_EQ(game.m_vStageVar[4], 35);
  // A random operand with its bounds swapped stays inside them.
  p = {1, 0, 9, 0, 0, 0, 1, 0, 8, 3, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int32_t i = 0; i < 20; ++i) {
    CmdStatusOp(n, StatusCmd(p));
    EXPECT_GE(g_SaveData.vCommonVars[9], 3);
    EXPECT_LE(g_SaveData.vCommonVars[9], 8);
  }
  // The source is a target that is not set, or the sight of a computer
  // character: nothing happens.
  p = {1, 0, 9, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0};
  g_SaveData.vCommonVars[9] = -1;
  CmdStatusOp(n, StatusCmd(p));
  p[12] = 0;
  p[13] = 8;
  CmdStatusOp(n, StatusCmd(p));
  EXPECT_EQ(g_SaveData.vCommonVars[9], -1);
  p[13] = 1;
  CmdStatusOp(n, StatusCmd(p));
  EXPECT_EQ(g_SaveData.vCommonVars[9], 100);
  // System values.
  game.m_nTime = 100;
  CmdStatusOp(n, StatusCmd(Op(5, 0, 1, 5000)));
  EXPECT_EQ(game.m_nTime, 999);
  g_Stage.m_nXAutoScroll = 1;
  CmdStatusOp(n, StatusCmd(Op(5, 1, 0, -600)));
  EXPECT_EQ(g_Stage.m_nXAutoSpeed, -480);
  EXPECT_NE(game.m_ScrollX.m_dAutoSpeed, 0);
  g_SaveData.nLives = kUnlimitedLives;
  CmdStatusOp(n, StatusCmd(Op(5, 4, 0, 3)));
  EXPECT_EQ(g_SaveData.nLives, kUnlimitedLives);
  EXPECT_EQ(GetSystemValue(4), 0);
  g_SaveData.nLives = 5;
  CmdStatusOp(n, StatusCmd(Op(5, 4, 1, 200)));
  EXPECT_EQ(g_SaveData.nLives, 99);
  CmdStatusOp(n, StatusCmd(Op(5, 3, 0, 1234)));
  EXPECT_EQ(g_SaveData.nStageScore, 1234);
}

cEdCond StatusCond(uint8_t subject, uint8_t status, uint8_t op, int32_t value, uint8_t percent) {
  cEdCond c;
  c.m_nKind = kCondStatus;
  c.m_nSubject = subject;
  c.m_nStatus = status;
  c.m_nOperator = op;
  c.m_nValue = value;
  c.m_bPercent = percent;
  return c;
}

TEST_F(StatusTest, StatusConditions) {
  EngineWorld world(kStatusOpsMap, 1, 0.5, 1);
  cNpc& n = world.AddNpc(MakeCharaDef(1, 200, 0), 2, 2);
  cTestGame& game = world.Game();
  n.m_nHp = 100;
  n.m_Def.m_nDefence = 5;
  g_SaveData.nLives = kUnlimitedLives;
  game.m_nTime = 30;
  struct Case {
    cEdCond cond;
    int32_t want;
  };
  const Case cases[] = {
      {StatusCond(0, 1, 0, 50, 1), 1},  // HP 100 is 50 % of 200
      {StatusCond(0, 1, 0, 100, 0), 1},
      {StatusCond(0, 11, 0, 5, 1), 0},  // a percentage of the defence is 0
      {StatusCond(0, 11, 2, 90, 1), 1},
      {StatusCond(0, 15, 0, 0, 0), 1},   // beyond the table holds
      {StatusCond(1, 1, 0, 100, 0), 0},  // target not set
      {StatusCond(5, 0, 0, 30, 0), 1},
      {StatusCond(5, 4, 0, 0, 0), 0},  // unlimited lives
      {StatusCond(5, 5, 0, 0, 0), 0},
      {StatusCond(0, 10, 0, 256, 0), 1},  // 8 bits: 256 is 0
  };
  for (const Case& c : cases) EXPECT_EQ(game.EvalCond(c.cond, &n), c.want) << int{c.cond.m_nStatus};
  // Variables; another scope fails.
  cEdCond var = StatusCond(0, 0, 0, 4, 0);
  var.m_nLeftSource = 1;
  var.m_nLeftScope = 1;
  var.m_sVarIndex = 7;
  game.m_vStageVar[7] = 4;
  EXPECT_EQ(game.EvalCond(var, &n), 1);
  var.m_nLeftScope = 2;
  EXPECT_EQ(game.EvalCond(var, &n), 0);
  // The fetched value is written back.
  cEdCond rnd = StatusCond(0, 1, 0, 0, 0);
  rnd.m_nRightSource = 1;
  rnd.m_nRandMin = rnd.m_nRandMax = 100;
  EXPECT_EQ(CheckStatusCond(rnd, n), 1);
  EXPECT_EQ(rnd.m_nValue, 100);
}

}  // namespace
