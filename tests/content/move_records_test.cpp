#include "content/ed_move.h"

#include "tests/content/content_fixture.h"
#include "tests/content/record_bytes.h"

namespace {

using namespace record_bytes;
using MoveRecords = ContentFixture;

// The record's members in file order (field n at n - 1).
MoveValues Values(const cEdMove& m) {
  return {
      double(m.m_nGivenBy),      double(m.m_nDirection),     double(m.m_sAngle),
      double(m.m_sAngleStep),    double(m.m_bMirrorAngle),   double(m.m_bUseTargetX),
      double(m.m_bUseTargetY),   double(m.m_sTargetBlockX),  double(m.m_sTargetBlockY),
      double(m.m_sTargetDotX),   double(m.m_sTargetDotY),    double(m.m_nCoord),
      double(m.m_bEndAtTarget),  double(m.m_bNoMoveX),       double(m.m_bNoMoveY),
      double(m.m_bMirrorTargetX), double(m.m_bMirrorTargetY), double(m.m_bTurnWithChara),
      double(m.m_bStopAtTarget), double(m.m_bKeepFacing),    double(m.m_nTiming),
      double(m.m_sSpeed),        double(m.m_sSpeedStep),     double(m.m_sDistance),
      double(m.m_sDistanceStep), double(m.m_nDistanceUnit),  double(m.m_sHoming),
      double(m.m_sHomingStep),   double(m.m_bAccel),         double(m.m_wAccel),
      m.m_dTurnFactor,           double(m.m_bRunAnime),      double(m.m_nTargetSlot),
  };
}

// Field n holds n + 100 (the factor 2.5, the target slot 3).
MoveValues Stored() {
  MoveValues v{};
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<double>(i + 101);
  v[30] = 2.5;
  v[32] = 3;
  return v;
}

TEST_F(MoveRecords, DescriptorCounts) {
  const struct {
    int32_t version;
    size_t fields;
  } cases[] = {{0, 28},   {157, 28}, {158, 29}, {159, 30}, {161, 30},
               {162, 32}, {766, 32}, {767, 33}, {809, 33}};
  cEdMove move;
  for (const auto& c : cases)
    EXPECT_EQ(Descriptors(move, c.version), std::make_pair(c.fields, size_t{0})) << c.version;
}

TEST_F(MoveRecords, DefaultRecordBytes) {
  cEdMove move;
  const std::string expected = ByteWriter()
                                   .i32(33)
                                   .u8(0).u8(0).i16(0).i16(0).u8(1)       // 1 to 5
                                   .u8(1).u8(1).i16(0).i16(0).i16(0).i16(0)  // 6 to 11
                                   .u8(0).u8(1).u8(0).u8(0).u8(1).u8(0)   // 12 to 17
                                   .u8(1).u8(0).u8(0).u8(0)               // 18 to 21
                                   .i16(10).i16(0).i16(0).i16(0).u8(0)    // 22 to 26
                                   .i16(0).i16(0).u8(0).i16(0)            // 27 to 30
                                   .bytes(std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8))  // 1.0
                                   .u8(0).u8(0)                           // 32, 33
                                   .i32(0)
                                   .data();
  EXPECT_EQ(Hex(SavedBytes(move)), Hex(expected));
}

TEST_F(MoveRecords, CurrentLayoutRoundTrip) {
  cEdMove move;
  ASSERT_EQ(LoadBytes(move, 809, MoveBytes(809, Stored())), 1);
  EXPECT_EQ(Values(move), Stored());
  EXPECT_EQ(Hex(SavedBytes(move)), Hex(MoveBytes(809, Stored()).data()));
}

