#include <gtest/gtest.h>

#include <climits>

#include "content/ed_cond.h"
#include "engine/flow/compare.h"
#include "engine/state/map_tiles.h"
#include "project/save_data.h"
#include "tests/engine/engine_world.h"

namespace {

class CondTest : public EngineFixture {};

const std::vector<std::string> kCondMap(15, std::string(20, '.'));

TEST(CompareTest, CompareValuesTable) {
  struct Case {
    int32_t a, b, op, want;
  };
  const Case cases[] = {
      {-7, 7, 6, 1},
      {5, 0, 6, 1},
      {5, 0, 7, 0},
      {-9, -4, 7, 1},
      {INT_MIN, -1, 6, 1},
      {INT_MIN, -1, 7, 0},
      {INT_MIN, 2, 6, 1},
      {INT_MIN, INT_MAX, 5, 1},
      {INT_MIN, INT_MIN, 0, 1},
      {3, 3, 1, 0},
      {3, 2, 2, 1},
      {2, 3, 3, 1},
      {3, 2, 4, 1},
      {3, 2, 5, 0},
      {3, 2, 8, 0},
      {3, 3, -1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompareValues(c.a, c.b, c.op), c.want) << c.a << " " << c.b << " " << c.op;
}

TEST(CompareTest, PercentRoundTable) {
  struct Case {
    int32_t a, b, want;
  };
  const Case cases[] = {
      {3, 50, 2},
      {-3, 50, -2},
      {1, 49, 0},
      {200, 150, 300},
      // The product wraps at 32 bits: 65536 x 65536 is 0.
      {65536, 65536, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentRound(c.a, c.b), c.want) << c.a << " " << c.b;
}

cEdCond VarCond(uint8_t kind, int16_t index, int32_t value, uint8_t op) {
  cEdCond c;
  c.m_nKind = kind;
  c.m_sVarIndex = index;
  c.m_nValue = value;
  c.m_nOperator = op;
  return c;
}

TEST_F(CondTest, ListsAndOwnerWrappersWithTheOnceFlag) {
  EngineWorld world(kCondMap, 1, 0.5, 1);
  cTestGame& game = world.Game();
  EXPECT_EQ(game.EvalCondList({}, 0, nullptr), 1);
  EXPECT_EQ(game.EvalCondList({}, 1, nullptr), 0);
  EXPECT_EQ(game.EvalCondList({}, 2, nullptr), 0);
  const cEdCond stage5 = VarCond(kCondStageVar, 5, 1, 0);
  const cEdCond common3 = VarCond(kCondCommonVar, 3, 2, 2);
  EXPECT_EQ(game.EvalCondList({stage5, common3}, 1, nullptr), 0);
  g_SaveData.vCommonVars[3] = 4;
  EXPECT_EQ(game.EvalCondList({stage5, common3}, 1, nullptr), 1);
  EXPECT_EQ(game.EvalCondList({stage5, common3}, 0, nullptr), 0);

  struct Case {
    uint8_t once;
    int32_t stageVar;
    int32_t want;
  };
  // Once the list held, the once flag keeps the owner acting after the
  // variable fails; without it the owner stops again.
  const Case steps[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {1, 0, 1}, {0, 0, 0}};
  cNpc& n = world.AddNpc(MakeCharaDef(1, 10, 0), 2, 2);
  n.m_Def.m_Conds = {stage5};
  cMapTile& tile = g_MapTiles.Edit(0);
  tile.m_Conds = {stage5};
  cEdFlow flowDef;
  flowDef.m_Conds = {stage5};
  cRunFlow flow;
  flow.m_lpFlow = &flowDef;
  uint8_t itemPassed = 0;
  cEdItem item;
  item.m_Conds = {stage5};
  for (const Case& s : steps) {
    n.m_Def.m_bCondOnce = tile.m_bCondOnce = flowDef.m_bCondOnce = item.m_bCondOnce = s.once;
    game.m_vStageVar[5] = s.stageVar;
    EXPECT_EQ(game.CheckCharaConds(n), s.want);
    EXPECT_EQ(game.CheckBlockConds(tile), s.want);
    EXPECT_EQ(game.CheckFlowConds(flow, n), s.want);
    EXPECT_EQ(game.CheckItemConds(item, itemPassed), s.want);
  }
  n.m_Def.m_Conds.clear();
  n.m_Def.m_nCondMode = 1;
  EXPECT_EQ(game.CheckCharaConds(n), 1);  // an owner's empty list lets it act
}

TEST_F(CondTest, BadVariableIndexReportsAndReadsElementZero) {
  EngineWorld world(kCondMap, 1, 0.5, 1);
  world.Game().m_vStageVar[0] = 9;
  EXPECT_EQ(world.Game().EvalCond(VarCond(kCondStageVar, 1000, 9, 0), nullptr), 1);
  EXPECT_NE(Report().find("err V[1000] ( 1000 , 4 )"), std::string::npos);
}

TEST_F(CondTest, StatusAndStateConditions) {
  EngineWorld world(kCondMap, 1, 0.5, 1);
  cNpc& n = world.AddNpc(MakeCharaDef(1, 10, 0), 2, 2);
  cNpc& t = world.AddNpc(MakeCharaDef(1, 10, 0), 5, 2);
  cTestGame& game = world.Game();
  struct Case {
    uint8_t kind, subject, item, op;
    int16_t value;
    int32_t want;
  };
  n.m_Def.m_cScale = 3;
  t.m_nDir = 1;
  game.m_nSystemValue[1] = 4;
  n.m_vTarget[1] = &t;
  const Case cases[] = {
      {kCondStatus2, 0, 5, 2, 2, 1}, {kCondStatus2, 2, 5, 2, 2, 0}, {kCondStatus2, 1, 5, 2, 2, 0},
      {kCondStatus2, 5, 1, 0, 4, 1}, {kCondStatus2, 5, 2, 0, 0, 0}, {kCondStatus2, 0, 0, 0, 0, 0},
      {kCondStatus3, 0, 0, 0, 0, 1}, {kCondStatus3, 2, 1, 0, 0, 1}, {kCondStatus3, 2, 1, 1, 0, 0},
      {kCondStatus3, 3, 0, 0, 0, 0}, {kCondStatus3, 2, 4, 0, 0, 1}, {kCondStatus3, 3, 4, 0, 0, 0},
      {kCondStatus3, 3, 4, 1, 0, 1}, {kCondStatus3, 0, 4, 0, 0, 1}, {kCondStatus3, 0, 2, 0, 0, 1},
      {kCondStatus3, 0, 9, 0, 0, 0},
  };
  for (const Case& c : cases) {
    cEdCond cond;
    cond.m_nKind = c.kind;
    cond.m_nSubject = c.subject;
    cond.m_nStatus = c.item;
    cond.m_nOperator = c.op;
    cond.m_sVarIndex = c.value;
    EXPECT_EQ(game.EvalCond(cond, &n), c.want)
        << int(c.kind) << " " << int(c.subject) << " " << int(c.item) << " " << int(c.op);
  }
}

TEST_F(CondTest, DistanceShapes) {
  EngineWorld world(kCondMap, 1, 0.5, 1);
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 5, 5);
  cNpc& n = world.AddNpc(MakeCharaDef(1, 10, 0), 4, 5);  // one tile left of the hero
  n.m_nDir = 1;
  struct Case {
    uint8_t shape, op, subject;
    int32_t hbl;
    int16_t dots;
    int32_t want;
  };
  const Case cases[] = {
      {1, 0, 0, 2, 0, 1},  // in front, 32 pixels
      {2, 0, 0, 2, 0, 0},  // behind
      {0, 0, 0, 2, 0, 1},  {0, 1, 0, 2, 0, 0}, {0, 2, 0, 2, 0, 0}, {6, 0, 0, 2, 0, 1},
      {6, 0, 0, 1, 15, 0}, {6, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 1},  // same row: the vertical spans overlap
      {1, 0, 5, 2, 0, 0},  // a subject outside 0..4 is false
      {1, 0, 1, 2, 0, 0},  // an empty target slot
  };
  for (const Case& c : cases) {
    cEdCond cond;
    cond.m_nKind = kCondDistance;
    cond.m_nShape = c.shape;
    cond.m_nOperator = c.op;
    cond.m_nSubject = c.subject;
    cond.m_nValue = c.hbl;
    cond.m_sRightVarIndex = c.dots;
    EXPECT_EQ(world.Game().EvalCond(cond, &n), c.want) << int(c.shape) << " " << int(c.op);
  }
  n.m_nDir = 0;
  cEdCond front;
  front.m_nKind = kCondDistance;
  front.m_nShape = 1;
  front.m_nValue = 2;
  EXPECT_EQ(world.Game().EvalCond(front, &n), 0);
  // Circle of range 0: only coinciding centres.
  front.m_nShape = 6;
  front.m_nValue = 0;
  n.m_dX = hero.m_dX;
  n.m_dRight = hero.m_dRight;
  EXPECT_EQ(world.Game().EvalCond(front, &n), 1);
}

}  // namespace
