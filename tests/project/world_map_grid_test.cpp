#include "project/world_map.h"

#include <climits>

#include "tests/project/world_map_fixture.h"

namespace {

using WorldMapGrid = WorldMapFixture;

// A cell value that names its place.
uint32_t Mark(int32_t x, int32_t y) { return static_cast<uint32_t>(1000 + 100 * y + x); }

TEST_F(WorldMapGrid, SetSizeTable) {
  struct Case {
    int32_t width, height, result, pitch, shift;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 0},     {2, 1, 1, 2, 1},      {20, 15, 1, 32, 5},   {32, 2, 1, 32, 5},
      {33, 2, 1, 64, 6},   {4096, 4, 1, 4096, 12}, {4097, 1, 1, 8192, 13},
      // Refused, the grid left as it was.
      {0, 5, 0, 32, 5},    {5, 0, 0, 32, 5},     {-3, 2, 0, 32, 5},    {2, -1, 0, 32, 5},
      {INT_MIN, 1, 0, 32, 5}, {INT_MAX, INT_MAX, 0, 32, 5}, {8192, 2049, 0, 32, 5},
      {1 << 30, 1, 0, 32, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    cWorldMapData map;
    EXPECT_EQ(map.SetSize(c.width, c.height), c.result);
    EXPECT_EQ(map.nPitch, c.pitch);
    EXPECT_EQ(map.nPitch_Shift, c.shift);
    EXPECT_EQ(map.nWidth, c.result ? c.width : 20);
    EXPECT_EQ(map.nHeight, c.result ? c.height : 15);
    EXPECT_EQ(map.vCell.size(), static_cast<size_t>(c.result ? c.pitch * c.height : 480));
  }
}

TEST_F(WorldMapGrid, SetSizeKeepsTheCellsThatStayInside) {
  struct Case {
    int32_t width, height;
  };
  for (const Case c : {Case{33, 2}, Case{3, 2}, Case{20, 20}, Case{1, 1}, Case{64, 16}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    cWorldMapData map;
    for (int32_t y = 0; y < 15; ++y)
      for (int32_t x = 0; x < 32; ++x)  // padding columns too
        map.vCell[static_cast<size_t>(x + (y << 5))] = x < 20 ? Mark(x, y) : 7;
    ASSERT_EQ(map.SetSize(c.width, c.height), 1);
    for (int32_t y = 0; y < c.height; ++y)
      for (int32_t x = 0; x < map.nPitch; ++x) {
        const bool kept = x < 20 && x < c.width && y < 15;
        EXPECT_EQ(map.vCell[static_cast<size_t>(x + (y << map.nPitch_Shift))], kept ? Mark(x, y) : 0)
            << x << "," << y;
      }
  }
}

TEST_F(WorldMapGrid, SetSizeOverCellsTheGridDoesNotFit) {
  // A damaged file may leave grid values that the cells do not fit: the
  // first bad index is reported once and the rest of the new grid is 0.
  cWorldMapData map;
  map.vCell = {5, 6, 7};
  ASSERT_EQ(map.SetSize(4, 2), 1);
  EXPECT_EQ(map.vCell, (std::vector<uint32_t>{5, 6, 7, 0, 0, 0, 0, 0}));
  EXPECT_NE(Report().find("err V[3] ( 3 , 4 )"), std::string::npos);
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});

  map.vCell = {9};
  map.nPitch_Shift = 37;  // a count of 37 shifts by 5
  map.nWidth = 2;
  map.nHeight = 2;
  ASSERT_EQ(map.SetSize(1, 1), 1);
  EXPECT_EQ(map.vCell, std::vector<uint32_t>{9});
}

TEST_F(WorldMapGrid, CellIndexTable) {
  cWorldMapData map;  // 20 x 15, shift 5
  struct Case {
    int32_t x, y, index;
  };
  const Case cases[] = {
      {0, 0, 0},        {19, 0, 19},       {20, 0, 19},        {INT_MAX, 0, 19},
      {-1, 0, 0},       {INT_MIN, 0, 0},   {3, 1, 35},         {0, 14, 448},
      {19, 14, 467},    {0, 15, 448},      {5, INT_MAX, 453},  {3, -1, 3},
      {25, -1, 19},     {-4, -100, 0},     {7, INT_MIN, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(map.CellIndex(c.x, c.y), c.index);
  }
  g_WorldMapData = cWorldMapData();
  EXPECT_EQ(WorldMapCellIndex(25, 20), 467);
}

TEST_F(WorldMapGrid, CellsAndChipsThroughTheCheckedAccess) {
  cWorldMapData map;
  map.vCell[static_cast<size_t>(3 + (2 << 5))] = 7;
  EXPECT_EQ(map.GetCell(3, 2), 7u);
  EXPECT_EQ(map.GetChip(3, 2).nGraphic, 7);
  EXPECT_EQ(map.GetChip(0, 0).bBlock, 1);
  EXPECT_TRUE(TakePosted().empty());

  // A chip number beyond the chips: reported, chip 0 given.
  map.vCell[0] = 10;
  EXPECT_EQ(&map.GetChip(0, 0), &map.vChip[0]);
  EXPECT_NE(Report().find("err V[10] ( 10 ,"), std::string::npos);
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
  map.vCell[0] = 0x80000000u;
  EXPECT_EQ(&map.GetChip(0, 0), &map.vChip[0]);
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
}

TEST_F(WorldMapGrid, GridValuesOfADamagedFileGiveBadIndexesNotCrashes) {
  struct Case {
    const char* label;
    int32_t width, height, pitch, shift;
    size_t cells, chips;
  };
  const Case cases[] = {
      {"huge grid, one cell", INT_MAX, INT_MAX, INT_MAX, 30, 1, 10},
      {"shift beyond 31", 20, 15, 32, 99, 480, 10},
      {"negative shift", 20, 15, 32, -1, 480, 10},
      {"zero size", 0, 0, 0, 0, 480, 10},
      {"most negative size", INT_MIN, INT_MIN, 0, 5, 480, 10},
      {"no cells", 20, 15, 32, 5, 0, 10},
      {"no chips", 20, 15, 32, 5, 480, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    cWorldMapData map;
    map.nWidth = c.width;
    map.nHeight = c.height;
    map.nPitch = c.pitch;
    map.nPitch_Shift = c.shift;
    map.vCell.resize(c.cells);
    map.vChip.resize(c.chips);
    for (int32_t y : {-1, 0, 1, 14, 15, INT_MAX})
      for (int32_t x : {-1, 0, 1, 19, 20, INT_MAX}) {
        map.GetCell(x, y);
        EXPECT_EQ(map.GetChip(x, y).bBlock, c.chips == 0 ? 0 : 1);
      }
    map.Normalize();
    TakePosted();
  }
}

}  // namespace
