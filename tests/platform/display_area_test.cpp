#include "platform/display_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window.h"
#include "platform/window_records.h"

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

TEST(DisplayArea, AWindowIsPlacedWithItsTitleBarOnTheDisplay) {
  using hostdisplay::Area;
  const Area small{0, 0, 600, 440};   // smaller than a 640 x 480 frame
  const Area panel{0, 30, 1024, 738};  // a panel along the top
  const Area left{-1280, 0, 1280, 1024};  // a display left of the main one
  const struct {
    const char* what;
    Area window, display, placed;
  } cases[] = {
      {"on it stays", {100, 100, 646, 509}, panel, {100, 100, 646, 509}},
      {"touching the corner stays", {0, 30, 1024, 738}, panel, {0, 30, 1024, 738}},
      {"above the panel comes down", {100, 0, 646, 509}, panel, {100, 30, 646, 509}},
      {"off the right comes back", {900, 100, 646, 509}, panel, {378, 100, 646, 509}},
      {"below the bottom comes up", {100, 700, 646, 509}, panel, {100, 259, 646, 509}},
      {"far off comes to the corner", {-5000, 9000, 646, 509}, panel, {0, 259, 646, 509}},
      {"from another display", {-1000, 200, 646, 509}, panel, {0, 200, 646, 509}},
      {"too big, centred by the system", {-23, -34, 646, 509}, small, {0, 0, 646, 509}},
      {"too big, anywhere", {300, 200, 646, 509}, small, {0, 0, 646, 509}},
      {"too wide only", {-3, 10, 646, 300}, small, {0, 10, 646, 300}},
      {"too tall only", {50, -20, 300, 509}, small, {50, 0, 300, 509}},
      {"onto a display left of 0", {-2000, -10, 646, 509}, left, {-1280, 0, 646, 509}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Area placed = hostdisplay::PlaceOnDisplay(c.window, c.display);
    EXPECT_EQ((std::vector<int32_t>{placed.x, placed.y, placed.width, placed.height}),
              (std::vector<int32_t>{c.placed.x, c.placed.y, c.placed.width, c.placed.height}));
  }
}

// The window asked to stand off the display is placed back on it.
TEST(DisplayArea, TheWindowMovedOffTheDisplayComesBack) {
  std::string error;
  ASSERT_TRUE(hostwin::Open("area", false, &error)) << error;
  hostdisplay::Area area;
  ASSERT_TRUE(hostdisplay::UsableArea(area));
  ASSERT_TRUE(hostwin::SetPosition(area.x + area.width + 500, area.y - 300));
  const hostwin::Placement p = hostwin::LastPlacement();
  EXPECT_EQ(p.x, area.x + area.width - p.width);
  EXPECT_EQ(p.y, area.y);
  int32_t x = 0, y = 0;
  ASSERT_TRUE(hostwin::GetPosition(x, y));
  EXPECT_EQ((std::vector<int32_t>{x, y}), (std::vector<int32_t>{p.x, p.y}));
  hostwin::Close();
}

// A window manager frames the window (a 20-pixel title bar, 1-pixel
// borders) and tells the frame's sizes through the window system's events
// once the window has appeared.  A window placed below the display has its
// whole frame brought onto it, and so the picture's last rows; only a frame
// never told (no window manager draws one) is not counted.
TEST(DisplayArea, TheWholeFrameComesOntoTheDisplay) {
  const struct {
    const char* what;
    int32_t lateBy;
    hostwin::Frame frame;  // as placing the window knew it
  } cases[] = {
      {"known at once", 0, {20, 1, 1, 1}},
      {"told after the window appeared", 1, {20, 1, 1, 1}},
      {"told a little later", 3, {20, 1, 1, 1}},
      {"never told", 1 << 30, {0, 0, 0, 0}},
  };
  struct ClearedAtEnd {
    ~ClearedAtEnd() { hostwin::ClearFakeFrame(); }
  } cleared;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hostwin::FakeFrame(hostwin::Frame{20, 1, 1, 1}, c.lateBy);
    std::string error;
    ASSERT_TRUE(hostwin::Open("area", false, &error)) << error;
    hostdisplay::Area area;
    ASSERT_TRUE(hostdisplay::UsableArea(area));
    const hostwin::Frame f = hostwin::WindowFrame();
    EXPECT_EQ((std::vector<int32_t>{f.top, f.left, f.bottom, f.right}),
              (std::vector<int32_t>{c.frame.top, c.frame.left, c.frame.bottom, c.frame.right}));
    ASSERT_TRUE(hostwin::SetPosition(area.x + 100, area.y + area.height + 5000));
    const hostwin::Placement p = hostwin::LastPlacement();
    const int32_t width = 640 + f.left + f.right, height = 480 + f.top + f.bottom;
    EXPECT_EQ((std::vector<int32_t>{p.x, p.y, p.width, p.height}),
              (std::vector<int32_t>{area.x + 100, area.y + area.height - height, width, height}));
    int32_t x = 0, y = 0;
    ASSERT_TRUE(hostwin::GetPosition(x, y));
    EXPECT_EQ((std::vector<int32_t>{x, y}), (std::vector<int32_t>{p.x, p.y}));
    EXPECT_LE(y + f.top + 480, area.y + area.height);  // the picture's last row
    hostwin::Close();
  }
}

// A window opened hidden has no frame yet: the moves asked meanwhile are
// made again at its show, where the window manager frames it, and the
// whole frame comes onto the display as for a window shown at once.
TEST(DisplayArea, AHiddenWindowIsPlacedWithItsFrameWhenShown) {
  struct ClearedAtEnd {
    ~ClearedAtEnd() { hostwin::ClearFakeFrame(); }
  } cleared;
  for (const bool centred : {false, true}) {
    SCOPED_TRACE(centred ? "centred" : "moved below the display");
    hostwin::FakeFrame(hostwin::Frame{20, 1, 1, 1}, 1);
    std::string error;
    ASSERT_TRUE(hostwin::OpenHidden("area", false, &error)) << error;
    hostdisplay::Area area;
    ASSERT_TRUE(hostdisplay::UsableArea(area));
    if (centred)
      ASSERT_TRUE(hostwin::CentreOnDisplay());
    else
      ASSERT_TRUE(hostwin::SetPosition(area.x + 100, area.y + area.height + 5000));
    const hostwin::Frame none = hostwin::WindowFrame();
    EXPECT_EQ((std::vector<int32_t>{none.top, none.left, none.bottom, none.right}),
              (std::vector<int32_t>{0, 0, 0, 0}));
    hostwin::ShowWindow();
    const hostwin::Placement p = hostwin::LastPlacement();
    const int32_t width = 640 + 2, height = 480 + 21;
    const int32_t x = centred ? area.x + (area.width - width) / 2 : area.x + 100;
    const int32_t y = centred ? area.y + (area.height - height) / 2 : area.y + area.height - height;
    EXPECT_EQ((std::vector<int32_t>{p.x, p.y, p.width, p.height}),
              (std::vector<int32_t>{x, y, width, height}));
    int32_t atX = 0, atY = 0;
    ASSERT_TRUE(hostwin::GetPosition(atX, atY));
    EXPECT_EQ((std::vector<int32_t>{atX, atY}), (std::vector<int32_t>{x, y}));
    hostwin::Close();
  }
}

}  // namespace
