#include "content/ed_shot.h"

#include "tests/content/content_fixture.h"
#include "tests/content/record_bytes.h"

namespace {

using namespace record_bytes;
using ShotRecords = ContentFixture;

// The record's members in file order.
ShotValues Values(const cEdShot& s) {
  return {
      double(s.m_nCount),          double(s.m_nFormation),        double(s.m_sFormationValue[0]),
      double(s.m_sFormationValue[1]), double(s.m_sFormationValue[2]), double(s.m_nAimTarget),
      double(s.m_nDirection),      double(s.m_bAim),              double(s.m_nAimSlot),
      double(s.m_sAngle),          double(s.m_sAngleStep),        double(s.m_bMirrorAngle),
      double(s.m_sSpread),         double(s.m_bTurnWithAngle),    double(s.m_nCloneCount),
      double(s.m_sOffsetX),        double(s.m_sOffsetXStep),      double(s.m_sOffsetY),
      double(s.m_sOffsetYStep),    double(s.m_bMirrorOffsetX),    double(s.m_bMirrorOffsetY),
      double(s.m_wGraphic),        double(s.m_nZ),                double(s.m_bInvisible),
      double(s.m_bShooterSide),    double(s.m_nSide),             double(s.m_nSetting25),
      double(s.m_cSize),           double(s.m_nSetting27),        double(s.m_nMoveType),
      double(s.m_sMoveTypeValue[0]), double(s.m_sMoveTypeValue[1]), double(s.m_sMoveTypeValue[2]),
      double(s.m_nTargetSlot2),    double(s.m_bHoming),           double(s.m_sSpeed),
      double(s.m_sSpeedStep),      double(s.m_bAccel),            double(s.m_sAccel),
      double(s.m_sAccelStep),      double(s.m_sRange),            double(s.m_bRangeLimit),
      double(s.m_sRangeStep),      double(s.m_bStopAtRange),      double(s.m_bLifeLimit),
      double(s.m_sLife),           double(s.m_sLifeStep),         double(s.m_nThroughBlocks),
      double(s.m_nPierce),         double(s.m_nPierceSpecial),    double(s.m_bShotVsShot),
      double(s.m_nVanishValue),    double(s.m_nPower),            double(s.m_wSetting50),
      double(s.m_cImpact),         double(s.m_wEffect),           double(s.m_nDropSource),
      double(s.m_wDropIndex),      double(s.m_nBlockSummonMode),  double(s.m_nSummonSetting56),
      double(s.m_nSummonSetting57), double(s.m_nSummonSource),    double(s.m_wSummonIndex),
      double(s.m_nSummonSide),     double(s.m_nSummonSetting61),  double(s.m_nSummonFacing),
      double(s.m_nSummonValue1),   double(s.m_nSummonValue2),
  };
}

// Stored value k + 10 at stored position k; wide fields and signed ones get
// values only their width holds.
ShotValues Stored(double moveType) {
  ShotValues v{};
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<double>(i + 10);
  v[ShotSlot(3) + 1] = -1234;
  v[ShotSlot(7)] = 2;  // target slots 0 to 3
  v[ShotSlot(30)] = 3;
  v[ShotSlot(24)] = 6;  // sides 0 to 7
  v[ShotSlot(20)] = 65000;
  v[ShotSlot(26)] = 3;
  v[ShotSlot(28)] = moveType;
  v[ShotSlot(49)] = -999999;
  v[ShotSlot(51)] = -20;
  v[ShotSlot(52)] = 5;  // an effect the databases hold
  v[ShotSlot(59)] = 40000;
  return v;
}

TEST_F(ShotRecords, DescriptorCounts) {
  const struct {
    int32_t version;
    size_t fields;
  } cases[] = {{0, 52},   {157, 52}, {158, 53}, {196, 53}, {197, 54}, {210, 54},
               {211, 55}, {212, 55}, {213, 58}, {635, 58}, {636, 59}, {670, 59},
               {671, 60}, {761, 60}, {762, 62}, {766, 62}, {767, 64}, {809, 64}};
  cEdShot shot;
  for (const auto& c : cases)
    EXPECT_EQ(Descriptors(shot, c.version), std::make_pair(c.fields, size_t{0})) << c.version;

  // Fields 3 and 29 are one descriptor each, of three 16-bit values.
  shot.RegisterFields(809);
  for (size_t i : {size_t{2}, size_t{28}}) {
    EXPECT_EQ(shot.Fields()[i].nCount, 3) << i;
    EXPECT_EQ(shot.Fields()[i].nWidth, 2) << i;
  }
  EXPECT_EQ(shot.Fields()[2].pData, static_cast<void*>(&shot.m_sFormationValue[0]));
  EXPECT_EQ(shot.Fields()[28].pData, static_cast<void*>(&shot.m_sMoveTypeValue[0]));
}

TEST_F(ShotRecords, DefaultsAndCurrentLayoutRoundTrip) {
  ShotValues defaults{};
  defaults[ShotSlot(10)] = 1;
  defaults[ShotSlot(18)] = 1;
  defaults[ShotSlot(23)] = 1;
  defaults[ShotSlot(26)] = 1;
  cEdShot fresh;
  EXPECT_EQ(Values(fresh), defaults);
  EXPECT_EQ(Hex(SavedBytes(fresh)), Hex(ShotBytes(809, defaults).data()));

  cEdShot shot;
  ASSERT_EQ(LoadBytes(shot, 809, ShotBytes(809, Stored(3))), 1);
  EXPECT_EQ(Values(shot), Stored(3));
  EXPECT_EQ(Hex(SavedBytes(shot)), Hex(ShotBytes(809, Stored(3)).data()));
}

TEST_F(ShotRecords, UpgradeLadder) {
  struct Case {
    int32_t version;
    double moveType;
    // Fields 4, 10, 31, 34, 35, 36, 46 and 57 after loading.
    double f4, f10, f31, f34, f35, f36, f46, f57;
  };
  const double s4 = Stored(0)[ShotSlot(4)], s10 = Stored(0)[ShotSlot(10)],
               s31 = Stored(0)[ShotSlot(31)], s34 = Stored(0)[ShotSlot(34)],
               s35 = Stored(0)[ShotSlot(35)], s36 = Stored(0)[ShotSlot(36)],
               s45 = Stored(0)[ShotSlot(45)], s46 = Stored(0)[ShotSlot(46)],
               s56 = Stored(0)[ShotSlot(56)], s57 = Stored(0)[ShotSlot(57)];
  const Case cases[] = {
      {0, 5, 0, 0, 1, 0, 0, 0, s45, s56},
      {157, 3, 0, 0, 0, 0, 0, 0, s45, s56},
      {158, 4, 0, s10, 1, 0, 0, 0, s45, s56},
      {196, 8, 0, s10, 0, 0, 0, 0, s45, s56},
      {197, 7, 0, s10, 1, 0, 0, 0, s45, s57},
      // Read from 211, and still taken from the movement type below 212.
      {211, 6, 0, s10, 1, 0, 0, 0, s45, s57},
      {211, 9, 0, s10, 0, 0, 0, 0, s45, s57},
      {212, 9, 0, s10, s31, 0, 0, 0, s45, s57},
      {213, 9, 0, s10, s31, s34, s35, s36, s45, s57},
      {635, 9, 0, s10, s31, s34, s35, s36, s45, s57},
      {636, 9, 0, s10, s31, s34, s35, s36, s46, s57},
      {670, 9, 0, s10, s31, s34, s35, s36, s46, s57},
      {671, 9, s4, s10, s31, s34, s35, s36, s46, s57},
      {809, 5, s4, s10, s31, s34, s35, s36, s46, s57},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    cEdShot shot;
    ASSERT_EQ(LoadBytes(shot, c.version, ShotBytes(c.version, Stored(c.moveType))), 1);
    ShotValues expected = Stored(c.moveType);
    // Fields the version lacks hold their defaults (7, 30, 63, 64: 0).
    for (size_t i = 0; i < kShotLayout.size(); ++i)
      if (c.version < kShotLayout[i].from) expected[i] = 0;
    expected[ShotSlot(4)] = c.f4;
    expected[ShotSlot(10)] = c.f10;
    expected[ShotSlot(31)] = c.f31;
    expected[ShotSlot(34)] = c.f34;
    expected[ShotSlot(35)] = c.f35;
    expected[ShotSlot(36)] = c.f36;
    expected[ShotSlot(46)] = c.f46;
    expected[ShotSlot(57)] = c.f57;
    EXPECT_EQ(Values(shot), expected);
  }
}

TEST_F(ShotRecords, ValidationKeepsSizeAndEffect) {
  // The Effect database holds 6 entries.
  const struct {
    double size, effect;
    int8_t loadedSize;
    uint16_t loadedEffect;
  } cases[] = {
      {0, 5, 1, 5}, {-1, 6, 1, 0}, {-128, 65535, 1, 0}, {1, 0, 1, 0}, {5, 1, 5, 1}, {127, 7, 127, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " " << c.effect);
    ShotValues stored{};
    stored[ShotSlot(26)] = c.size;
    stored[ShotSlot(52)] = c.effect;
    cEdShot shot;
    ASSERT_EQ(LoadBytes(shot, 809, ShotBytes(809, stored)), 1);
    EXPECT_EQ(shot.m_cSize, c.loadedSize);
    EXPECT_EQ(shot.m_wEffect, c.loadedEffect);
    // Saving validates what was changed in memory.
    shot.m_cSize = static_cast<int8_t>(c.size);
    shot.m_wEffect = static_cast<uint16_t>(c.effect);
    ShotValues saved = stored;
    saved[ShotSlot(26)] = c.loadedSize;
    saved[ShotSlot(52)] = c.loadedEffect;
    saved[ShotSlot(10)] = 0;
    EXPECT_EQ(Hex(SavedBytes(shot)), Hex(ShotBytes(809, saved).data()));
  }
}

TEST_F(ShotRecords, SlotsAndSidesBeyondTheirRangesAreTakenIn) {
  // Target slots beyond the fourth read as the first; a side beyond 7 by
  // its low three bits.
  const struct {
    double aim, target, side;
    uint8_t loadedAim, loadedTarget, loadedSide;
  } cases[] = {{3, 2, 7, 3, 2, 7}, {4, 3, 8, 0, 3, 0}, {1, 4, 20, 1, 0, 4}, {255, 200, 255, 0, 0, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.aim << " " << c.target << " " << c.side);
    ShotValues stored = Stored(3);
    stored[ShotSlot(7)] = c.aim;
    stored[ShotSlot(30)] = c.target;
    stored[ShotSlot(24)] = c.side;
    cEdShot shot;
    ASSERT_EQ(LoadBytes(shot, 809, ShotBytes(809, stored)), 1);
    EXPECT_EQ(shot.m_nAimSlot, c.loadedAim);
    EXPECT_EQ(shot.m_nTargetSlot2, c.loadedTarget);
    EXPECT_EQ(shot.m_nSide, c.loadedSide);
  }
}

TEST_F(ShotRecords, Offsets) {
  cEdShot shot;
  shot.m_sOffsetX = 3, shot.m_sOffsetXStep = 2, shot.m_sOffsetY = -4, shot.m_sOffsetYStep = 1;
  const struct {
    int32_t clone, facing;
    uint8_t mirrorX, mirrorY;
    double x, y;
  } cases[] = {
      {4, 1, 1, 0, -11, 0},  {4, 0, 1, 0, 11, 0}, {4, 2, 1, 1, 11, 0},
      {0, 1, 0, 1, 3, 4},    {-2, 1, 1, 1, 1, 6},
  };
  for (const auto& c : cases) {
    shot.m_bMirrorOffsetX = c.mirrorX;
    shot.m_bMirrorOffsetY = c.mirrorY;
    EXPECT_DOUBLE_EQ(shot.GetOffsetX(c.clone, c.facing), c.x) << c.clone << " " << c.facing;
    EXPECT_DOUBLE_EQ(shot.GetOffsetY(c.clone, c.facing), c.y) << c.clone << " " << c.facing;
  }
}

}  // namespace
