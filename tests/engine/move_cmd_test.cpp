#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "content/ed_stage.h"
#include "engine/commands/cmd_table.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/game_state.h"
#include "engine/state/map_tiles.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

class MoveCmdTest : public EngineFixture {};

std::vector<std::string> Room() { return std::vector<std::string>(20, std::string(40, '.')); }

// Installs `cmd` as the only command of a flow and starts it.
cRunFlow& Begin(cGameState& game, cChara& c, const cEdCmd& cmd) {
  c.InstallFlows({MakeFlow(22, {cmd})}, 0, -1);
  game.m_lpCurChara = &c;
  c.m_vRunFlow[0].Start();
  return c.m_vRunFlow[0];
}

// One tick: the speed the command gave (the own speed cleared first).
std::pair<double, double> Tick(cGameState& game, cChara& c, cRunFlow& f) {
  c.m_dVx = c.m_dVy = 0;
  game.m_lpCurChara = &c;
  f.Step();
  return {c.m_dVx, c.m_dVy};
}

cEdChara Def(int32_t flying, int32_t facing = 0, int32_t lock = 0) {
  cEdChara d = MakeCharaDef(1, 10, flying);
  d.m_nFacing = static_cast<uint8_t>(facing);
  d.m_bFacingLock = static_cast<uint8_t>(lock);
  return d;
}

TEST_F(MoveCmdTest, LinearByDirectionAndAngle) {
  const double r2 = std::sqrt(2.0);
  struct Case {
    int32_t flying, angle;
    double vx, vy;
  };
  const double c145 = -2 * std::cos(145 * std::numbers::pi / 180);
  const double s145 = -2 * std::sin(145 * std::numbers::pi / 180);
  const Case cases[] = {{1, 0, r2, -r2}, {0, 0, r2, 0}, {1, 10, c145, s145}, {0, 10, c145, 0}};
  for (const Case& c : cases) {
    EngineWorld world(Room(), 1, 0, 1);
    cNpc& n = world.AddNpc(Def(c.flying), 5, 5);
    const cEdCmd cmd = MakeMoveCmd(2, 10, [&](cEdMove& m) {
      m.m_nDirection = 10;  // up-right
      m.m_sSpeed = 20;
      m.m_sAngle = static_cast<int16_t>(c.angle);
    });
    cRunFlow& f = Begin(world.Game(), n, cmd);
    const auto [vx, vy] = Tick(world.Game(), n, f);
    EXPECT_NEAR(vx, c.vx, 1e-12);
    EXPECT_NEAR(vy, c.vy, 1e-12);
    EXPECT_EQ(n.m_nDir, 1);
    EXPECT_EQ(n.m_bMoved, 1);
  }
  cEdMove m;
  m.m_sAngle = 350;
  m.m_sAngleStep = 20;
  EXPECT_EQ(m.GetAngle(1, 0), 10);
}

TEST_F(MoveCmdTest, ReversalWithTheFacing) {
  struct Case {
    int32_t givenBy, compat;
    bool reverses;
  };
  const Case cases[] = {{0, 0, true}, {0, 1, true}, {1, 0, false}, {1, 1, true}};
  for (const Case& c : cases) {
    EngineWorld world(Room(), 1, 0, 1);
    world.Game().m_Rules.bOldMirrorMove = c.compat;
    cNpc& n = world.AddNpc(Def(1, 1, 1), 5, 5);  // placed facing right, facing fixed
    const cEdCmd cmd = MakeMoveCmd(2, 10, [&](cEdMove& m) {
      m.m_nGivenBy = static_cast<uint8_t>(c.givenBy);
      m.m_nDirection = 3;
      m.m_nCoord = 1;
      m.m_sTargetBlockX = -5;  // mirrored: 5 blocks right
      m.m_bEndAtTarget = 0;
    });
    cRunFlow& f = Begin(world.Game(), n, cmd);
    EXPECT_GT(Tick(world.Game(), n, f).first, 0);
    n.m_nDir = 0;
    EXPECT_EQ(Tick(world.Game(), n, f).first < 0, c.reverses);
  }
}