TEST_F(MoveRecords, UpgradeLadder) {
  // Fields the version lacks or the upgrades set: 5, 20, 26, 32, 33.
  struct Case {
    int32_t version;
    double f5, f20, f26, f32, f33;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},         {157, 0, 0, 0, 0, 0},       {158, 105, 0, 0, 0, 0},
      {159, 105, 0, 126, 0, 0},   {161, 105, 0, 126, 0, 0},   {162, 105, 120, 126, 132, 0},
      {766, 105, 120, 126, 132, 0}, {767, 105, 120, 126, 132, 3}, {809, 105, 120, 126, 132, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    cEdMove move;
    ASSERT_EQ(LoadBytes(move, c.version, MoveBytes(c.version, Stored())), 1);
    MoveValues expected = Stored();
    expected[4] = c.f5;
    expected[19] = c.f20;
    expected[25] = c.f26;
    expected[31] = c.f32;
    expected[32] = c.f33;
    EXPECT_EQ(Values(move), expected);
  }
}

TEST_F(MoveRecords, ATargetSlotBeyondTheFourthReadsAsTheFirst) {
  for (const auto& [stored, loaded] : {std::pair{3.0, 3}, {4.0, 0}, {255.0, 0}}) {
    SCOPED_TRACE(stored);
    MoveValues values = Stored();
    values[32] = stored;
    cEdMove move;
    ASSERT_EQ(LoadBytes(move, 809, MoveBytes(809, values)), 1);
    EXPECT_EQ(move.m_nTargetSlot, loaded);
  }
}

TEST_F(MoveRecords, SharedArithmetic) {
  struct AngleCase {
    int16_t angle, step;
    int32_t clone;
    uint8_t mirrorFlag;
    int32_t mirrored, expected;
  };
  const AngleCase angles[] = {
      {370, 0, 0, 0, 1, 10},  {370, 0, 0, 1, 1, -10}, {10, 5, 3, 1, 0, 25},
      {0, 0, 0, 1, 1, 0},     {765, 0, 0, 0, 0, 45},  {-30, 0, 0, 0, 0, -30},
      {100, -50, 2, 1, 1, 0},
  };
  for (const AngleCase& c : angles) {
    cEdMove m;
    m.m_sAngle = c.angle;
    m.m_sAngleStep = c.step;
    m.m_bMirrorAngle = c.mirrorFlag;
    EXPECT_EQ(m.GetAngle(c.clone, c.mirrored), c.expected)
        << c.angle << " " << c.step << " " << c.clone;
  }

  cEdMove m;
  m.m_sTargetDotX = 5, m.m_sTargetBlockX = 2, m.m_sTargetDotY = -3, m.m_sTargetBlockY = 1;
  EXPECT_EQ(m.GetTargetX(0), 69);
  EXPECT_EQ(m.GetTargetX(1), -69);  // field 16 is on by default
  EXPECT_EQ(m.GetTargetY(1), 29);   // field 17 is off
  m.m_bMirrorTargetY = 1;
  EXPECT_EQ(m.GetTargetY(1), -29);

  m.m_sDistance = 3, m.m_sDistanceStep = 1;
  EXPECT_EQ(m.GetDistance(2), 80);  // half blocks
  m.m_nDistanceUnit = 1;
  EXPECT_EQ(m.GetDistance(2), 5);
  m.m_sSpeed = 10, m.m_sSpeedStep = 2;
  EXPECT_DOUBLE_EQ(m.GetSpeed(3), 1.6);

  const struct {
    int16_t radius, step;
    int32_t clone, expected;
  } radii[] = {{5, 1, 2, 7}, {25, 0, 0, 20}, {-3, 0, 0, 0}, {10, 6, 2, 20}};
  for (const auto& c : radii) {
    m.m_sHoming = c.radius;
    m.m_sHomingStep = c.step;
    EXPECT_EQ(m.GetCircleRadius(c.clone), c.expected) << c.radius;
  }

  m.m_sAngle = 30, m.m_sAngleStep = 10, m.m_sDistance = 90, m.m_sDistanceStep = 0;
  EXPECT_EQ(m.GetCircleStartAngle(1, 0), 40);
  EXPECT_EQ(m.GetCircleStartAngle(1, 1), 220);
  EXPECT_EQ(m.GetCircleEndAngle(1, 1), 270);
  m.m_bMirrorTargetX = 0;
  EXPECT_EQ(m.GetCircleEndAngle(1, 1), 90);
}

}  // namespace
