#pragma once
// What the scenes' golden tests share: a fixture run in each drawing mode
// (the test named after it), saves stamped with one fixed local time, and
// a part of the screen compared with its golden image in this folder's
// golden/.  The two modes share the images: the scenes draw only blits,
// fills, frames and the system fonts' texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "media/draw/dd_globals.h"
#include "project/save_data_slots.h"
#include "tests/media/golden_image.h"
#include "tests/media/media_fixture.h"

// FixtureT in the mode of the test's parameter; the local time goes back to
// the clock's after each test.
template <class FixtureT>
class SceneGolden : public FixtureT, public ::testing::WithParamInterface<Mode> {
 protected:
  void TearDown() override {
    SetLocalTimeSource(nullptr);
    FixtureT::TearDown();
  }

  // The local time saves are stamped with: SetLocalTimeSource(&FixedSaveTime).
  static void FixedSaveTime(SYSTEMTIME& time) {
    time = SYSTEMTIME{};
    time.wYear = 2026;
    time.wMonth = 12;
    time.wDay = 13;
    time.wHour = 9;
    time.wMinute = 5;
  }

  // The screen's part (x, y, w, h) compared with the golden image `name`.
  static void ExpectScreenPart(const std::string& name, int32_t x0, int32_t y0, int32_t w,
                               int32_t h) {
    const std::vector<uint32_t> screen = FixtureT::Pixels(&g_DDBackBuffer);
    ASSERT_EQ(screen.size(), 640u * 480u);
    std::vector<uint32_t> part;
    for (int32_t y = y0; y < y0 + h; ++y)
      for (int32_t x = x0; x < x0 + w; ++x)
        part.push_back(screen[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)] | 0xFF000000u);
    ExpectGoldenIn(std::filesystem::path(__FILE__).parent_path() / "golden", name, part, w, h);
  }
};

// The instantiations' test names: "texture" and "surface".
inline std::string GoldenModeName(const ::testing::TestParamInfo<Mode>& info) {
  return std::string(ModeName(info.param));
}
