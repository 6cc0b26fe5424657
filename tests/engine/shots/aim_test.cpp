#include <gtest/gtest.h>

#include "tests/engine/shots/shot_test_world.h"

namespace {

class ShotAimTest : public EngineFixture {};

// The firer's target sits 300 pixels to the right of the start point
// (420, 520), which is (100, 200) on the screen with the view at (320, 320).
TEST_F(ShotAimTest, AimsAtTheTargetAndLeadsItWhileTheScreenScrolls) {
  struct Case {
    const char* name;
    double scrollVy;
    int32_t clamped, targetRides, shotRides;
    double angle, speed;
  };
  const Case cases[] = {
      {"still screen", 0, 0, 1, 0, 180, 1},
      // Scrolling down half a pixel per sub-step: the shot leads the
      // target so as to meet it at its own speed.
      {"scrolling", 0.5, 0, 1, 0, 210, 1},
      {"held at a limit", 0.5, 1, 1, 0, 180, 1},
      {"target stays on the map", 0.5, 0, 0, 0, 180, 1},
      {"shot rides the scroll", 0.5, 0, 1, 1, 180, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShotTestWorld t;
    cNpc& target = t.world.AddNpc(MakeCharaDef(0, 10, 1), 20, 5);
    ShotTestWorld::SetFrame(target, 384, 184, 32, 32);
    target.m_bRideScroll = c.targetRides;
    t.firer.m_vTarget[0] = &target;
    t.world.Game().m_ScrollY.m_dAutoSpeed = c.scrollVy;
    t.world.Game().m_ScrollY.m_bClamped = c.clamped;
    cEdShot def = ShotDef(1, 2, 3, 10, 0);
    def.m_bHoming = static_cast<uint8_t>(c.shotRides);
    SHOTSPAWN spawn;
    spawn.speed = 1;
    EXPECT_NEAR(AimShotAtTarget(420, 520, t.firer, def, spawn), c.angle, 1e-9);
    EXPECT_NEAR(spawn.speed, c.speed, 1e-12);
  }
}

TEST_F(ShotAimTest, AnEmptyAimSlotFiresAlongTheFacing) {
  for (int32_t facing : {0, 1}) {
    ShotTestWorld t;
    t.firer.m_nDir = facing;
    cEdShot def = ShotDef(1, 2, 3, 10, 0);
    def.m_nAimSlot = 2;
    SHOTSPAWN spawn;
    EXPECT_EQ(AimShotAtTarget(420, 520, t.firer, def, spawn), facing == 1 ? 180 : 0);
    // An aimed fan from an empty slot flies along the facing.
    def.m_bAim = 1;
    const auto& got = t.Fire(def);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_DOUBLE_EQ(got[0].vx, facing == 1 ? 1 : -1);
  }
}

}  // namespace
