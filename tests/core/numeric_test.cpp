#include "core/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Numeric, DoubleToInt32AsX86) {
  const struct {
    double v;
    int32_t expected;
  } cases[] = {
      {0.0, 0},
      {1.9, 1},
      {-1.9, -1},
      {2147483647.0, INT32_MAX},
      {2147483647.9, INT32_MAX},
      {2147483648.0, INT32_MIN},
      {-2147483648.0, INT32_MIN},
      {-2147483648.9, INT32_MIN},
      {-2147483649.0, INT32_MIN},
      {1e300, INT32_MIN},
      {std::numeric_limits<double>::infinity(), INT32_MIN},
      {std::nan(""), INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(DoubleToInt32(c.v), c.expected) << c.v;
}

TEST(Numeric, DivisionNeverTraps) {
  EXPECT_EQ(DivInt32(INT32_MIN, -1), INT32_MIN);
  EXPECT_EQ(ModInt32(INT32_MIN, -1), 0);
  EXPECT_EQ(DivInt32(7, 0), 0);
  EXPECT_EQ(ModInt32(7, 0), 0);
  EXPECT_EQ(DivInt32(-7, 2), -3);  // toward zero
  EXPECT_EQ(ModInt32(-7, 2), -1);
  EXPECT_EQ(DivInt32(7, -1), -7);
}

}  // namespace
