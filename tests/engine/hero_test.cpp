#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ed_stage.h"
#include "engine/flow/key_match.h"
#include "engine/objects/chara_lists.h"
#include "engine/objects/hero.h"
#include "engine/state/game_state.h"
#include "media/input/input.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

class HeroTest : public EngineFixture {};

// Open space over a floor at row 10.
std::vector<std::string> Floor() {
  std::vector<std::string> rows(12, std::string(30, '.'));
  rows[10] = std::string(30, '#');
  rows[11] = std::string(30, '#');
  return rows;
}

constexpr int32_t kEntryRight = 2;
constexpr int32_t kEntryButton1 = 11;
constexpr uint16_t kRight = 2;

cEdKeyCond Held(int32_t entry) {
  cEdKeyCond k;
  k.m_KeyStates.assign(kKeyStates, 0);
  k.m_KeyStates[static_cast<size_t>(entry)] = 1;
  k.m_bAnyHold = 1;
  return k;
}

void Press(uint16_t button) {
  cInput& in = g_Input[0];
  in.m_wDir = 0;
  in.m_wButton = static_cast<int16_t>(button);
  in.UpdateEvents();
}

// A hero standing on the floor.
cHero& Standing(EngineWorld& world, int32_t flying) {
  cHero& h = world.CreateHero(MakeCharaDef(0, 10, flying), 5, 8);
  world.Step(20);
  return h;
}

TEST_F(HeroTest, EarlyReleaseCutsTheRiseAndTheMinimumHoldCommits) {
  EngineWorld world(Floor(), 1, 0.5, 1);
  cHero& hero = Standing(world, 0);
  ASSERT_TRUE(hero.IsStanding());
  const cEdCmd cmd = MakeCmd(kCmdJump, 0, 0, 0, {1, 0, 8});
  const cEdKeyCond button = Held(kEntryButton1);
  cRunFlow flow;
  flow.m_vKeyCond = {&button};
  world.Game().m_lpCurFlow = &flow;
  const int32_t minHold = hero.JumpMinHold(hero.JumpSpeedHbl(8));
  ASSERT_GT(minHold, 3);
  struct Case {
    int32_t held;  // passes the key is held
    bool cut;
  };
  const Case cases[] = {
      {1, true}, {2, true}, {minHold - 1, true}, {minHold, false}, {minHold + 2, false}};
  const double startY = hero.m_dY;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    hero.m_dY = startY;
    hero.m_dVy = 0;
    cRunCmd run;
    run.m_lpCmd = &cmd;
    run.m_dSpeed = hero.JumpSpeedHbl(8);
    // Standing with the key up clears what the fall onto the floor left.
    Press(0);
    hero.m_bJumpDone = 0;
    hero.Jump(run);
    ASSERT_EQ(hero.m_bJumpAirborne, 0);
    for (int32_t i = 0; i < c.held; ++i) {
      Press(1);
      hero.m_bJumpDone = 0;
      hero.Jump(run);
      if (i == 0) {
        EXPECT_EQ(hero.m_dVy, run.m_dSpeed);
      }
      // Evaluated twice in one pass, the jump acts once.
      hero.Jump(run);
      EXPECT_EQ(hero.m_nJumpHold, i + 1);
      hero.m_dVy += GravityStep();
    }
    EXPECT_EQ(hero.m_bJumpAirborne, c.cut ? 0 : 1);
    const double before = hero.m_dVy;
    ASSERT_LT(before, 0);
    Press(0);
    hero.m_bJumpDone = 0;
    hero.Jump(run);
    EXPECT_EQ(hero.m_dVy, c.cut ? before * 0.3 : before);
    EXPECT_EQ(hero.m_nJumpHold, 0);
    EXPECT_EQ(hero.m_bJumpReady, 1);
    // Back on the floor the jump state is reset and the command ends.
    hero.m_dVy = 0;
    hero.m_bJumpDone = 0;
    run.m_nRemain = 5;
    hero.Jump(run);
    EXPECT_EQ(hero.m_bJumpAirborne, 0);
    EXPECT_EQ(run.m_nRemain, 0);
  }
  world.Game().m_lpCurFlow = nullptr;
}

