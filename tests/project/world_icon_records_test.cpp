#include "project/world_icon.h"

#include "platform/cp932_literal.h"
#include "tests/project/world_map_fixture.h"

namespace {

using WorldIconRecords = WorldMapFixture;

TEST_F(WorldIconRecords, DescriptorCountsAtEachGate) {
  struct Case {
    int32_t version;
    size_t entryFields;
  };
  const Case cases[] = {{0, 10}, {208, 10}, {209, 11}, {757, 11}, {758, 14}, {809, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    cWorldEntry entry;
    entry.RegisterFields(c.version);
    EXPECT_EQ(entry.Fields().size(), c.entryFields);
    EXPECT_EQ(entry.Strings().size(), 2u);
    EXPECT_EQ(EntryBytes::FieldCount(c.version), static_cast<int32_t>(c.entryFields));
    cWorldIcon icon;
    icon.RegisterFields(c.version);
    EXPECT_EQ(icon.Fields().size(), 2u);
    EXPECT_EQ(icon.Strings().size(), 1u);
  }
}

TEST_F(WorldIconRecords, DefaultIconHoldsOneDefaultEntry) {
  cWorldIcon icon;
  const std::string expected = ByteWriter()
                                   .i32(2).i32(0).i32(0)  // nX, nY
                                   .i32(1).i32(1)         // the empty name
                                   .i32(1)                // one entry
                                   .i32(14)
                                   .i32(0).i32(0).i32(0).i32(0).i32(0)
                                   .i32(0).i32(0).i32(0).i32(0).i32(0)
                                   .i32(0)                // nNeedTotal
                                   .i32(0).i32(1).i32(0)  // bSetVar, nSetVar, nSetValue
                                   .i32(2).i32(1).i32(1)
                                   .data();
  EXPECT_EQ(Hex(SavedBytes(icon)), Hex(expected));
}

TEST_F(WorldIconRecords, EntryLadder) {
  // Numbers 1 to 14 as stored; what an older file lacks keeps the defaults.
  EntryBytes stored;
  for (int32_t i = 0; i < 14; ++i) stored.numbers[i] = 100 + i;
  stored.caption = "ステージ1"_sj;
  stored.stageFile = "stage1-1.stg4_809";
  struct Case {
    int32_t version;
    int32_t needTotal, setFlag, setVar, setValue;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 0},          {208, 0, 0, 1, 0},        {209, 110, 0, 1, 0},
      {700, 110, 0, 1, 0},      {757, 110, 0, 1, 0},      {758, 110, 111, 112, 113},
      {809, 110, 111, 112, 113},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    MapBytes file;
    file.icons = {IconBytes{1, 1, "icon", {stored, EntryBytes{}}}};
    Write("w.dat", file.At(c.version).data());
    cWorldMapData map;
    ASSERT_EQ(map.LoadFromFile("w.dat"), 1);
    ASSERT_EQ(map.vIcon.size(), 1u);
    ASSERT_EQ(map.vIcon[0].vEntry.size(), 2u);
    const cWorldEntry& e = map.vIcon[0].vEntry[0];
    const int32_t first[10] = {e.nKind,       e.nGraphic,  e.nClearFlag, e.bPassThrough,
                               e.bReplay,     e.nAfterClear, e.nNeedFlag, e.nCondVar,
                               e.nCondValue,  e.nCondOp};
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(first[i], 100 + i) << i;
    EXPECT_EQ(e.nNeedTotal, c.needTotal);
    EXPECT_EQ(e.bSetVar, c.setFlag);
    EXPECT_EQ(e.nSetVar, c.setVar);
    EXPECT_EQ(e.nSetValue, c.setValue);
    EXPECT_EQ(e.strCaption, "ステージ1"_sj);
    EXPECT_EQ(e.strStageFile, "stage1-1.stg4_809");
    // Saved again at the current layout: fourteen numbers.
    ASSERT_EQ(map.SaveToFile("again.dat"), 1);
    cWorldMapData again;
    ASSERT_EQ(again.LoadFromFile("again.dat"), 1);
    EXPECT_EQ(again.vIcon[0].vEntry[0].nSetVar, c.setVar);
    EXPECT_EQ(again.vIcon[0].vEntry[0].nNeedTotal, c.needTotal);
  }
}

TEST_F(WorldIconRecords, OldEntryLosesItsStageTotalAndKeepsTheRest) {
  // Read over an entry that held values: a file of 208 had no stage total,
  // and one before 758 no set-variable triple.
  EntryBytes stored;
  stored.numbers[0] = 1;
  stored.numbers[10] = 42;
  for (int32_t version : {208, 757}) {
    SCOPED_TRACE(version);
    Write("e.dat", ByteWriter().i32(version).bytes(stored.At(version).data()).data());
    cWorldEntry entry;
    entry.nNeedTotal = 5;
    entry.bSetVar = 1;
    entry.nSetVar = 7;
    entry.nSetValue = 9;
    ASSERT_EQ(entry.LoadFromFile("e.dat"), 1);
    EXPECT_EQ(entry.nKind, 1);
    EXPECT_EQ(entry.nNeedTotal, version == 208 ? 0 : 42);
    EXPECT_EQ(entry.bSetVar, 1);
    EXPECT_EQ(entry.nSetVar, 7);
    EXPECT_EQ(entry.nSetValue, 9);
  }
}

TEST_F(WorldIconRecords, IconWrittenWithoutEntriesHasNone) {
  Write("i.dat", ByteWriter().i32(809).bytes(IconBytes{3, 4, "empty", {}}.At(809).data()).data());
  cWorldIcon icon;
  ASSERT_EQ(icon.vEntry.size(), 1u);
  ASSERT_EQ(icon.LoadFromFile("i.dat"), 1);
  EXPECT_EQ(icon.nX, 3);
  EXPECT_EQ(icon.nY, 4);
  EXPECT_EQ(icon.strName, "empty");
  EXPECT_TRUE(icon.vEntry.empty());
}

TEST_F(WorldIconRecords, SetDefaultsLeavesExactlyOneEntry) {
  cWorldIcon icon;
  icon.nX = 5;
  icon.strName = "x";
  icon.vEntry.clear();
  icon.SetDefaults();
  ASSERT_EQ(icon.vEntry.size(), 1u);
  EXPECT_EQ(icon.vEntry[0].nSetVar, 1);
  EXPECT_EQ(icon.nX, 0);
  EXPECT_EQ(icon.strName, "");

  icon.vEntry.resize(3);
  icon.vEntry[0].nKind = kWorldEntryWall;
  icon.SetDefaults();
  ASSERT_EQ(icon.vEntry.size(), 1u);
  EXPECT_EQ(icon.vEntry[0].nKind, kWorldEntryWall);  // the first entry stays
}

}  // namespace
