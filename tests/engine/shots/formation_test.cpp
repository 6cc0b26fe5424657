#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "content/cmd_kinds.h"
#include "content/ed_cmd.h"
#include "core/random.h"
#include "engine/shots/shot.h"
#include "tests/engine/shots/shot_test_world.h"

namespace {

class FormationTest : public EngineFixture {};

struct Emission {
  int32_t x, y;
  double angle;  // of the velocity, degrees; the speed is 1
};

double Deg(double a) { return a * std::numbers::pi / 180; }

// Firer drawn at (100, 200) 32 x 32, view at (320, 320), shots 16 x 16 at
// speed 1 per frame.
TEST_F(FormationTest, EachFormationLaysOutItsShots) {
  struct Case {
    const char* name;
    int32_t count, formation, direction, f1;
    std::vector<Emission> want;
  };
  const Case cases[] = {
      // A row across the direction, centred on the firer's right side.
      {"straight A right", 3, 0, 3, 1, {{452, 496, 180}, {452, 528, 180}, {452, 560, 180}}},
      // A column upward from the firer's foot at its front (facing left).
      {"straight B front", 2, 1, 0, 1, {{405, 536, 0}, {405, 504, 0}}},
      // A fan about the direction from the edge point.
      {"spread of 3", 3, 2, 3, 30, {{452, 528, 150}, {452, 528, 180}, {452, 528, 210}}},
      {"spread of 4",
       4,
       2,
       3,
       30,
       {{452, 528, 135}, {452, 528, 165}, {452, 528, 195}, {452, 528, 225}}},
      // A ring outward from the centre, starting at the direction.
      {"burst of 4", 4, 4, 6, 0, {{428, 528, 90}, {428, 528, 180}, {428, 528, 270}, {428, 528, 0}}},
      // A ring of radius 16 about the firer, flying inward.
      {"surround of 4",
       4,
       5,
       2,
       1,
       {{444, 528, 0}, {428, 544, 90}, {413, 528, 180}, {428, 513, 270}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShotTestWorld t;
    cEdShot def = ShotDef(c.count, c.formation, c.direction, 10, c.f1);
    def.m_nAimTarget = 2;  // the ring is about the firer
    const auto& got = t.Fire(def);
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].x, c.want[i].x) << i;
      EXPECT_EQ(got[i].y, c.want[i].y) << i;
      EXPECT_NEAR(got[i].vx, -std::cos(Deg(c.want[i].angle)), 1e-12) << i;
      EXPECT_NEAR(got[i].vy, -std::sin(Deg(c.want[i].angle)), 1e-12) << i;
    }
  }
}

TEST_F(FormationTest, BurstOfEightEveryFortyFiveDegreesFromTheAngle) {
  ShotTestWorld t;
  cEdShot def = ShotDef(8, 4, 3, 10, 0);
  def.m_sAngle = 10;
  const auto& got = t.Fire(def);
  ASSERT_EQ(got.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    const double a = 190 + 45.0 * static_cast<double>(i);
    EXPECT_NEAR(got[i].vx, -std::cos(Deg(a)), 1e-12) << i;
    EXPECT_NEAR(got[i].vy, -std::sin(Deg(a)), 1e-12) << i;
  }
}