TEST_F(HeroTest, SpeedModeJumpHeightFollowsTheWalkingSpeed) {
  EngineWorld world(Floor(), 1, 0.5, 1);
  cHero& hero = Standing(world, 0);
  // Limits 4 and 1 pixels per sub-step (N = 1), heights 10 and 2 half
  // blocks, a straight line between.
  const cEdCmd cmd = MakeCmd(kCmdJump, 0, 0, 0, {2, 40, 10, 10, 2});
  const cEdKeyCond button = Held(kEntryButton1);
  cRunFlow flow;
  flow.m_vKeyCond = {&button};
  world.Game().m_lpCurFlow = &flow;
  Press(1);
  const double cases[][2] = {{5, 10}, {-4, 10}, {2.5, 7}, {-2, 6}, {1, 2}, {0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    hero.m_dMoveVx = c[0];
    cRunCmd run;
    run.m_lpCmd = &cmd;
    hero.m_bJumpDone = 0;
    hero.Jump(run);
    EXPECT_EQ(run.m_dSpeed, hero.JumpSpeed(c[1] * 16));
  }
  world.Game().m_lpCurFlow = nullptr;
}

TEST_F(HeroTest, PassSpeedsFollowTheAutoScrollByTheRules) {
  EngineWorld world(Floor(), 1, 0.5, 1);
  cHero& hero = Standing(world, 0);
  cGameState& game = world.Game();
  game.m_ScrollX.m_dAutoSpeed = 0.5;
  game.m_ScrollY.m_dAutoSpeed = 0.25;
  game.m_ScrollY.m_bClamped = 0;
  struct Case {
    int32_t rule, ride, flying, clampedX;
    double vx, vy;  // 9 stands for "kept"
  };
  const Case cases[] = {
      {1, 0, 1, 0, 0.5, 0.25}, {1, 0, 1, 1, 0, 0.25}, {1, 1, 0, 0, 0, 9}, {0, 1, 1, 0, 0.5, 0.25},
      {0, 1, 0, 0, 0.5, 9},    {0, 0, 1, 0, 0, 0},    {0, 0, 0, 0, 0, 9},
  };
  for (const Case& c : cases) {
    game.m_Rules.bHeroRidesScroll = c.rule;
    hero.m_bRideScroll = c.ride;
    hero.m_bFlying = c.flying;
    game.m_ScrollX.m_bClamped = c.clampedX;
    hero.m_dVx = hero.m_dVy = 9;
    hero.SetPassSpeeds();
    EXPECT_EQ(hero.m_dVx, c.vx);
    EXPECT_EQ(hero.m_dVy, c.vy);
  }
}

TEST_F(HeroTest, SpeedFactorBlockScalesTheWalkWithoutTurningIt) {
  EngineWorld world(Floor(), 1, 0.5, 1);
  cHero& hero = Standing(world, 1);
  const double unit = ToFrameSpeed(4.0);  // the base speed per sub-step, N = 1
  struct Case {
    double factor, move, want;
  };
  const Case cases[] = {{0.5, 1, 1 - 0.5 * unit}, {0.5, -1, -1 + 0.5 * unit}, {0.5, 0.01, 0},
                        {0.5, -0.01, 0},          {2, 1, 1 + unit},           {2, -1, -1 - unit}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move);
    hero.m_nBlockEffect = 3;
    hero.m_dBlockEffect = c.factor;
    hero.m_nBlockEffectCount = 1;
    hero.m_bDecelX = 0;
    hero.m_dImpactVx = hero.m_dVx = 0;
    hero.m_dMoveVx = c.move;
    hero.MoveX();
    EXPECT_DOUBLE_EQ(hero.m_dMoveVx, c.want);
    EXPECT_DOUBLE_EQ(hero.m_dVx, c.want);
  }
}

