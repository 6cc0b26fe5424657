#include "project/world_map.h"

#include "platform/cp932_literal.h"
#include "tests/project/world_map_fixture.h"

namespace {

using WorldMapRecords = WorldMapFixture;

TEST_F(WorldMapRecords, DescriptorCounts) {
  for (int32_t version : {0, 208, 209, 757, 758, 809}) {
    SCOPED_TRACE(version);
    cWorldMapData map;
    map.RegisterFields(version);
    EXPECT_EQ(map.Fields().size(), 8u);
    EXPECT_EQ(map.Strings().size(), 2u);
    cWorldChip chip;
    chip.RegisterFields(version);
    EXPECT_EQ(chip.Fields().size(), 3u);
    EXPECT_EQ(chip.Strings().size(), 2u);
  }
}

// The file of a freshly built map, as the text of the map and its icons
// lays it out.
std::string DefaultMapFile() {
  ByteWriter w;
  w.i32(809)
      .i32(8).i32(20).i32(15).i32(32).i32(5).i32(9).i32(7).i32(16).i32(0)
      .i32(2).str("ワールド"_sj).str("")
      .i32(10);
  for (int32_t i = 0; i < 10; ++i)
    w.i32(3).i32(0).i32(i < 5 ? 1 : 0).i32(i).i32(2).str("").str(i < 5 ? "通行不可"_sj : "通行可"_sj);
  w.i32(480);
  for (int32_t i = 0; i < 480; ++i) w.u32(0);
  w.i32(0)  // no icons
      .i32(1)
      .i32(2).i32(0).i32(0).i32(1).str("デフォルト"_sj)
      .i32(1)
      .i32(14).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0)
      .i32(0).i32(0).i32(1).i32(0)
      .i32(2).str("").str("");
  return w.data();
}

TEST_F(WorldMapRecords, DefaultMapFileByteForByte) {
  cWorldMapData map;
  ASSERT_EQ(map.SaveToFile("w.dat"), 1);
  EXPECT_EQ(Hex(dir_.ReadFile("w.dat")), Hex(DefaultMapFile()));
  // And read back into a map that held something else.
  Write("d.dat", DefaultMapFile());
  cWorldMapData other;
  other.SetSize(3, 3);
  other.vChip.resize(2);
  other.vIcon.resize(4);
  other.strName = "x";
  ASSERT_EQ(other.LoadFromFile("d.dat"), 1);
  ASSERT_EQ(other.SaveToFile("e.dat"), 1);
  EXPECT_EQ(Hex(dir_.ReadFile("e.dat")), Hex(DefaultMapFile()));
}

TEST_F(WorldMapRecords, RoundTripKeepsEveryMember) {
  MapBytes file;
  file.numbers[0] = 3;  // 3 x 2 cells, pitch 4
  file.numbers[1] = 2;
  file.numbers[2] = 4;
  file.numbers[3] = 2;
  file.numbers[4] = 2;
  file.numbers[5] = -4;
  file.numbers[6] = 0x123456;
  file.numbers[7] = 1;
  file.name = "島"_sj;
  file.backPicture = "bmp\\back\\sea.bmp";
  file.chips = {ChipBytes{-7, 1, 12, "メモ"_sj, "岩"_sj}};
  file.cells = {0, 1, 2, 0xFFFFFFFFu, 5, 6, 7, 8};
  EntryBytes a, b;
  for (int32_t i = 0; i < 14; ++i) a.numbers[i] = i * 3 - 2;
  a.caption = "洞窟"_sj;
  a.stageFile = "data\\stg4\\cave-1.stg4_809";
  b.numbers[0] = kWorldEntryWall;
  file.icons = {IconBytes{2, 1, "入口"_sj, {a, b}}, IconBytes{-1, 0, "", {}}};
  file.icons2 = {IconBytes{40, 40, "遠く"_sj, {b}}};
  Write("w.dat", file.At(809).data());

  cWorldMapData map;
  ASSERT_EQ(map.LoadFromFile("w.dat"), 1);
  EXPECT_EQ(map.nWidth, 3);
  EXPECT_EQ(map.nPitch_Shift, 2);
  EXPECT_EQ(map.nStartY, -4);
  EXPECT_EQ(map.nBackColor, 0x123456);
  EXPECT_EQ(map.strBackPicture, "bmp\\back\\sea.bmp");
  ASSERT_EQ(map.vChip.size(), 1u);
  EXPECT_EQ(map.vChip[0].nExtra, -7);
  EXPECT_EQ(map.vChip[0].strExtra, "メモ"_sj);
  EXPECT_EQ(map.vCell, (std::vector<uint32_t>{0, 1, 2, 0xFFFFFFFFu, 5, 6, 7, 8}));
  ASSERT_EQ(map.vIcon.size(), 2u);
  EXPECT_EQ(map.vIcon[0].vEntry[0].nSetValue, 37);
  EXPECT_EQ(map.vIcon[0].vEntry[1].nKind, kWorldEntryWall);
  ASSERT_EQ(map.vIcon2.size(), 1u);
  EXPECT_EQ(map.vIcon2[0].nX, 40);  // the second list is never cut

  ASSERT_EQ(map.SaveToFile("again.dat"), 1);
  EXPECT_EQ(Hex(dir_.ReadFile("again.dat")), Hex(file.At(809).data()));
}

