// A test program whose second case ends its process with status 0: run
// whole it must fail, naming that case.  Its death tests, whose children end
// the same way, pass in either style.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ExitInACase, DeathTestsEndTheirChildAsTheyAsk) {
  EXPECT_EXIT(std::exit(0), testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(0), testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, "fast");
}

TEST(ExitInACase, EndsItsProcessWithStatus0) { std::exit(0); }

TEST(ExitInACase, IsLeftUnrun) { SUCCEED(); }

}  // namespace
