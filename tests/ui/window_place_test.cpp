#include <gtest/gtest.h>

#include "ui/ui_theme.h"
#include "ui/window.h"

namespace {

// A 100 x 80 client area with a caption and a dialog frame: 106 x 106.
void MakeWindow(cWindow& w) {
  w.SetGeometry(100, 80, 0, 0, 0, 0, WS_CAPTION | WS_DLGFRAME, false, false, false, 0, 0);
}

struct PlaceCase {
  const char* name;
  POINT stored;
  POINT expected;
  POINT storedAfter;
};

class PlaceInitialTable : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceInitialTable, KeepsTheWindowInsideTheFrame) {
  const PlaceCase& c = GetParam();
  cWindow w;
  MakeWindow(w);
  w.Move(50, 60);  // where the window was put before
  w.SetStoredPos(c.stored.x, c.stored.y);
  w.PlaceInitial();
  EXPECT_EQ(w.GetPos().x, c.expected.x) << c.name;
  EXPECT_EQ(w.GetPos().y, c.expected.y) << c.name;
  EXPECT_EQ(w.GetStoredPos().x, c.storedAfter.x) << c.name;
  EXPECT_EQ(w.GetStoredPos().y, c.storedAfter.y) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceInitialTable,
    ::testing::Values(
        PlaceCase{"none stored", {-1000, -1000}, {50, 60}, {-1000, -1000}},
        PlaceCase{"negative x", {-5, 20}, {0, 20}, {0, 20}},
        PlaceCase{"past the right edge", {600, 10}, {640 - 106, 10}, {640 - 106, 10}},
        PlaceCase{"past the bottom edge", {10, 400}, {10, 480 - 106}, {10, 480 - 106}},
        PlaceCase{"ends at the edge", {534, 374}, {534, 374}, {534, 374}},
        PlaceCase{"the start-up dialog's place", {133, 104}, {133, 104}, {133, 104}}));

TEST(PlaceInitial, AnOwnerCentresOnItsClientArea) {
  cWindow owner;
  owner.SetGeometry(300, 200, 0, 0, 0, 0, 0, false, false, false, 0, 0);
  owner.Move(100, 100);
  cWindow w;
  MakeWindow(w);
  w.SetPlacement(&owner, nullptr, true);
  w.PlaceInitial();
  EXPECT_EQ(w.GetPos().x, 100 + 150 - 50);
  EXPECT_EQ(w.GetPos().y, 100 + 100 - 40);
}

TEST(Geometry, TheFrameFollowsTheStyle) {
  cWindow w;
  MakeWindow(w);
  EXPECT_EQ(w.FrameLeft(), ui::kBorder);
  EXPECT_EQ(w.FrameTop(), ui::kBorder + ui::kCaptionHeight);
  w.RemoveStyle(WS_CAPTION | WS_DLGFRAME);
  const RECT r = w.GetWindowRect();
  EXPECT_EQ(r.right - r.left, 100);
  EXPECT_EQ(r.bottom - r.top, 80);
  MINMAXINFO info;
  w.SetGeometry(100, 80, 50, 40, 200, 160, WS_CAPTION | WS_DLGFRAME, false, false, false, 0, 0);
  w.GetMinMaxInfo(&info);
  EXPECT_EQ(info.ptMinTrackSize.x, 56);
  EXPECT_EQ(info.ptMinTrackSize.y, 66);
  EXPECT_EQ(info.ptMaxTrackSize.x, 206);
}

}  // namespace