TEST_F(HeroTest, FlyingOnAndOffChangesBoxesAndStopsTheHero) {
  EngineWorld world(Floor(), 1, 0.5, 1);
  g_Stage.HitBox(5) = 16;  // walking body
  g_Stage.HitBox(6) = 24;
  g_Stage.HitBox(15) = 1;
  g_Stage.HitBox(7) = 20;  // flying body
  g_Stage.HitBox(8) = 20;
  g_Stage.HitBox(16) = 0;
  cHero& hero = Standing(world, 0);
  struct Step {
    int32_t fly;
    int32_t flying, w, h, ofsX, ofsY, change;
    bool stopped;
  };
  const Step steps[] = {{1, 1, 20, 20, 6, 6, 2, false},
                        {1, 1, 20, 20, 6, 6, 0, false},
                        {0, 0, 16, 24, 8, 8, 2, true}};
  for (const Step& s : steps) {
    hero.m_nFlyChange = 0;
    hero.m_dVx = hero.m_dVy = hero.m_dMoveVx = hero.m_dMoveVy = 1.5;
    hero.SetFlying(s.fly, 0);
    EXPECT_EQ(hero.m_bFlying, s.flying);
    EXPECT_EQ(hero.m_Def.m_nFlying, s.fly);
    EXPECT_EQ(hero.m_nWidth, s.w);
    EXPECT_EQ(hero.m_nHeight, s.h);
    EXPECT_EQ(hero.m_nDrawOfsX, s.ofsX);
    EXPECT_EQ(hero.m_nDrawOfsY, s.ofsY);
    EXPECT_EQ(hero.m_nFlyChange, s.change);
    EXPECT_EQ(hero.m_dMoveVx, s.stopped ? 0 : 1.5);
    EXPECT_EQ(hero.m_dVy, s.stopped ? 0 : 1.5);
  }
  // A flying hero does not jump.
  hero.SetFlying(1, 0);
  const cEdCmd cmd = MakeCmd(kCmdJump, 0, 0, 0, {0, 0, 8});
  cRunCmd run;
  run.m_lpCmd = &cmd;
  run.m_dSpeed = -5;
  hero.m_dVy = 0;
  hero.m_bJumpDone = 0;
  hero.Jump(run);
  EXPECT_EQ(hero.m_dVy, 0);
  EXPECT_EQ(run.m_bStarted, 0);
}

TEST_F(HeroTest, BoxDisplayIsLargestFirstAndKeepsTheOrderOfEqualAreas) {
  EngineWorld world(Floor(), 1, 0.5, 1);
  const int32_t values[][2] = {
      {5, 16},  {6, 24},  {15, 1},           // body 16 x 24
      {1, 24},  {2, 16},  {13, 0},           // character box 24 x 16, the same area
      {9, 8},   {10, 8},                     // shot box
      {11, 20}, {12, 20},                    // item box, the largest
      {17, 2},  {18, 1},  {19, 0}, {20, 2},  // modes
      {21, 1},  {22, 2},  {23, 3}, {24, 4},  // colour indexes
  };
  for (const auto& v : values) g_Stage.HitBox(v[0]) = v[1];
  cHero& hero = world.CreateHero(MakeCharaDef(0, 10, 0), 5, 8);
  struct Want {
    int32_t type, mode, colour, w, h;
  };
  const Want want[] = {{2, 2, BoxPaletteColour(4), 20, 20},
                       {0, 1, BoxPaletteColour(2), 16, 24},
                       {1, 2, BoxPaletteColour(1), 24, 16},
                       {3, 0, BoxPaletteColour(3), 8, 8}};
  ASSERT_EQ(hero.m_BoxDisplay.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const cBoxShow& e = hero.m_BoxDisplay[i];
    EXPECT_EQ(e.nType, want[i].type);
    EXPECT_EQ(e.nMode, want[i].mode);
    EXPECT_EQ(e.nColour, want[i].colour);
    EXPECT_EQ(e.w, want[i].w);
    EXPECT_EQ(e.h, want[i].h);
  }
  // The item box centred in the cell, relative to the body's offsets.
  EXPECT_EQ(hero.m_ItemBox[0], 16 - 10 - hero.m_nDrawOfsX);
  EXPECT_EQ(hero.m_ItemBox[1], 16 - 10 - hero.m_nDrawOfsY);
}

