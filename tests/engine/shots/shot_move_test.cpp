#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/shots/shot.h"
#include "engine/shots/shot_move.h"
#include "tests/engine/shots/shot_test_world.h"

namespace {

class ShotMoveTest : public EngineFixture {};

// A shot of speed `speed` tenths flying right from stage (600, 600), made
// by the hero of the test world (drawn at (100, 200) on the screen).
cShot MakeShot(ShotTestWorld& t, cEdShot def, int32_t speed) {
  def.m_sSpeed = static_cast<int16_t>(speed);
  SHOTSPAWN spawn;
  spawn.speed = speed * 0.1;
  spawn.vx = speed * 0.1;
  spawn.x = 600;
  spawn.y = 600;
  spawn.w = spawn.h = 16;
  cShot shot;
  shot.Init(0, &t.firer, 11, def, spawn);
  return shot;
}

cEdShot MoveDef(int32_t type, int32_t m1, int32_t m2, int32_t m3) {
  cEdShot def;
  def.m_nMoveType = static_cast<uint8_t>(type);
  def.m_sMoveTypeValue[0] = static_cast<int16_t>(m1);
  def.m_sMoveTypeValue[1] = static_cast<int16_t>(m2);
  def.m_sMoveTypeValue[2] = static_cast<int16_t>(m3);
  return def;
}

void Fly(cShot& shot, int32_t steps) {
  for (int32_t i = 0; i < steps; ++i) ShotMoveTable[shot.m_Def.m_nMoveType](shot);
}

// The cosine between (vx, vy) and the way from the shot's drawn centre to
// the character's.
double Toward(const cShot& shot, const cChara& c, double vx, double vy) {
  const double dx = c.CentreX() - shot.CentreX();
  const double dy = c.CentreY() - shot.CentreY();
  return (vx * dx + vy * dy) / std::hypot(vx, vy) / std::hypot(dx, dy);
}

// A computer character of faction `faction` drawn at screen (x, y).
cNpc& Other(ShotTestWorld& t, int32_t faction, int32_t x, int32_t y) {
  cEdChara def = MakeCharaDef(0, 10, 1);
  def.m_nSide = static_cast<uint8_t>(faction);
  cNpc& n = t.world.AddNpc(def, 20, 20);
  ShotTestWorld::SetFrame(n, x, y, 32, 32);
  n.m_bActive = n.m_bOnScreen = 1;
  return n;
}

// Types 1 to 3 turn once at the turn step toward their character; a
// negative speed never reaches its turn step; a dead target is no target.
TEST_F(ShotMoveTest, AimingTypesTurnOnce) {
  struct Case {
    const char* name;
    int32_t type, m1, speed, steps;
    bool deadTarget, turns;
  };
  const Case cases[] = {
      {"hero at once", 1, 0, 10, 1, false, true},
      {"hero after a block", 1, 2, 10, 32, false, false},
      {"hero after a block", 1, 2, 10, 33, false, true},
      {"nearest of faction 3", 2, 0, 10, 1, false, true},
      {"target", 3, 0, 10, 1, false, true},
      {"dead target", 3, 0, 10, 1, true, false},
      {"backward", 1, 2, -10, 100, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << ", " << c.steps << " steps");
    ShotTestWorld t;
    cNpc& other = Other(t, 3, 500, 40);
    other.m_bDead = c.deadTarget;
    t.firer.m_vTarget[0] = &other;
    cEdShot def = MoveDef(c.type, c.m1, 3, 0);
    cShot shot = MakeShot(t, def, c.speed);
    const cChara& aim = c.type == 1 ? static_cast<const cChara&>(t.firer) : other;
    Fly(shot, c.steps);
    const double v = std::fabs(c.speed * 0.1);
    if (c.turns) {
      EXPECT_NEAR(std::hypot(shot.m_dShotVx, shot.m_dShotVy), v, 1e-12);
      EXPECT_NEAR(Toward(shot, aim, shot.m_dShotVx, shot.m_dShotVy), 1, 1e-9);
    } else {
      EXPECT_EQ(shot.m_dShotVx, c.speed * 0.1);
      EXPECT_EQ(shot.m_dShotVy, 0);
    }
    EXPECT_EQ(shot.m_nMoveCount, c.steps);
  }
}

// Types 4 to 7 home from the start step until the end step; an end of 0
// never homes.
TEST_F(ShotMoveTest, HomingTypesFollowTheirCharacter) {
  struct Case {
    int32_t type, end;
    bool homes;
  };
  const Case cases[] = {{4, 999, true}, {5, 999, true}, {6, 999, true},
                        {7, 999, true}, {4, 0, false},  {6, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " end " << c.end);
    ShotTestWorld t;
    cNpc& other = Other(t, 5, 500, 40);
    t.firer.m_vTarget[0] = &other;
    cShot shot = MakeShot(t, MoveDef(c.type, 0, c.end, 5), 10);
    const cChara& aim = c.type == 4 ? static_cast<const cChara&>(t.firer) : other;
    Fly(shot, 3);
    if (c.homes) {
      EXPECT_NEAR(Toward(shot, aim, shot.m_dShotVx, shot.m_dShotVy), 1, 1e-9);
    } else {
      EXPECT_EQ(shot.m_dShotVx, 1);
      EXPECT_EQ(shot.m_dShotVy, 0);
    }
    EXPECT_EQ(shot.m_bTurnDone, c.end == 0 ? 1 : 0);
  }
}

// With acceleration the first homing step sets the speed; later steps keep
// it and only turn the acceleration toward the character.
TEST_F(ShotMoveTest, HomingWithAccelerationTurnsTheAcceleration) {
  ShotTestWorld t;
  cEdShot def = MoveDef(4, 0, 999, 0);
  def.m_bAccel = 1;
  def.m_sAccel = 5;
  cShot shot = MakeShot(t, def, 10);
  Fly(shot, 1);
  const double vx = shot.m_dShotVx;
  const double vy = shot.m_dShotVy;
  EXPECT_NEAR(Toward(shot, t.firer, vx, vy), 1, 1e-9);
  EXPECT_NEAR(Toward(shot, t.firer, shot.m_dMoveVx, shot.m_dMoveVy), 1, 1e-9);
  ShotTestWorld::SetFrame(t.firer, 600, 20, 32, 32);
  Fly(shot, 1);
  EXPECT_EQ(shot.m_dShotVx, vx);
  EXPECT_EQ(shot.m_dShotVy, vy);
  EXPECT_NEAR(Toward(shot, t.firer, shot.m_dMoveVx, shot.m_dMoveVy), 1, 1e-9);
}

// A wave swings across the flight; a wave of speed 0 flies straight.
TEST_F(ShotMoveTest, WaveSwingsAcrossTheFlight) {
  for (int32_t speed : {4, 0}) {
    SCOPED_TRACE(speed);
    ShotTestWorld t;
    cShot shot = MakeShot(t, MoveDef(8, 1, speed, 0), 10);
    Fly(shot, 1);
    EXPECT_EQ(shot.m_Def.m_sMoveTypeValue[0], 16);
    EXPECT_EQ(shot.m_nMoveCount, 1);
    double lowest = 0;
    double highest = 0;
    for (int32_t i = 0; i < 200; ++i) {
      ASSERT_FALSE(std::isnan(shot.m_dShotVx) || std::isnan(shot.m_dShotVy));
      EXPECT_NEAR(shot.m_dShotVx, 1, 1e-12);
      lowest = std::fmin(lowest, shot.m_dShotVy);
      highest = std::fmax(highest, shot.m_dShotVy);
      Fly(shot, 1);
    }
    if (speed == 0) {
      EXPECT_EQ(lowest, 0);
      EXPECT_EQ(highest, 0);
      EXPECT_EQ(shot.m_dWavePhase, 201);
    } else {
      // Up first (the cross direction of a right-flying shot), then down.
      EXPECT_NEAR(lowest, -16 * 4 * std::numbers::pi / 180, 1e-9);
      EXPECT_GT(highest, 0.5);
    }
  }
}

// The fall type hands the shot to gravity at its turn step.
TEST_F(ShotMoveTest, FallStartsAtItsStep) {
  ShotTestWorld t;
  cShot shot = MakeShot(t, MoveDef(9, 1, 0, 0), 10);
  shot.m_dShotVy = -0.25;
  Fly(shot, 16);
  EXPECT_EQ(shot.m_bFlying, 1);
  Fly(shot, 1);
  EXPECT_EQ(shot.m_bFlying, 0);
  EXPECT_EQ(shot.m_dVy, -0.25);
  EXPECT_EQ(shot.m_bTurnDone, 1);
}

}  // namespace
