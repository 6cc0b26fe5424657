#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "content/ed_cmd.h"
#include "content/ed_stage.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/map_tiles.h"
#include "tests/engine/engine_world.h"

namespace {

class PhysicsTest : public EngineFixture {};

const std::vector<std::string> kFloor = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "####################"};

TEST_F(PhysicsTest, JumpSpeedApexAndDuration) {
  struct Case {
    int32_t level;
    double gravity;
    int32_t operation;
    int8_t hbl;
    double speed;
    int32_t apex, duration;
  };
  const double v1 = (-0.5 - std::sqrt(0.5 * 512.5)) / 2;  // -8.2539...
  const double g5 = 0.5 / 25;
  const double v5 = (-g5 - std::sqrt(g5 * (g5 + 8 * 64))) / 2;
  const Case cases[] = {
      {1, 0.5, 1, 4, v1, 1 + static_cast<int32_t>(-v1 / 0.5), 0},
      {1, 0.5, 0, 4, v1 * 0.9775, 1 + static_cast<int32_t>(-v1 * 0.9775 / 0.5), 0},
      {15, 0.5, 1, 4, v5, static_cast<int32_t>(5 - v5 / g5), 0},
      {15, 0.5, 0, 4, v5 * 0.9775, static_cast<int32_t>(5 - v5 * 0.9775 / g5), 0},
  };
  for (const Case& c : cases) {
    EngineWorld world(kFloor, c.level, c.gravity, 1);
    cChara ch;
    ch.m_nOperation = c.operation;
    EXPECT_DOUBLE_EQ(ch.JumpSpeedHbl(c.hbl), c.speed) << c.level << " " << c.operation;
    EXPECT_EQ(ch.JumpApexTime(ch.JumpSpeedHbl(c.hbl)), c.apex) << c.level;
    const int32_t n = g_Stage.m_nFrameScale;
    EXPECT_EQ(ch.JumpDuration(c.hbl), c.apex / n / 6 + 1) << c.level;
  }
  // No gravity: the apex time is not a number and converts as the machine
  // converts it.
  EngineWorld world(kFloor, 1, 0, 1);
  cChara ch;
  EXPECT_EQ(ch.JumpApexTime(ch.JumpSpeedHbl(4)), INT_MIN);
  EXPECT_EQ(ch.JumpDuration(4), INT_MIN / 6 + 1);
}

TEST_F(PhysicsTest, LandAndCeilingFireTheirTriggers) {
  EngineWorld world(kFloor, 1, 0.5, 1);
  cNpc& n = world.AddNpc(MakeCharaDef(1, 10, 0), 3, 3);
  n.m_dY = 100.7 - 31;
  n.m_dBottom = 100.7;
  n.m_dVy = 4;
  n.m_bInAir = n.m_bJump = n.m_bJumpRequest = 1;
  n.Land();
  EXPECT_DOUBLE_EQ(n.m_dY, 100.7 - 31 - 5);
  EXPECT_EQ(n.m_dVy, 0);
  EXPECT_EQ(n.m_bLanded, 1);
  EXPECT_EQ(n.m_bInAir + n.m_bJump + n.m_bJumpRequest, 0);
  EXPECT_EQ(FiredTriggers(n), (std::vector<int32_t>{9, 13, 15}));
  FiredTriggers(n).clear();
  n.m_dY = 70.25;
  n.m_dImpactVy = -2;
  n.HitCeiling();
  EXPECT_DOUBLE_EQ(n.m_dY, 96.25);
  EXPECT_EQ(n.m_dImpactVy, 0);
  EXPECT_EQ(n.m_bHitCeiling, 1);
  EXPECT_EQ(FiredTriggers(n), (std::vector<int32_t>{9, 13, 14}));
  world.Game().m_Rules.bKeepImpactAtCeiling = 1;
  n.m_dImpactVy = -2;
  n.HitCeiling();
  EXPECT_EQ(n.m_dImpactVy, -2);
}

