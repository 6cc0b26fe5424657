#include "platform/display_area.h"

#include <gtest/gtest.h>

#include "platform/window.h"

namespace {

// Runs under SDL's dummy video driver (set by ctest).
TEST(DisplayArea, TheDisplayOfTheOpenWindow) {
  std::string error;
  ASSERT_TRUE(hostwin::Open("area", false, &error)) << error;
  hostdisplay::Area area;
  ASSERT_TRUE(hostdisplay::UsableArea(area));
  EXPECT_GT(area.width, 0);
  EXPECT_GT(area.height, 0);
  EXPECT_GE(hostdisplay::RefreshRate(), 0);
  hostwin::Close();
}

}  // namespace