TEST_F(MoveCmdTest, GroundTurnAtAnEdgeAndAtAWall) {
  std::vector<std::string> map = Room();
  map[4] = "###.....................................";
  EngineWorld world(map, 1, 0, 1);
  cNpc& n = world.CreateNpc(Def(0, 1, 1), 2, 3);
  const cEdCmd cmd = MakeMoveCmd(3, 10, [](cEdMove& m) { m.m_sSpeed = 10; });
  cRunFlow& f = Begin(world.Game(), n, cmd);
  EXPECT_DOUBLE_EQ(Tick(world.Game(), n, f).first, 1.0);  // both corners on the floor
  n.m_dX = (kMapMargin + 3) * 32 - 6;                     // the right corner past the edge
  n.OnMovedX();
  EXPECT_DOUBLE_EQ(Tick(world.Game(), n, f).first, -1.0);
  EXPECT_EQ(n.m_nDir, 0);
  EXPECT_DOUBLE_EQ(Tick(world.Game(), n, f).first, -1.0);  // facing the floor now
  n.m_bSideHit = 1;                                        // a wall stopped it
  EXPECT_DOUBLE_EQ(Tick(world.Game(), n, f).first, 1.0);
  EXPECT_EQ(n.m_nDir, 1);
  EXPECT_EQ(n.m_bSideHit, 0);
  // At a wall with the block under it known: set back by the overhang.
  const int32_t shift = world.Game().m_ScrollX.m_nRowShift;
  n.m_nSupportTile = (kMapMargin + 1) + ((kMapMargin + 4) << shift);
  const double left = (kMapMargin + 1) * 32.0;
  n.m_dX = left + 31 - (n.m_dRight - n.m_dX) + 4;  // 4 pixels past its right edge
  n.OnMovedX();
  n.m_bSideHit = 1;
  EXPECT_DOUBLE_EQ(Tick(world.Game(), n, f).first, -1.0 - 4);
  EXPECT_EQ(n.m_nDir, 0);
  n.m_dX = left - 3;
  n.OnMovedX();
  n.m_bSideHit = 1;
  EXPECT_DOUBLE_EQ(Tick(world.Game(), n, f).first, 1.0 + 3);
  EXPECT_EQ(n.m_nDir, 1);
  n.m_nSupportTile = -1;
  n.m_bFlying = 1;
  EXPECT_DOUBLE_EQ(Tick(world.Game(), n, f).first, 0.0);
}

TEST_F(MoveCmdTest, ZeroDivisorsChangeNothing) {
  EngineWorld world(Room(), 2, 0, 1);
  cNpc& n = world.AddNpc(Def(1), 5, 5);
  auto mv = std::make_shared<cEdMove>();
  mv->m_sDistance = 90;
  mv->m_sHoming = 2;
  cEdCmd cmd = MakeCmd(4, 0);
  cmd.m_pMove = mv;
  struct Case {
    int32_t circle, timing, useTime;
    double speed;
  };
  // Each divides by the time or by the speed, which is 0.
  const Case cases[] = {{0, 1, 0, 2.5}, {0, 2, 7, 0}, {1, 0, 0, 2.5}, {1, 1, 7, 0}};
  for (const Case& c : cases) {
    mv->m_nTiming = static_cast<uint8_t>(c.timing);
    cRunCmd run;
    run.m_lpCmd = &cmd;
    run.m_nUseTime = c.useTime;
    run.m_dSpeed = c.speed;
    if (c.circle)
      StartCircleMove(run, n);
    else
      CalcMoveTime(run, *mv, 0);
    EXPECT_EQ(run.m_nUseTime, c.useTime) << c.circle << c.timing;
    EXPECT_EQ(run.m_dSpeed, c.speed) << c.circle << c.timing;
    if (c.circle) {
      for (int32_t i = 0; i < 3; ++i) CmdCircleMove(n, run);
      EXPECT_TRUE(std::isfinite(n.m_dVx) && std::isfinite(n.m_dVy));
    }
  }
}

