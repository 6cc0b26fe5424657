#include <gtest/gtest.h>

#include <cmath>
#include <list>

#include "content/ed_stage.h"
#include "engine/objects/chara.h"
#include "engine/objects/object.h"
#include "tests/engine/engine_world.h"

namespace {

class ObjectTest : public EngineFixture {};

const std::vector<std::string> kOpenMap(15, std::string(20, '.'));

TEST_F(ObjectTest, HitLevelsGiveSubStepsAndFallLimit) {
  struct Case {
    int32_t level, n;
    double limit;
  };
  const Case cases[] = {{15, 5, 12}, {10, 10, 6}, {1, 1, 6}, {11, 1, 60}, {19, 9, 60.0 / 9}};
  for (const Case& c : cases) {
    g_Stage.m_dGravity = 0.5;
    g_Stage.SetHitLevel(c.level);
    EXPECT_EQ(FrameScale(), c.n) << c.level;
    EXPECT_DOUBLE_EQ(FallLimitStep(), c.limit) << c.level;
    EXPECT_DOUBLE_EQ(GravityStep(), 0.5 / (c.n * c.n)) << c.level;
  }
}

TEST_F(ObjectTest, LimitCodes) {
  EngineWorld world(kOpenMap, 1, 0.5, 1);
  struct Case {
    bool vertical;
    int32_t size;
    double pos;
    int32_t code;
    double after;
  };
  // Map: 40 x 35 tiles; extent 1280 x 1120; stage bounds 320..960 x 320..800.
  const Case cases[] = {
      {false, 16, -5, 3, 0},      {false, 400, -5, 3, 0},    {false, 16, 1270, 3, 1264},
      {false, 16, 100, 2, 100},   {false, 16, 400, 0, 400},  {true, 32, -5, 3, 0},
      {true, 400, -5, 0, -5},  // taller than the margin: not clamped, code 0
      {true, 400, 1000, 0, 1000}, {true, 32, 1100, 6, 1088}, {true, 32, 100, 2, 100},
      {true, 32, 790, 5, 790},    {true, 32, 400, 0, 400},
  };
  for (const Case& c : cases) {
    cChara o;
    o.m_nWidth = o.m_nHeight = c.size;
    int32_t code;
    if (c.vertical) {
      o.m_dY = c.pos;
      code = o.LimitY(2);
      EXPECT_EQ(o.m_dY, c.after) << c.pos;
      EXPECT_EQ(o.m_dBottom, c.after + c.size - 1);
    } else {
      o.m_dX = c.pos;
      code = o.LimitX(2);
      EXPECT_EQ(o.m_dX, c.after) << c.pos;
    }
    EXPECT_EQ(code, c.code) << c.vertical << " " << c.size << " " << c.pos;
  }
}

TEST_F(ObjectTest, FlyingObjectUnderVerticalAutoScrollIsDrawnOnePixelLower) {
  EngineWorld world(std::vector<std::string>(40, std::string(20, '.')), 1, 0.5, 1);
  cChara o;
  o.m_bFlying = 1;
  o.m_dX = 400;
  o.m_dY = 500;
  o.m_nDrawW = o.m_nDrawH = 32;
  cScrollAxis& sy = world.Game().m_ScrollY;
  sy.m_dPos = 330;
  o.UpdateRect();
  const int32_t still = o.m_rcDraw.top;
  sy.SetAutoScroll(1, 10);
  sy.m_bClamped = 0;
  o.UpdateRect();
  EXPECT_EQ(o.m_rcDraw.top, still + 1);
  EXPECT_EQ(o.m_rcDraw.bottom, o.m_rcDraw.top + 31);
}

TEST_F(ObjectTest, AimAtCases) {
  EngineWorld world(std::vector<std::string>(40, std::string(60, '.')), 1, 0.5, 1);
  cScrollAxis& sx = world.Game().m_ScrollX;
  cChara target;
  double vx = 0, vy = 0;
  int32_t dir = 0;
  // Straight at the point, arriving when within one step.
  EXPECT_EQ(cObject::AimAt(vx, vy, dir, nullptr, 0, 0, 3, 4, 5, 0, 1, 1), 1);
  EXPECT_DOUBLE_EQ(vx, 3);
  EXPECT_DOUBLE_EQ(vy, 4);
  EXPECT_EQ(dir, 2);
  // Away with direct 0: both axes at |speed| / sqrt 2, away from the point.
  EXPECT_EQ(cObject::AimAt(vx, vy, dir, nullptr, 10, 10, 0, 20, -2, 0, 0, 1), 0);
  EXPECT_DOUBLE_EQ(vx, 2 / std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(vy, -2 / std::sqrt(2.0));
  EXPECT_EQ(dir, 2);
  // A target riding a screen that scrolls right: the mover meets it.
  sx.m_dAutoSpeed = 1;
  sx.m_bClamped = 0;
  target.m_bRideScroll = 1;
  cObject::AimAt(vx, vy, dir, &target, 0, 0, 100, 0, 2, 0, 1, 0);
  EXPECT_DOUBLE_EQ(vx, 2);  // t = 100 / (2 - 1): 100 / 100 + 1
  EXPECT_DOUBLE_EQ(vy, 0);
  // Slower than the scroll and behind it: no positive root, no change.
  cObject::AimAt(vx, vy, dir, &target, 0, 0, 100, 0, 0.5, 0, 1, 0);
  EXPECT_DOUBLE_EQ(vx, 0.5);
  // A target that does not ride the scroll: the speed is reduced.
  target.m_bRideScroll = 0;
  cObject::AimAt(vx, vy, dir, &target, 0, 0, 100, 0, 2, 0, 1, 0);
  EXPECT_DOUBLE_EQ(vx, 1);
  // Carried along with the scroll by the project setting.
  world.Game().m_Rules.bCarryWithScroll = 1;
  cObject::AimAt(vx, vy, dir, &target, 0, 0, 100, 0, 2, 0, 1, 0);
  EXPECT_DOUBLE_EQ(vx, 3);
}

TEST_F(ObjectTest, NearestAndFilteredSearch) {
  EngineWorld world(kOpenMap, 1, 0.5, 1);
  cChara a, b, c;
  for (cChara* p : {&a, &b, &c}) {
    p->m_bActive = p->m_bOnScreen = 1;
    p->m_nDrawW = p->m_nDrawH = 32;
  }
  a.m_rcDraw = {84, 0, 115, 31};   // centre 100, 16: distance 10
  b.m_rcDraw = {104, 0, 135, 31};  // centre 120: distance 10
  c.m_rcDraw = {200, 0, 231, 31};
  c.m_bOnScreen = 0;
  std::list<cChara*> list = {&a, &b, &c};
  cCharaFilter none;
  EXPECT_EQ(FindNearestChara(110, 16, list, 0, none), &a);
  EXPECT_EQ(FindNearestChara(215, 16, list, 0, none), &b);  // on screen first
  EXPECT_EQ(FindNearestChara(215, 16, list, 1, none), &c);
  a.m_vVar[2] = 5;
  b.m_vVar[2] = 6;
  cCharaFilter byVar;
  byVar.bVar = 1;
  byVar.nVarIndex = 2;
  byVar.nVarValue = 0;
  byVar.nVarOperator = 6;
  EXPECT_EQ(FindCharaByVar(list, byVar), &a);
  byVar.nVarOperator = 7;
  EXPECT_EQ(FindCharaByVar(list, byVar), nullptr);
  byVar.nVarValue = 3;
  byVar.nVarOperator = 6;
  EXPECT_EQ(FindCharaByVar(list, byVar), &b);
  a.m_bDead = 1;
  EXPECT_EQ(FindNearestChara(110, 16, list, 0, none), &b);
}

}  // namespace