TEST_F(PhysicsTest, ImpactStrengthAndDecay) {
  EngineWorld world(kFloor, 1, 0.5, 1);
  struct Case {
    int8_t strength;
    int32_t resist;
    double dx;
    double want;
  };
  const Case cases[] = {
      {25, 0, 1, (std::sqrt(1 + 128 * 20.0) - 1) / 2},
      {3, 5, 1, 0},
      {1, 0, 1, (std::sqrt(129.0) - 1) / 2},
      {-1, 0, 1, -(std::sqrt(129.0) - 1) / 2},
  };
  for (const Case& c : cases) {
    cNpc& n = world.AddNpc(MakeCharaDef(1, 10, 0), 3, 3);
    n.m_Def.m_nImpactResist = static_cast<uint8_t>(c.resist);
    n.SetImpact(c.strength, c.dx, 0);
    EXPECT_DOUBLE_EQ(n.m_dImpactVx, c.want) << int(c.strength);
    const double before = n.m_dImpactVx;
    n.DecayImpactX();
    if (before > 1) {
      EXPECT_DOUBLE_EQ(n.m_dImpactVx, before - 1);
    }
  }
}

TEST_F(PhysicsTest, NpcJumpWaitsJumpsAndGivesUp) {
  struct Case {
    int32_t simple;
    int32_t busyTicks;  // ticks the character stays busy before it is free
    int32_t level;
    int32_t wantStartTick;  // the tick on which it jumps, 0 never
    int32_t wantGiveUpTick;
  };
  const Case cases[] = {
      {0, 0, 1, 1, 0}, {0, 2, 1, 3, 0}, {0, 10, 1, 0, 5}, {0, 30, 5, 0, 21}, {1, 10, 1, 11, 0},
  };
  for (const Case& c : cases) {
    EngineWorld world(kFloor, c.level, 0.5, 1);
    world.Game().m_Rules.bSimpleJump = c.simple;
    cNpc& n = world.AddNpc(MakeCharaDef(1, 10, 0), 3, 13);
    n.m_bOnScreen = 1;
    cEdCmd cmd;
    cmd.m_wSound = 3;
    cRunCmd run;
    run.m_lpCmd = &cmd;
    run.m_dSpeed = -7;
    run.m_nRemain = 100;
    int32_t started = 0;
    int32_t gaveUp = 0;
    for (int32_t tick = 1; tick <= 40 && started == 0 && gaveUp == 0; ++tick) {
      n.m_bInAir = tick <= c.busyTicks;
      n.Jump(run);
      if (n.m_dVy == -7)
        started = tick;
      else if (run.m_nRemain == 0)
        gaveUp = tick;
    }
    EXPECT_EQ(started, c.wantStartTick) << c.simple << " " << c.busyTicks;
    EXPECT_EQ(gaveUp, c.wantGiveUpTick) << c.simple << " " << c.busyTicks;
    if (started) {
      EXPECT_EQ(world.sounds, std::vector<int32_t>{19});
    }
  }
}

TEST_F(PhysicsTest, StartedJumpEndsOnLandingUnlessSimple) {
  for (int32_t simple : {0, 1}) {
    EngineWorld world(kFloor, 1, 0.5, 1);
    world.Game().m_Rules.bSimpleJump = simple;
    cNpc& n = world.AddNpc(MakeCharaDef(1, 10, 0), 3, 13);
    cRunCmd run;
    run.m_dSpeed = -7;
    run.m_nRemain = 50;
    n.Jump(run);
    ASSERT_EQ(n.m_dVy, -7);
    n.m_dVy = 0;
    n.m_nSupportTile =
        TileIndexAt(static_cast<int32_t>(n.m_dX), static_cast<int32_t>(n.m_dBottom) + 1);
    ASSERT_EQ(n.IsStanding(), 1);
    n.Jump(run);
    // Without simple jumps the command ends on landing; with them the
    // character jumps again while the command's time lasts.
    EXPECT_EQ(run.m_nRemain, simple ? 50 : 0);
    EXPECT_EQ(n.m_dVy, simple ? -7 : 0);
  }
}

TEST_F(PhysicsTest, GravityFallLimitAndStepOrder) {
  EngineWorld world(kFloor, 15, 0.5, 7);
  cNpc& n = world.AddNpc(MakeCharaDef(1, 10, 0), 3, 2);
  const double y0 = n.m_dY;
  world.Step(1);
  const double g = 0.5 / 25;
  // Five sub-steps: gravity before each vertical move.
  EXPECT_DOUBLE_EQ(n.m_dVy, 5 * g);
  EXPECT_DOUBLE_EQ(n.m_dY, y0 + g * (1 + 2 + 3 + 4 + 5));
  n.m_dVy = 1000;
  world.Step(1);
  EXPECT_DOUBLE_EQ(n.m_dVy, 12);
  n.m_bOnBlockChara = 1;
  n.m_dVy = 0;
  n.ApplyGravity();
  EXPECT_EQ(n.m_dVy, 0);
}

}  // namespace