TEST_F(MoveCmdTest, CircleReturnsToItsStart) {
  EngineWorld world(Room(), 2, 0, 1);
  cEdChara def = Def(1);
  def.m_nActivity = 3;
  def.m_Flows = {MakeFlow(0, {MakeMoveCmd(4, 5, [](cEdMove& m) {
                            m.m_sHoming = 2;  // radius: 2 half blocks
                            m.m_sAngle = 30;
                            m.m_sDistance = 390;  // a full turn
                          })})};
  cNpc& n = world.CreateNpc(def, 8, 8);
  const double x0 = n.m_dX;
  const double y0 = n.m_dY;
  world.Step(15);  // 60 sub-steps: half the turn
  EXPECT_GT(std::fabs(n.m_dX - x0) + std::fabs(n.m_dY - y0), 10);
  world.Step(15);
  EXPECT_NEAR(n.m_dX, x0, 1e-6);
  EXPECT_NEAR(n.m_dY, y0, 1e-6);
}

TEST_F(MoveCmdTest, HomingWithADelay) {
  EngineWorld world(Room(), 1, 0, 1);
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 1), 15, 5);
  cNpc& n = world.AddNpc(Def(1), 5, 5);
  n.LinkHeroAndParent(nullptr);
  const cEdCmd cmd = MakeMoveCmd(6, 10, [](cEdMove& m) { m.m_sHoming = 3; });
  cRunFlow& f = Begin(world.Game(), n, cmd);
  std::vector<int32_t> signs;
  for (int32_t i = 0; i < 7; ++i) {
    if (i == 1) {
      hero.m_dX -= 400;  // now left of it
      hero.OnMovedX();
      hero.UpdateRect();
    }
    const double vx = Tick(world.Game(), n, f).first;
    signs.push_back(vx > 0 ? 1 : (vx < 0 ? -1 : 0));
  }
  // Tick 3 aims at the point of tick 0, tick 6 at the point of tick 3.
  EXPECT_EQ(signs, (std::vector<int32_t>{1, 1, 1, 1, 1, 1, -1}));
  n.m_vTarget[0] = nullptr;
  EXPECT_EQ(Tick(world.Game(), n, f).first, 0.0);
}

TEST_F(MoveCmdTest, EvadeWithAndWithoutAutoScroll) {
  struct Case {
    double autoSpeed;
    int32_t left;
    double vx;
  };
  const Case cases[] = {{0, 620, -1}, {0, 600, 0}, {0.5, 610, -0.5}, {0.5, 600, 0}};
  for (const Case& c : cases) {
    EngineWorld world(Room(), 1, 0, 1);
    cGameState& game = world.Game();
    game.m_ScrollX.m_dAutoSpeed = c.autoSpeed;
    game.m_ScrollX.m_dPos = 100;
    game.m_ScrollX.m_bClamped = 0;
    cNpc& n = world.AddNpc(Def(1), 5, 5);
    const cEdCmd cmd = MakeMoveCmd(7, 10, [](cEdMove& m) { m.m_nDirection = 2; });
    cRunFlow& f = Begin(game, n, cmd);
    n.m_rcDraw.left = c.left;
    EXPECT_DOUBLE_EQ(Tick(game, n, f).first, c.vx) << c.autoSpeed << " " << c.left;
  }
}

TEST_F(MoveCmdTest, TurnCountsOnlyWithATarget) {
  EngineWorld world(Room(), 1, 0, 1);
  cNpc& other = world.AddNpc(Def(1), 9, 5);
  cNpc& n = world.AddNpc(Def(1, 0, 1), 5, 5);
  const cEdCmd cmd = MakeCmd(9, 10, 0, 3, {2});  // face target 2's... target 1
  cRunFlow& f = Begin(world.Game(), n, cmd);
  Tick(world.Game(), n, f);
  EXPECT_EQ(f.m_vCmd[0].m_nTicks, 0);
  EXPECT_TRUE(world.sounds.empty());
  n.m_vTarget[0] = &other;
  Tick(world.Game(), n, f);
  EXPECT_EQ(f.m_vCmd[0].m_nTicks, 1);
  EXPECT_EQ(n.m_nDir, 1);
  EXPECT_EQ(world.sounds, (std::vector<int32_t>{19}));
}

