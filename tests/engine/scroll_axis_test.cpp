#include <gtest/gtest.h>

#include "content/ed_stage.h"
#include "engine/state/scroll_axis.h"
#include "tests/engine/engine_world.h"

namespace {

class ScrollAxisTest : public EngineFixture {};

cScrollAxis Axis(int32_t min, int32_t max, int32_t view) {
  cScrollAxis a;
  a.m_nView = view;
  a.m_nBaseMin = a.m_nMin = min;
  a.m_nBaseMax = a.m_nMax = max;
  return a;
}

TEST_F(ScrollAxisTest, ClampCases) {
  struct Case {
    double pos;
    int32_t min, max;
    double want;
    int32_t clamped;
  };
  const Case cases[] = {
      {100, 320, 960, 320, 1},                               // below the lower limit
      {320, 320, 1280, 320, 0},                              // at the lower limit, inside
      {319.5, 320, 1280, 320, 1}, {640, 320, 1280, 640, 1},  // the view ends exactly at the limit
      {639, 320, 1280, 639, 0},   {500, 320, 600, 320, 1},   // a stage no larger than the view
  };
  for (const Case& c : cases) {
    cScrollAxis a = Axis(c.min, c.max, 640);
    a.m_dPos = c.pos;
    a.Clamp();
    EXPECT_EQ(a.m_dPos, c.want) << c.pos;
    EXPECT_EQ(a.m_bClamped, c.clamped) << c.pos;
  }
}

TEST_F(ScrollAxisTest, RangesAndAutoScroll) {
  cScrollAxis a = Axis(320, 2000, 640);
  a.SetRange(5, 2, 1, 1);  // last before first pins the view
  EXPECT_EQ(a.m_nMin, 320 + 160);
  EXPECT_EQ(a.m_nMax, a.m_nMin);
  a.SetRange(0, 30, 0, 1);
  EXPECT_EQ(a.m_nMin, 320);
  EXPECT_EQ(a.m_nMax, 320 + 31 * 32);
  g_Stage.SetHitLevel(5);
  a.SetAutoScroll(1, 10);
  EXPECT_DOUBLE_EQ(a.m_dAutoSpeed, 0.2);
  EXPECT_EQ(a.m_bAuto, 1);
  a.m_dPos = 400;
  for (int i = 0; i < 5; ++i) a.Advance();
  EXPECT_NEAR(a.m_dPos, 401, 1e-9);
  a.SetAutoScroll(1, -1000);
  for (int i = 0; i < 5; ++i) a.Advance();
  EXPECT_EQ(a.m_dPos, 320);
  EXPECT_EQ(a.m_bClamped, 1);
  a.SetAutoScroll(0, 10);
  EXPECT_EQ(a.m_dAutoSpeed, 0);
  EXPECT_EQ(a.m_bAuto, 0);
}

TEST_F(ScrollAxisTest, NewGameStateStartsEmpty) {
  cTestGame game;
  EXPECT_EQ(g_lpSceneGame, &game);
  EXPECT_EQ(game.m_lpCurChara, nullptr);
  EXPECT_EQ(game.m_lpCurFlow, nullptr);
  EXPECT_EQ(game.m_lpCurCmd, nullptr);
  EXPECT_EQ(game.m_bClosing, 0);
  EXPECT_EQ(game.m_nReplayVersion, -1);
  EXPECT_EQ(game.m_vStageVar.size(), 1000u);
  EXPECT_EQ(game.m_CharaFaction.size(), 8u);
  EXPECT_EQ(game.m_ScrollX.m_bClamped, 0);
  {
    cTestGame other;
    EXPECT_EQ(g_lpSceneGame, &other);
  }
  EXPECT_EQ(g_lpSceneGame, nullptr);
}

}  // namespace
