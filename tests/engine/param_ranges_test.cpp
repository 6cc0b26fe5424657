#include <gtest/gtest.h>

#include <memory>

#include "content/ed_cmd.h"
#include "content/ed_move.h"
#include "content/ed_shot.h"
#include "engine/flow/param_ranges.h"
#include "platform/cp932_literal.h"
#include "tests/engine/engine_world.h"

namespace {

class ParamRangeTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    InitCmdParamRanges();
  }
};

TEST_F(ParamRangeTest, RowCountsOfEveryKind) {
  const int32_t counts[kCmdKindCount] = {0, 0, 6, 0, 0, 6, 6, 0, 0, 0, 0, 29, 4, 6,
                                         8, 7, 0, 5, 0, 5, 6, 3, 2, 0, 1, 0,  2, 0,
                                         0, 5, 0, 0, 6, 4, 1, 0, 0, 0, 0, 0};
  ASSERT_EQ(ParamRangeTable.size(), static_cast<size_t>(kCmdKindCount));
  for (int32_t k = 0; k < kCmdKindCount; ++k) {
    EXPECT_EQ(static_cast<int32_t>(ParamRangeTable[k].size()), counts[k]) << k;
    // Kinds 3, 4 and 7 have accessors that do nothing; the other empty
    // kinds have none.
    const bool accessors = counts[k] > 0 || k == 3 || k == 4 || k == 7;
    EXPECT_EQ(ParamGetTable[k] != nullptr, accessors) << k;
    EXPECT_EQ(ParamSetTable[k] != nullptr, accessors) << k;
  }
}

TEST_F(ParamRangeTest, SampleRows) {
  struct Case {
    int32_t kind, n;
    std::string caption;
    int32_t lo, hi;
  };
  const Case cases[] = {
      {2, 4, "角度"_sj, -7200, 7200},
      {6, 0, "誘導性能の悪さ"_sj, 0, 10},
      {11, 2, "フォーメーション固有1"_sj, 0, kParamPlaceholderMax},
      {11, 17, "移動タイプ固有3"_sj, 0, kParamPlaceholderMax},
      {11, 24, "存在時間(1/10s)"_sj, 1, 999},
      {11, 28, "衝撃"_sj, -20, 20},
      {14, 0, "存在時間(1/10s)"_sj, 1, 9999},
      {15, 0, "存在時間(1/10s)"_sj, 1, 9999},
      {19, 1, "座標X(bl)"_sj, 0, 20},
      {19, 2, "座標Y(bl)"_sj, 0, 15},
      {29, 0, "座標X(bl)"_sj, 0, 511},
      {32, 5, "表示倍率(%)"_sj, 1, 1000},
      {33, 3, "%", 0, 100},
      {34, 0, "背景番号"_sj, 1, 8},
  };
  for (const Case& c : cases) {
    const PARAMRANGE& r = ParamRangeTable[c.kind][c.n];
    EXPECT_EQ(r.strCaption, c.caption) << c.kind << "/" << c.n;
    EXPECT_EQ(r.nMin, c.lo) << c.kind << "/" << c.n;
    EXPECT_EQ(r.nMax, c.hi) << c.kind << "/" << c.n;
  }
}

TEST_F(ParamRangeTest, GettersAndSettersReachTheirFieldsAndCut) {
  cEdCmd cmd;
  cmd.m_pMove = std::make_shared<cEdMove>();
  cmd.m_pShot = std::make_shared<cEdShot>();
  cmd.m_Params.assign(18, 0);
  struct Case {
    int32_t kind, n, value, want;
    const void* field;
  };
  cEdMove& m = *cmd.m_pMove;
  cEdShot& s = *cmd.m_pShot;
  const Case cases[] = {
      {2, 1, -300, -300, &m.m_sTargetDotX},
      {5, 5, 7000, 7000, &m.m_sAngleStep},
      {6, 1, 9, 9, &m.m_sHomingStep},
      {20, 0, 64, 64, &m.m_sDistance},
      {11, 1, 200, -56, &s.m_nZ},                     // a byte keeps its low 8 bits
      {11, 3, 70000, 4464, &s.m_sFormationValue[1]},  // 16 bits
      {11, 27, -999999, -999999, &s.m_nPower},
      {14, 0, 9999, 9999, &s.m_sRange},
      {13, 3, 127, 127, &s.m_nCount},
      {17, 2, 55, 55, &cmd.m_Params[7]},
      {33, 3, 90, 90, &cmd.m_Params[3]},
  };
  for (const Case& c : cases) {
    ParamSetTable[c.kind](c.value, c.n, cmd);
    int32_t got = 12345;
    ParamGetTable[c.kind](&got, c.n, cmd);
    EXPECT_EQ(got, c.want) << c.kind << "/" << c.n;
  }
  EXPECT_EQ(m.m_sTargetDotX, -300);
  EXPECT_EQ(s.m_nZ, 200);  // the byte as stored
  // A number outside the list, a missing record or parameter slot, and the
  // kinds whose accessors do nothing leave the result and the fields.
  int32_t got = 7;
  ParamGetTable[11](&got, 29, cmd);
  ParamGetTable[11](&got, -1, cmd);
  ParamGetTable[3](&got, 0, cmd);
  ParamSetTable[3](5, 0, cmd);
  ParamSetTable[11](5, 29, cmd);
  cEdCmd bare;
  ParamGetTable[11](&got, 0, bare);
  ParamSetTable[2](5, 0, bare);
  ParamGetTable[34](&got, 0, bare);
  EXPECT_EQ(got, 7);
}

}  // namespace