TEST_F(HeroTest, CameraFollowsWithinTheLimitsAndANarrowStageShowsItsFarEnd) {
  EngineWorld world(Floor(), 1, 0.5, 1);
  cHero& hero = Standing(world, 1);
  cScrollAxis& ax = world.Game().m_ScrollX;
  const int32_t w = hero.m_nWidth;
  struct Case {
    int32_t min, max, autoScroll;
    double x, pos0, want;
  };
  const Case cases[] = {
      {0, 2000, 0, 1000, 0, 1000.0 - (320 - w / 2)},  // the middle of a wide stage
      {0, 2000, 0, 100, 50, 0},                     // its left end
      {0, 2000, 0, 1900, 50, 2000 - 640},           // its right end
      {64, 464, 0, 100, 0, 64},                     // narrow: left of the minimum
      {64, 464, 0, 400, 0, 464 - 640},              // narrow: past it, the far end
      {0, 2000, 1, 1000, 77, 77},                   // an axis that scrolls by itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ax.m_nMin = c.min;
    ax.m_nMax = c.max;
    ax.m_bAuto = c.autoScroll;
    ax.m_dPos = c.pos0;
    hero.m_dX = c.x;
    hero.FollowCameraX();
    EXPECT_EQ(ax.m_dPos, c.want);
    EXPECT_EQ(hero.m_dRight, hero.m_dX + w - 1);
  }
}

struct cRunResult {
  std::string dump;
  double startX, startY, endX, endY, topY;
};

cRunResult WalkAndJump() {
  EngineWorld world(Floor(), 2, 0.5, 7);
  cEdChara def = MakeCharaDef(0, 10, 0);
  cEdFlow walk = MakeFlow(0, {MakeMoveCmd(2, 10, [](cEdMove& m) {
                            m.m_nDirection = 3;  // right
                            m.m_sSpeed = 20;
                          })});
  walk.m_KeyConds = {Held(kEntryRight)};
  cEdFlow jump = MakeFlow(0, {MakeCmd(kCmdJump, 0, 0, 0, {1, 0, 6})});
  jump.m_KeyConds = {Held(kEntryButton1)};
  def.m_Flows = {walk, jump};
  cHero& hero = world.CreateHero(def, 3, 8);
  std::vector<std::pair<uint16_t, uint16_t>> script(20, {0, 0});
  script.insert(script.end(), 10, {kRight, 0});
  script.insert(script.end(), 20, {kRight, 1});
  script.insert(script.end(), 40, {0, 0});
  world.Script(script);
  world.Step(20);
  cRunResult r{};
  r.startX = hero.m_dX;
  r.startY = r.topY = hero.m_dY;
  for (size_t f = 20; f < script.size(); ++f) {
    world.Step(1);
    if (hero.m_dY < r.topY) r.topY = hero.m_dY;
  }
  r.endX = hero.m_dX;
  r.endY = hero.m_dY;
  r.dump = world.Dump();
  return r;
}

TEST_F(HeroTest, WalksAndJumpsOnAFloorUnderScriptedKeysAlikeInTwoRuns) {
  const cRunResult a = WalkAndJump();
  EXPECT_GT(a.endX, a.startX + 32);
  EXPECT_LT(a.topY, a.startY - 32);
  // Back on the floor (a standing hero settles within a pixel).
  EXPECT_NEAR(a.endY, a.startY, 1.0);
  const cRunResult b = WalkAndJump();
  EXPECT_EQ(a.dump, b.dump);
}

}  // namespace
