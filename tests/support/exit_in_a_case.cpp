// A test program whose cases end their process in each way a case can
// while a case after them is still to run: run with one of them and the
// last case, it must fail, naming the case that ended it.  Its death tests,
// whose children end the same way, pass in either style.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace {

TEST(ExitInACase, DeathTestsEndTheirChildAsTheyAsk) {
  EXPECT_EXIT(std::exit(0), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(_exit(0), testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(0), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(std::quick_exit(0), testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, "fast");
}

TEST(ExitInACase, EndsWithExit0) { std::exit(0); }
TEST(ExitInACase, EndsWithUnderscoreExit0) { _exit(0); }
TEST(ExitInACase, EndsWithQuickExit0) { std::quick_exit(0); }
TEST(ExitInACase, EndsOnASignal) { std::raise(SIGKILL); }

TEST(ExitInACase, IsLeftUnrun) { SUCCEED(); }

}  // namespace