TEST_F(WorldMapRecords, LoadDropsIconsOutsideTheGridAndClampsTheStart) {
  MapBytes file;
  file.numbers[0] = 20;  // width
  file.numbers[1] = 15;  // height
  file.numbers[4] = 25;  // start x
  file.numbers[5] = 3;
  file.cells.clear();
  file.icons = {IconBytes{20, 0, "at width", {}},  IconBytes{19, 0, "last column", {}},
                IconBytes{-1, 0, "column -1", {}}, IconBytes{0, 15, "at height", {}},
                IconBytes{0, 14, "last row", {}},  IconBytes{99, 99, "far", {}},
                IconBytes{0, -3, "row -3", {}}};
  file.icons2 = {IconBytes{20, 15, "kept", {}}};
  Write("w.dat", file.At(809).data());
  cWorldMapData map;
  ASSERT_EQ(map.LoadFromFile("w.dat"), 1);
  std::vector<std::string> names;
  for (const cWorldIcon& icon : map.vIcon) names.push_back(icon.strName);
  EXPECT_EQ(names, (std::vector<std::string>{"last column", "column -1", "last row", "row -3"}));
  ASSERT_EQ(map.vIcon2.size(), 1u);
  EXPECT_EQ(map.nStartX, 19);
  EXPECT_EQ(map.nStartY, 3);
  // A cell count that does not match the grid is kept as it is.
  EXPECT_TRUE(map.vCell.empty());

  struct Case {
    int32_t x, y, width, height, wantX, wantY;
  };
  const Case starts[] = {{25, 3, 20, 15, 19, 3}, {3, 15, 20, 15, 3, 14}, {-2, -9, 20, 15, -2, -9},
                         {19, 14, 20, 15, 19, 14}, {5, 5, 0, 0, -1, -1}};
  for (const Case& c : starts) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    map.nWidth = c.width;
    map.nHeight = c.height;
    map.nStartX = c.x;
    map.nStartY = c.y;
    map.Normalize();
    EXPECT_EQ(map.nStartX, c.wantX);
    EXPECT_EQ(map.nStartY, c.wantY);
  }
}

TEST_F(WorldMapRecords, SaveNormalizesFirst) {
  cWorldMapData map;
  map.vIcon.resize(2);
  map.vIcon[1].nX = 20;
  map.nStartY = 100;
  ASSERT_EQ(map.SaveToFile("w.dat"), 1);
  EXPECT_EQ(map.vIcon.size(), 1u);
  EXPECT_EQ(map.nStartY, 14);
}

TEST_F(WorldMapRecords, DefaultsOverAMapThatHeldOtherChips) {
  cWorldMapData map;
  ASSERT_EQ(map.vChip.size(), 10u);
  EXPECT_TRUE(map.vIcon.empty());
  for (size_t i = 0; i < map.vChip.size(); ++i) {
    EXPECT_EQ(map.vChip[i].nGraphic, static_cast<int32_t>(i));
    EXPECT_EQ(map.vChip[i].bBlock, i < 5 ? 1 : 0);
  }
  map.vChip.resize(12);
  map.vChip[3].nExtra = 8;
  map.vIcon.resize(3);
  map.SetDefaults();
  EXPECT_EQ(map.vChip.size(), 10u);
  EXPECT_EQ(map.vChip[3].nExtra, 8);  // kept chips keep what the defaults do not set
  EXPECT_TRUE(map.vIcon.empty());
  map.vChip.resize(4);
  map.SetDefaults();
  EXPECT_EQ(map.vChip.size(), 10u);
  EXPECT_EQ(map.vChip[9].strName, "通行可"_sj);
}

}  // namespace
