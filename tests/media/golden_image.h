#pragma once
// Pictures compared pixel for pixel and by hash with their golden images,
// tests/media/golden/<name>.png and <name>.hash.  The golden images were
// made by the tests themselves and checked by eye; PLAYER_UPDATE_GOLDEN=1
// writes both again from what is drawn now (the test is then skipped).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/media/golden_compare.h"

// The golden image `name` kept in the folder `dir` (golden_compare.h).
inline void ExpectGoldenIn(const std::filesystem::path& dir, const std::string& name,
                           const std::vector<uint32_t>& argb, int32_t width, int32_t height) {
  const GoldenOutcome outcome = CompareWithGolden(dir, name, argb, width, height);
  if (outcome.bWritten) GTEST_SKIP() << outcome.strMessage;
  EXPECT_TRUE(outcome.bSame) << outcome.strMessage;
}

inline void ExpectGolden(const std::string& name, const std::vector<uint32_t>& argb, int32_t width,
                         int32_t height) {
  ExpectGoldenIn(std::filesystem::path(__FILE__).parent_path() / "golden", name, argb, width,
                 height);
}
