#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ed_stage.h"
#include "core/checked.h"
#include "core/msgbox.h"
#include "engine/flow/formula.h"
#include "engine/objects/hero.h"
#include "engine/objects/npc.h"
#include "platform/cp932_literal.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

const std::vector<std::string> kFormulaMap(15, std::string(20, '.'));

std::vector<std::string> g_boxes;

class FormulaTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_boxes.clear();
    SetMesBoxHandler([](const std::string& text, const std::string& caption, uint32_t) -> int32_t {
      EXPECT_EQ(caption, std::string("エラー"_sj));
      g_boxes.push_back(text);
      return IDOK;
    });
  }
  void TearDown() override {
    SetMesBoxHandler(nullptr);
    g_SystemData.nCompat752 = 0;
    EngineFixture::TearDown();
  }
};

std::string Nested(int32_t depth) {
  return "S1 = " + std::string(depth, '(') + "7" + std::string(depth, ')');
}

TEST_F(FormulaTest, ArithmeticAssignmentsAndMessages) {
  EngineWorld world(kFormulaMap, 1, 0.5, 1);
  cNpc& n = world.AddNpc(MakeCharaDef(1, 100, 0), 2, 2);
  cTestGame& game = world.Game();
  const std::string close = "\")\"が見つかりません！"_sj;
  struct Case {
    std::string code;
    int32_t ok;
    int32_t stageVar1;  // S1 afterwards (it starts at -1)
    std::string box;
  };
  const std::vector<Case> cases = {
      {"S1 = 2 * 3 + 4", 1, 10, ""},
      {"S1 = (2 + 3) * 4", 1, 20, ""},
      {"S1 = 1 - (0 - 5)", 1, 6, ""},
      {"S1=3", 1, -1, ""},
      {"S1 = 7 / 2 S1 = S1 + 1", 1, 0, ""},  // both read the old S1
      {"S1 = -7 % 3", 1, -1, ""},
      {"S1 = 2000000", 1, 999999, ""},
      {"S1 = -2147483648 / -1", 1, -999999, ""},
      {"S1 = -2147483648 % -1", 1, 0, ""},
      {"S1 = 99999999999 - 2147483000", 1, 647, ""},
      {"S1 = rand(4, 4) * (rand((1), 1) + 1)", 1, 8, ""},
      {"S1 = foo(3)", 1, 0, ""},
      {Nested(kCodeNestLimit), 1, 7, ""},
      {Nested(kCodeNestLimit + 1), 0, -1, close},
      {"S1 = (1 + 2", 0, -1, close},
      {"S1 = rand(1)", 0, -1, "関数 rand の引数が不正です！"_sj},
      {"S1 = rand()", 0, -1, "関数 rand の引数が不正です！"_sj},
      {"S1 = rand(1,2,3)", 0, -1, "関数 rand の引数が不正です！"_sj},
      {"5 = 3", 0, -1, "代入先が不正です！"_sj},
      {"S1 = 5 5 = 3", 0, 5, "代入先が不正です！"_sj},  // made assignments stay
      {"S1 = 5 S1 % 0", 0, -1, "0除算が行われました！(S1 = 5 S1 % 0)"_sj},
      {"foo.S1 = 3", 0, -1, "オブジェクト \"foo.\" が認識できません！"_sj},
      {"S1 = 4 foo.v1", 1, 4, ""},  // after a word the prefix is ignored
      {"tg.S1 = 3", 0, -1, ""},     // an unset target: silent
      {"S1 = sys.hp", 0, -1, ""},
      // Variable numbers the lists do not hold end the line as silently,
      // before any of its assignments, read or written.
      {"S1000 = 1", 0, -1, ""},
      {"S1 = S1000", 0, -1, ""},
      {"S-1 = 1", 0, -1, ""},
      {"S1 = 5 C1001 = 1", 0, -1, ""},
      {"S1 = C5000 + 1", 0, -1, ""},
      {"S1 = rand(S1000, 1)", 0, -1, ""},
      {"S999 = 3 S1 = C1000", 1, 0, ""},
  };
  const uint64_t reports = BadIndexReports();
  for (const Case& c : cases) {
    game.m_vStageVar[1] = -1;
    g_boxes.clear();
    EXPECT_EQ(RunCode(c.code, n), c.ok) << c.code;
    EXPECT_EQ(bCodeError, c.ok ? 0 : 1) << c.code;
    EXPECT_EQ(game.m_vStageVar[1], c.stageVar1) << c.code;
    if (c.box.empty()) {
      EXPECT_TRUE(g_boxes.empty()) << c.code;
    } else {
      ASSERT_EQ(g_boxes.size(), 1u) << c.code;
      EXPECT_EQ(g_boxes[0], c.box) << c.code;
    }
  }
  EXPECT_EQ(BadIndexReports(), reports);
  for (int32_t i = 0; i < 20; ++i) {
    ASSERT_EQ(RunCode("S2 = rand(6, 1)", n), 1);
    EXPECT_GE(game.m_vStageVar[2], 1);
    EXPECT_LE(game.m_vStageVar[2], 6);
  }
  // The old calculation leaves the right operand in the line.
  g_SystemData.nCompat752 = 1;
  ASSERT_EQ(RunCode("S3 = 2 * 3 + 4", n), 1);
  EXPECT_EQ(game.m_vStageVar[3], 6);
  EXPECT_EQ(RunCodeExpand("1 + 2 + 3", n), 5);
  g_SystemData.nCompat752 = 0;
  EXPECT_EQ(RunCodeExpand("1 + 2 + 3", n), 6);
}