// Rows of n from the screen edge in line with the firer (drawn at (100,
// 200) 32 x 32, view at (320.5, 330.25)), two columns 16 apart, spacing 16.
TEST_F(FormationTest, ThunderFromEveryDirection) {
  struct Case {
    int32_t dir, left, top, columns, noSpacing;
    int32_t startX, startY, stepX, stepY, colX, colY;
  };
  const Case cases[] = {
      {2, 100, 200, 2, 0, 944, 530, -32, 0, 0, 16},
      {3, 100, 200, 2, 0, 320, 530, 32, 0, 0, 16},
      {6, 100, 200, 2, 0, 420, 794, 0, -32, 16, 0},
      {7, 100, 200, 2, 0, 420, 330, 0, 32, 16, 0},
      {8, 100, 200, 2, 0, 679, 799, -22, -22, 11, -11},
      {9, 100, 200, 2, 0, 631, 325, -22, 22, 11, 11},
      {10, 100, 200, 2, 0, 315, 641, 22, -22, 11, 11},
      {11, 100, 200, 2, 0, 315, 435, 22, 22, 11, -11},
      // The other side of each diagonal's corner test.
      {8, 600, 200, 2, 0, 939, 559, -22, -22, 11, -11},
      {9, 600, 300, 2, 0, 939, 617, -22, 22, 11, 11},
      {10, 500, 300, 2, 0, 667, 789, 22, -22, 11, 11},
      {11, 500, 200, 2, 0, 615, 335, 22, 22, 11, -11},
      // Three columns centre on the row; the project can close the gaps.
      {2, 100, 200, 3, 0, 944, 522, -32, 0, 0, 16},
      {8, 100, 200, 2, 1, 679, 799, -11, -11, 11, -11},
  };
  const double d = 0.7071067811865476;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dir " << c.dir << " at " << c.left << "," << c.top);
    ShotTestWorld t(320.5, 330.25);
    t.world.Game().m_Rules.bThunderNoSpacing = c.noSpacing;
    ShotTestWorld::SetFrame(t.firer, c.left, c.top, 32, 32);
    cEdShot def = ShotDef(2, 3, c.dir, 10, 1);
    def.m_nAimTarget = 2;
    def.m_sFormationValue[1] = static_cast<int16_t>(c.columns);
    def.m_sFormationValue[2] = 1;
    const auto& got = t.Fire(def);
    ASSERT_EQ(got.size(), static_cast<size_t>(2 * c.columns));
    EXPECT_EQ(got[0].x, c.startX);
    EXPECT_EQ(got[0].y, c.startY);
    EXPECT_EQ(got[1].x, c.startX + c.colX);
    EXPECT_EQ(got[1].y, c.startY + c.colY);
    const size_t nextRow = static_cast<size_t>(c.columns);
    EXPECT_EQ(got[nextRow].x, c.startX + c.stepX);
    EXPECT_EQ(got[nextRow].y, c.startY + c.stepY);
    const bool diagonal = c.dir >= 8;
    const double ux =
        c.dir == 2 || c.dir == 8 || c.dir == 9 ? -1 : (c.dir == 6 || c.dir == 7 ? 0 : 1);
    const double uy = c.dir == 6 || c.dir == 8 || c.dir == 10 ? -1 : (c.dir <= 3 ? 0 : 1);
    EXPECT_EQ(got[0].vx, diagonal ? ux * d : ux);
    EXPECT_EQ(got[0].vy, diagonal ? uy * d : uy);
  }
}

TEST_F(FormationTest, ABaseCharacterMissingEmitsNothing) {
  for (int32_t formation : {3, 5}) {
    ShotTestWorld t;
    cEdShot def = ShotDef(3, formation, 2, 10, 1);
    def.m_nAimTarget = 0;  // the target in the aim slot, which is empty
    def.m_sFormationValue[1] = 1;
    EXPECT_TRUE(t.Fire(def).empty()) << formation;
  }
}

// Clone rows: the speed, angle, offsets, range and lifetime step per row;
// "front" mirrors the angle and the x offset for a firer facing right.
TEST_F(FormationTest, CloneRowsAndMirroring) {
  ShotTestWorld t;
  t.firer.m_nDir = 1;
  cEdShot def = ShotDef(1, 4, 0, 10, 0);
  def.m_nCloneCount = 2;
  def.m_bMirrorAngle = 1;
  def.m_sAngle = 30;
  def.m_sAngleStep = 10;
  def.m_sSpeedStep = 5;
  def.m_sOffsetX = 4;
  def.m_sOffsetXStep = 2;
  def.m_sRange = 3;
  def.m_sRangeStep = 1;
  def.m_sLife = 20;
  def.m_sLifeStep = -5;
  const auto& got = t.Fire(def);
  ASSERT_EQ(got.size(), 3u);
  const int32_t angles[] = {330, 320, 310};
  for (int32_t i = 0; i < 3; ++i) {
    const SHOTSPAWN& s = got[static_cast<size_t>(i)];
    EXPECT_EQ(s.level, i);
    EXPECT_EQ(s.dir, 3);
    EXPECT_EQ(s.angle, angles[i]);
    EXPECT_DOUBLE_EQ(s.speed, 1.0 + 0.5 * i);
    EXPECT_EQ(s.offX, -(4 + 2 * i));
    EXPECT_EQ(s.x, 428 - (4 + 2 * i));
    EXPECT_EQ(s.range, 3 + i);
    EXPECT_EQ(s.life, 20 - 5 * i);
  }
}

