#include "core/random.h"

#include <gtest/gtest.h>

#include "core/winmsg.h"

namespace {

TEST(Random, FirstValuesFromStateOne) {
  cContext ctx;
  ContextScope scope(ctx);
  const int32_t expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  for (int32_t e : expected) EXPECT_EQ(NextRandom(), e);
}

TEST(Random, StateBelongsToTheContext) {
  cContext outer;
  ContextScope s1(outer);
  SeedRandom(1);
  EXPECT_EQ(NextRandom(), 41);
  {
    cContext inner;
    ContextScope s2(inner);
    EXPECT_EQ(NextRandom(), 41);  // a fresh context starts at 1
    SeedRandom(12345);
  }
  EXPECT_EQ(NextRandom(), 18467);  // the outer state went on untouched
}

TEST(Random, RangeTable) {
  struct Case {
    int32_t a, b;
    uint32_t seed;
    int32_t expected;
  };
  // From state 1 the first value is 41.
  const Case cases[] = {
      {1, 5, 1, 1 + 41 % 5},
      {5, 1, 1, 1 + 41 % 5},  // reversed bounds are swapped
      {3, 3, 1, 3},
      {-10, 10, 1, -10 + 41 % 21},
      {0, 99999, 1, 41},                     // wider than 32768: the lowest values only
      {INT32_MIN, INT32_MAX, 1, INT32_MIN + 41},  // span wraps to 0: no division by zero
      {INT32_MIN, INT32_MAX - 1, 1, INT32_MIN},   // span wraps to -1, as it always did
  };
  for (const Case& c : cases) {
    cContext ctx;
    ContextScope scope(ctx);
    SeedRandom(c.seed);
    EXPECT_EQ(RandomRange(c.a, c.b), c.expected) << c.a << ".." << c.b;
  }
}

TEST(Random, RangeStaysInsideSmallRanges) {
  cContext ctx;
  ContextScope scope(ctx);
  for (int i = 0; i < 1000; ++i) {
    const int32_t r = RandomRange(-3, 4);
    ASSERT_GE(r, -3);
    ASSERT_LE(r, 4);
  }
}

}  // namespace
