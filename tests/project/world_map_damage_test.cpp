#include "project/world_map.h"

#include <climits>
#include <cstring>
#include <utility>

#include "platform/cp932_literal.h"
#include "tests/project/world_map_fixture.h"

namespace {

using DamagedWorldMaps = WorldMapFixture;

// A small map with every kind of nested data, for cutting and spoiling.
MapBytes SmallMap() {
  MapBytes file;
  EntryBytes e;
  e.caption = "村"_sj;
  e.stageFile = "v-1.stg4_809";
  file.icons = {IconBytes{1, 0, "icon", {e, e}}};
  file.icons2 = {IconBytes{0, 1, "two", {e}}};
  return file;
}

TEST_F(DamagedWorldMaps, EveryCutOfAGoodFileLoadsAsDamaged) {
  const std::string good = SmallMap().At(809).data();
  Write("good.dat", good);
  cWorldMapData loaded;
  ASSERT_EQ(LoadRecordFile(loaded, "good.dat"), 1);
  ASSERT_EQ(loaded.vIcon.size(), 1u);

  const cWorldMapData defaults;
  for (size_t n = 0; n < good.size(); ++n) {
    SCOPED_TRACE(n);
    Write("bad.dat", good.substr(0, n));
    cWorldMapData map;
    ASSERT_EQ(LoadRecordFile(map, "bad.dat"), 0);
    EXPECT_EQ(map.nWidth, 20);
    EXPECT_EQ(map.strName, defaults.strName);
    EXPECT_EQ(map.vCell.size(), 480u);
    EXPECT_TRUE(map.vIcon.empty());
    ASSERT_EQ(map.vIcon2.size(), 1u);
    EXPECT_EQ(map.vIcon2[0].strName, "デフォルト"_sj);
  }
}

TEST_F(DamagedWorldMaps, HostileCountsLoadAsDamaged) {
  const MapBytes good = SmallMap();
  const std::string goodBytes = good.At(809).data();
  // The good file with the int32 at `offset` replaced.
  auto spoil = [&](size_t offset, int32_t value) {
    std::string bytes = goodBytes;
    std::memcpy(&bytes[offset], &value, 4);
    return bytes;
  };
  // Offsets of the counts in SmallMap's file.
  const size_t fieldCount = 4;
  const size_t stringCount = fieldCount + 4 + 32;
  const size_t nameLength = stringCount + 4;
  const size_t chipCount = nameLength + 8 + 4;  // "map" and the empty string
  size_t cellCount = chipCount + 4;
  for (const ChipBytes& c : good.chips) cellCount += c.At().data().size();
  const size_t iconCount = cellCount + 4 + 4 * good.cells.size();
  const size_t entryCount = iconCount + 4 + 4 + 8 + 4 + 9;  // nX, nY and "icon"
  const size_t icon2Count = iconCount + 4 + good.icons[0].At(809).data().size();
  const std::pair<size_t, int32_t> counts[] = {{fieldCount, 8}, {stringCount, 2},
                                               {chipCount, 2},  {cellCount, 4},
                                               {iconCount, 1},  {entryCount, 2},
                                               {icon2Count, 1}};
  for (const auto& [offset, value] : counts) ASSERT_EQ(spoil(offset, value), goodBytes) << offset;

  struct Case {
    std::string label;
    std::string bytes;
    bool damaged;  // else it only must not crash
  };
  std::vector<Case> cases;
  for (int32_t value : {INT_MAX, 0x40000000, -1, INT_MIN}) {
    for (const auto& [offset, unused] : counts) {
      // A base block with no fields or strings is read as such, and what
      // follows is read as whatever it then stands for.
      const bool baseCount = offset == fieldCount || offset == stringCount;
      cases.push_back({"count at " + std::to_string(offset) + " = " + std::to_string(value),
                       spoil(offset, value), value > 0 || !baseCount});
    }
  }
  cases.push_back({"newer version", ByteWriter().i32(810).data(), true});
  cases.push_back({"version -1", ByteWriter().i32(-1).data(), true});
  cases.push_back({"string length 0", spoil(nameLength, 0), true});
  cases.push_back({"string length huge", spoil(nameLength, INT_MAX), true});
  cases.push_back({"string length negative", spoil(nameLength, -2), true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Write("bad.dat", c.bytes);
    cWorldMapData map;
    map.strName = "before";
    const int32_t loaded = LoadRecordFile(map, "bad.dat");
    if (!c.damaged && loaded == 1) continue;
    ASSERT_EQ(loaded, 0);
    EXPECT_EQ(map.strName, "before");
    EXPECT_EQ(map.vCell.size(), 480u);
    EXPECT_EQ(map.vChip.size(), 10u);
    EXPECT_TRUE(map.vIcon.empty());
  }
  TakePosted();
}

TEST_F(DamagedWorldMaps, HugeGridValuesLoadAsTheyStandWithoutAllocating) {
  MapBytes file = SmallMap();
  file.numbers[0] = INT_MAX;
  file.numbers[1] = INT_MAX;
  file.numbers[2] = INT_MIN;
  file.numbers[3] = 1000;
  file.numbers[4] = INT_MAX;
  file.numbers[5] = INT_MIN;
  Write("w.dat", file.At(809).data());
  cWorldMapData map;
  ASSERT_EQ(LoadRecordFile(map, "w.dat"), 1);
  EXPECT_EQ(map.nWidth, INT_MAX);
  EXPECT_EQ(map.nPitch_Shift, 1000);
  EXPECT_EQ(map.vCell.size(), 4u);
  EXPECT_EQ(map.nStartX, INT_MAX - 1);
  EXPECT_EQ(map.nStartY, INT_MIN);
  EXPECT_EQ(map.vIcon.size(), 1u);
  // Resizing from such values works on the kept cells alone.
  EXPECT_EQ(map.SetSize(INT_MAX, 2), 0);
  ASSERT_EQ(map.SetSize(2, 2), 1);
  EXPECT_EQ(map.vCell.size(), 4u);
}

}  // namespace