TEST_F(FormulaTest, StatusesTargetsAndSystemValues) {
  EngineWorld world(kFormulaMap, 1, 0.5, 1);
  cNpc& n = world.AddNpc(MakeCharaDef(1, 100, 0), 2, 2);
  cNpc& t = world.AddNpc(MakeCharaDef(1, 50, 0), 5, 2);
  cHero& h = world.AddHero(MakeCharaDef(0, 30, 0), 8, 2);
  cTestGame& game = world.Game();
  ASSERT_EQ(RunCode("hp = 99999 v1 = 5 v2 = v1 imp = 200", n), 1);
  EXPECT_EQ(n.m_nHp, 100);
  EXPECT_EQ(n.m_vVar[1], 5);
  EXPECT_EQ(n.m_vVar[2], 0);
  EXPECT_EQ(n.m_Def.m_cRamImpact, 20);
  ASSERT_EQ(RunCode("hp = 40", n), 1);
  EXPECT_EQ(n.m_HpGauge.nCount, 120);
  n.m_nHp = 0;
  ASSERT_EQ(RunCode("mhp = 5", n), 1);
  EXPECT_EQ(n.m_nHp, 1);
  // Targets: "tg" is slot 0, "tg3" slot 2; "pl" the hero.
  n.m_vTarget[0] = &t;
  n.m_vTarget[2] = &h;
  ASSERT_EQ(RunCode("tg3.v8 = tg.mhp pl.sight = 3", n), 1);
  EXPECT_EQ(h.m_vVar[8], 50);
  EXPECT_EQ(game.m_nViewRadius, 48);
  ASSERT_EQ(RunCode("tg1.hp = 0", n), 1);
  EXPECT_EQ(game.m_bStatusChanged, 1);
  // System values ignore the prefix; unlimited lives stay so.
  g_SaveData.nLives = kUnlimitedLives;
  game.m_nTime = 5;
  ASSERT_EQ(RunCode("S9 = life tg.life = 3 score = time * 2 scrlx = 900", n), 1);
  EXPECT_EQ(game.m_vStageVar[9], 0);
  EXPECT_EQ(g_SaveData.nLives, kUnlimitedLives);
  EXPECT_EQ(g_SaveData.nStageScore, 10);
  EXPECT_EQ(g_Stage.m_nXAutoSpeed, 480);
  ASSERT_EQ(RunCode("C7 = 12 S8 = C7 + 1", n), 1);
  EXPECT_EQ(g_SaveData.vCommonVars[7], 12);
  EXPECT_EQ(game.m_vStageVar[8], 1);
  // A save file may keep fewer common variables: past them the line fails.
  const uint64_t reports = BadIndexReports();
  g_SaveData.vCommonVars.resize(8);
  EXPECT_EQ(RunCode("S8 = C8", n), 0);
  EXPECT_EQ(RunCode("C8 = 1", n), 0);
  EXPECT_EQ(RunCode("S8 = C7", n), 1);
  EXPECT_EQ(game.m_vStageVar[8], 12);
  EXPECT_EQ(BadIndexReports(), reports);
}

// A computer character whose repeating flow runs a code line and a status
// command; another flow waits for a status condition on stage variable 2.
std::string RunCounters(int32_t frames, int32_t* count, int32_t* gatedRuns) {
  std::vector<std::string> map(15, std::string(20, '.'));
  map[14] = std::string(20, '#');
  EngineWorld world(map, 1, 0.5, 3);
  world.AddHero(MakeCharaDef(0, 10, 0), 2, 13);
  cEdCmd code = MakeCmd(37, 1);
  code.m_strName = "v1 = v1 + 1 S1 = rand(1, 100) + (v1 * 2)";
  const cEdCmd status = MakeCmd(22, 1, 0, 0, {1, 1, 2, 0, 0, 1, 0, 1});
  cEdCmd gate = MakeCmd(37, 1);
  gate.m_strName = "v2 = v2 + 1";
  cEdFlow gated = MakeFlow(0, {gate});
  cEdCond cond;
  cond.m_nKind = kCondStatus;
  cond.m_nLeftSource = 1;
  cond.m_nLeftScope = 1;
  cond.m_sVarIndex = 2;
  cond.m_nValue = 5;
  cond.m_nOperator = 2;  // S2 >= 5
  gated.m_Conds = {cond};
  cEdChara def = MakeCharaDef(1, 10, 0);
  def.m_Flows = {MakeFlow(0, {code, status}), gated};
  cNpc& n = world.CreateNpc(def, 8, 13);
  world.Step(frames);
  *count = n.m_vVar[1];
  *gatedRuns = n.m_vVar[2];
  return world.Dump();
}

TEST_F(FormulaTest, ComputerCharacterRunsCodeAndStatusCommandsAlike) {
  int32_t count = 0;
  int32_t gated = 0;
  const std::string a = RunCounters(60, &count, &gated);
  EXPECT_GT(count, 0);
  EXPECT_GT(gated, 0);
  EXPECT_TRUE(g_boxes.empty());
  int32_t count2 = 0;
  int32_t gated2 = 0;
  EXPECT_EQ(a, RunCounters(60, &count2, &gated2));
  EXPECT_EQ(count, count2);
  EXPECT_EQ(gated, gated2);
}

}  // namespace
