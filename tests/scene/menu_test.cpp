// The command box's rows and the menu cursor's moves.
#include "scene/menu.h"

#include <gtest/gtest.h>

namespace {

MenuList MakeMenu(std::initializer_list<std::pair<uint32_t, const char*>> rows) {
  MenuList list;
  for (const auto& [on, text] : rows) list.emplace_back(on, text);
  return list;
}

TEST(CommandBox, RowsCountShownEntriesOnly) {
  const MenuList list = MakeMenu({{0, "a"}, {1, "bb"}, {0, "ccc"}, {1, "dddd"}});
  EXPECT_EQ(cCmd::CountEnabled(list), 2);
  EXPECT_EQ(cCmd::GetCmdNum(0, list), 1);
  EXPECT_EQ(cCmd::GetCmdNum(1, list), 3);
  // Past the shown rows: the first entry of the list.
  EXPECT_EQ(cCmd::GetCmdNum(2, list), 0);
  EXPECT_EQ(cCmd::GetCmdNum(0, MenuList{}), 0);
}

TEST(CommandBox, WidthCountsCharactersAndCentres) {
  // Three shown entries, the longest of five characters (two of them
  // double-byte): a box of (5 + 1) x 16 = 96 pixels centred on 320.
  const MenuList list = MakeMenu({{1, "ab"}, {1, "\x82\xa0\x82\xa2xyz"}, {1, "q"}, {0, "hidden-long"}});
  EXPECT_EQ(cCmd::WidestText(list), 5);
  EXPECT_EQ(cCmd::GetLeft(320, list), 320 - 48);
  // Only empty texts: no box, the x unchanged.
  EXPECT_EQ(cCmd::GetLeft(320, MakeMenu({{1, ""}, {1, ""}})), 320);
  EXPECT_EQ(cCmd::GetLeft(-7, MakeMenu({{1, "abcd"}})), -7 - 40);
}

TEST(MenuCursor, GridWrapsAndPrefersLeftAndUp) {
  cMenuCursor c;
  c.MoveGrid(kMenuUp, 100, 200, 0, 32, 1, 3);
  EXPECT_EQ(c.Current().nRow, 2);
  EXPECT_EQ(c.Current().y, 264);
  EXPECT_EQ(c.Current().x, 100);
  c.MoveGrid(kMenuDown, 100, 200, 0, 32, 1, 3);
  EXPECT_EQ(c.Current().nRow, 0);
  c.MoveGrid(kMenuUp | kMenuDown | kMenuLeft | kMenuRight, 0, 0, 10, 10, 4, 3);
  EXPECT_EQ(c.Current().nRow, 2);
  EXPECT_EQ(c.Current().nColumn, 3);
  // A negative size leaves everything.
  c.MoveGrid(kMenuDown, 0, 0, 10, 10, 4, -1);
  EXPECT_EQ(c.Current().nRow, 2);
}

TEST(MenuCursor, ListScrollsAndPages) {
  struct Case {
    int32_t index, top;
    uint16_t dir;
    int32_t bPaging, wantIndex, wantTop;
  };
  // Ten entries, four visible.
  const Case cases[] = {
      {3, 0, kMenuDown, 0, 4, 1},   // down at the window's foot scrolls
      {1, 0, kMenuDown, 0, 2, 0},   // inside the window it does not
      {4, 4, kMenuUp, 0, 3, 3},     // up at the window's head scrolls
      {0, 0, kMenuUp, 0, 0, 0},     // no wrap at the start
      {9, 6, kMenuDown, 0, 9, 6},   // nor at the end
      {7, 6, kMenuRight, 1, 9, 6},  // page right on the last page: the last entry
      {2, 1, kMenuRight, 1, 5, 4},  // otherwise a page less one
      {5, 4, kMenuLeft, 1, 2, 1},
      {2, 0, kMenuLeft, 1, 0, 0},   // page left on the first page: the first entry
      {8, 6, kMenuRight, 0, 8, 6},  // without paging right does nothing
  };
  for (const Case& k : cases) {
    cMenuCursor c;
    c.Current().nRow = k.index;
    int32_t top = k.top;
    c.MoveList(k.dir, {.axis = 1, .base = 160, .step = 16, .other = 40, .page = 4}, &top, 10,
               k.bPaging);
    EXPECT_EQ(c.Current().nRow, k.wantIndex) << k.index << "," << k.top << " dir " << k.dir;
    EXPECT_EQ(top, k.wantTop) << k.index << "," << k.top << " dir " << k.dir;
    EXPECT_EQ(c.Current().y, 160 + 16 * (k.wantIndex - k.wantTop));
    EXPECT_EQ(c.Current().x, 40);
  }
  // A short list: the top stays 0; the column axis moves x.
  cMenuCursor c;
  int32_t top = 0;
  const MENULISTGEOMETRY columns{.axis = 0, .base = 10, .step = 20, .other = 99, .page = 4};
  c.MoveList(kMenuDown, columns, &top, 2, 0);
  c.MoveList(kMenuDown, columns, &top, 2, 0);
  EXPECT_EQ(c.Current().nColumn, 1);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(c.Current().x, 30);
  EXPECT_EQ(c.Current().y, 99);
}

TEST(MenuCursor, PushAndPopModes) {
  cMenuCursor c;
  c.Pop(0);  // one level: unchanged
  EXPECT_EQ(c.Depth(), 1);
  EXPECT_EQ(c.Below(), nullptr);
  c.Current() = {1, 2, 3, 4};
  c.Push(1);
  EXPECT_EQ(c.Depth(), 2);
  EXPECT_EQ(c.Current().nRow, 2);
  ASSERT_NE(c.Below(), nullptr);
  EXPECT_EQ(c.Below()->x, 3);
  c.Current().nRow = 7;
  c.Pop(1);  // the lower level as it was
  EXPECT_EQ(c.Current().nRow, 2);
  c.Push(0);
  EXPECT_EQ(c.Current().nRow, 0);
  c.Current().nRow = 9;
  c.Pop(2);  // the lower level takes the removed one's values
  EXPECT_EQ(c.Current().nRow, 9);
  c.Push(0);
  c.Pop(0);  // zeroed
  EXPECT_EQ(c.Current().nRow, 0);
  EXPECT_EQ(c.Current().x, 0);
  c.Push(0);
  c.Push(0);
  c.Reset();
  EXPECT_EQ(c.Depth(), 1);
}

}  // namespace