// The spread draws from the game's generator once per row and once more
// after the last; without a spread nothing is drawn.
TEST_F(FormationTest, OnlyASpreadDrawsRandomNumbers) {
  {
    ShotTestWorld t;
    SeedRandom(1);
    cEdShot def = ShotDef(2, 0, 2, 10, 0);
    def.m_nCloneCount = 1;
    EXPECT_EQ(t.Fire(def).size(), 4u);
    EXPECT_EQ(NextRandom(), 41);
  }
  {
    ShotTestWorld t;
    SeedRandom(1);
    cEdShot def = ShotDef(1, 4, 2, 10, 0);
    def.m_sSpread = 5;
    const auto& got = t.Fire(def);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].angle, -5 + 41 % 11);
    EXPECT_EQ(NextRandom(), 6334);
  }
}

TEST_F(FormationTest, AFormationOutsideTheTableEmitsNothing) {
  ShotTestWorld t;
  cEdShot def = ShotDef(3, 6, 2, 10, 0);
  EXPECT_TRUE(t.Fire(def).empty());
  def.m_nFormation = 200;
  EXPECT_TRUE(t.Fire(def).empty());
}

}  // namespace

namespace {

// Without the tap the shot command's emissions become shots: keyed by the
// shot counter, entered in their owner's list, and keeping the target only
// for the target types.  A scale of 0 lays the volley out at size 0 and is
// 1 afterwards.
TEST_F(FormationTest, EmissionsOfTheShotCommandJoinTheShotList) {
  for (int32_t type : {1, 3}) {
    SCOPED_TRACE(type);
    ShotTestWorld t;
    EngineHooks().spawnTap = nullptr;
    cNpc& target = t.world.AddNpc(MakeCharaDef(0, 10, 1), 20, 5);
    t.firer.m_vTarget[0] = &target;
    auto def = std::make_shared<cEdShot>(ShotDef(2, 0, 3, 10, 0));
    def->m_nMoveType = static_cast<uint8_t>(type);
    def->m_cSize = 0;
    cEdCmd cmd;
    cmd.m_nKind = kCmdShot;
    cmd.m_pShot = def;
    t.run.m_lpCmd = &cmd;
    t.world.Game().m_nShotSerial = 7;
    EmitShots(&t.world.Game().m_ShotList, t.firer, t.run, *def);
    auto& list = t.world.Game().m_ShotList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().m_nKey, 7);
    EXPECT_EQ(list.back().m_nKey, 8);
    EXPECT_EQ(t.world.Game().m_nShotSerial, 9);
    EXPECT_EQ(def->m_cSize, 1);
    // Size 0: both start at the firer's right edge, one above the other.
    EXPECT_EQ(list.front().m_dX, list.back().m_dX);
    EXPECT_EQ(list.front().m_dY, list.back().m_dY);
    for (const cShot& s : list) {
      EXPECT_EQ(s.m_lpParent, &t.firer);
      EXPECT_EQ(s.m_lpTarget, type == 3 ? &target : nullptr);
    }
    EXPECT_EQ(t.firer.m_vLinkFrom2.size(), 2u);
    EXPECT_EQ(target.m_vLinkFrom2.size(), type == 3 ? 2u : 0u);
    list.clear();
  }
}

}  // namespace