TEST_F(MoveCmdTest, WarpByEveryReference) {
  std::vector<std::string> map = Room();
  map[5][12] = '#';
  EngineWorld world(map, 1, 0, 1);
  cGameState& game = world.Game();
  cNpc& target = world.AddNpc(Def(1, 1), 8, 8);
  target.m_nDir = 1;
  struct Case {
    int32_t givenBy, coord, dir, blockX, dotX;
    double dx, dy;  // from the start; NaN: compare with the target
    int32_t anchored;
  };
  const double kNaN = std::nan("");
  const Case cases[] = {
      {0, 0, 3, 0, 0, 32, 0, 0},  // 2 half blocks right
      {0, 0, 8, 0, 0, -32 * 0.70710678118654752440, -32 * 0.70710678118654752440, 0},
      {1, 0, 0, 0, 0, kNaN, 0, 0},  // beside target 1, in its front
      {2, 0, 0, 0, 0, 0, 0, 0},     // target 2 empty
      {5, 0, 0, 1, 4, 36, 0, 0},    // relative
      {5, 1, 0, 3, 2, kNaN, 0, 0},  // absolute tile 3, 5 ... see below
      {5, 2, 0, 1, 0, kNaN, 0, 1},  // screen
      {5, 0, 0, 6, 0, 0, 0, 0},     // into the block: stays
  };
  for (const Case& c : cases) {
    cNpc& n = world.AddNpc(Def(1), 6, 5);
    n.SetTarget(0, &target, 1);
    n.UpdateRect();
    const double x0 = n.m_dX;
    const double y0 = n.m_dY;
    const cEdCmd cmd = MakeMoveCmd(20, 0, [&](cEdMove& m) {
      m.m_nGivenBy = static_cast<uint8_t>(c.givenBy);
      m.m_nCoord = static_cast<uint8_t>(c.coord);
      m.m_nDirection = static_cast<uint8_t>(c.dir);
      m.m_sDistance = 2;
      m.m_sTargetBlockX = static_cast<int16_t>(c.blockX);
      m.m_sTargetBlockY = static_cast<int16_t>(c.givenBy == 5 && c.coord == 1 ? 5 : 0);
      m.m_sTargetDotX = static_cast<int16_t>(c.dotX);
    });
    cRunFlow& f = Begin(game, n, cmd);
    Tick(game, n, f);
    n.UpdateRect();
    if (c.givenBy == 1) {
      EXPECT_EQ(n.CentreX(), target.CentreX() + 32);
      EXPECT_EQ(n.CentreY(), target.CentreY());
    } else if (c.givenBy == 5 && c.coord == 1) {
      EXPECT_DOUBLE_EQ(n.m_dX, (kMapMargin + 3) * 32 + n.m_nBaseDrawOfsX + 0.5 + 2);
      EXPECT_DOUBLE_EQ(n.m_dY, (kMapMargin + 5) * 32 + n.m_nBaseDrawOfsY);
    } else if (c.givenBy == 5 && c.coord == 2) {
      EXPECT_DOUBLE_EQ(n.m_dX, game.m_ScrollX.m_dPos + 32);
      EXPECT_EQ(n.m_bScreenAnchorX, 1);
      EXPECT_EQ(n.m_nScreenX, n.m_rcDraw.left);
    } else {
      EXPECT_NEAR(n.m_dX - x0, c.dx, 1e-9) << c.givenBy << " " << c.dir;
      EXPECT_NEAR(n.m_dY - y0, c.dy, 1e-9);
    }
    EXPECT_EQ(n.m_bScreenAnchorY, c.anchored);
  }
}

}  // namespace
