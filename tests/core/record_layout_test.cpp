// The layouts shared by every record of a class: versions read in turn,
// copies that save their own members, and classes that register members
// outside themselves.
#include <array>

#include "core/record.h"
#include "tests/core/core_fixture.h"
#include "tests/core/record_fixtures.h"
#include "tests/support/byte_writer.h"

namespace {

class RecordLayouts : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    nDataVersion = 809;
    bStripCR = 0;
  }
};

std::string LayoutV809(int32_t a, int32_t wide, double added, const std::string& name) {
  return ByteWriter().i32(809).i32(3).i32(a).i32(wide).f64(added).i32(2).str(name).str("l")
      .data();
}

std::string LayoutV700(int32_t a, const std::string& name) {
  return ByteWriter().i32(700).i32(2).i32(a).i16(-1).i32(2).str(name).str("old").data();
}

TEST_F(RecordLayouts, VersionsReadInTurnEachUseTheirOwnLayout) {
  dir_.WriteFile("new.dat", LayoutV809(1, 70000, 2.5, "n"));
  dir_.WriteFile("old.dat", LayoutV700(2, "o"));
  for (int32_t round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    VersionedRecord fresh;
    ASSERT_EQ(fresh.LoadFromFile("new.dat"), 1);
    VersionedRecord old;
    old.nWide = 99;
    old.strLater = "keep";
    ASSERT_EQ(old.LoadFromFile("old.dat"), 1);
    EXPECT_EQ(fresh.nA, 1);
    EXPECT_EQ(fresh.nWide, 70000);
    EXPECT_EQ(fresh.dAdded, 2.5);
    EXPECT_EQ(fresh.strLater, "l");
    EXPECT_EQ(old.nA, 2);
    EXPECT_EQ(old.nWide, 99);
    EXPECT_EQ(old.strName, "o");
    EXPECT_EQ(old.strLater, "keep");
    // Both then describe and write the current layout.
    ASSERT_EQ(old.Fields().size(), 3u);
    EXPECT_EQ(old.Fields()[1].pData, static_cast<void*>(&old.nWide));
    EXPECT_EQ(old.Strings()[1].pString, &old.strLater);
    ASSERT_EQ(old.SaveToFile("back.dat"), 1);
    EXPECT_EQ(Hex(dir_.ReadFile("back.dat")),
              Hex(ByteWriter().i32(809).i32(3).i32(2).i32(99).f64(0.0).i32(2).str("o").str("keep")
                      .data()));
  }
}

TEST_F(RecordLayouts, CopiesReadAndWriteTheirOwnMembers) {
  ExampleRecord first;
  first.nValue = 5;
  first.strFirst = "first";
  ExampleRecord copy(first);
  copy.nValue = 6;
  copy.strFirst = "copy";
  ExampleRecord assigned;
  assigned = copy;
  assigned.nValue = 7;
  std::vector<ExampleRecord> grown;
  for (int32_t i = 0; i < 40; ++i) {  // moved as the vector grows
    grown.push_back(first);
    grown.back().nValue = 100 + i;
  }
  const struct {
    ExampleRecord* record;
    int32_t value;
    const char* text;
  } cases[] = {{&first, 5, "first"}, {&copy, 6, "copy"}, {&assigned, 7, "copy"},
               {&grown[0], 100, "first"}, {&grown[39], 139, "first"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ASSERT_EQ(c.record->SaveToFile("r.dat"), 1);
    ExampleRecord back;
    ASSERT_EQ(back.LoadFromFile("r.dat"), 1);
    EXPECT_EQ(back.nValue, c.value);
    EXPECT_EQ(back.strFirst, c.text);
    EXPECT_EQ(c.record->Fields()[0].pData, static_cast<void*>(&c.record->nValue));
    EXPECT_EQ(c.record->Fields()[0].pOwner, c.record);
  }
  // Clear and CopyFrom reach only their own record.
  copy.CopyFrom(first);
  EXPECT_EQ(copy.nValue, 5);
  EXPECT_EQ(copy.strFirst, "first");
  assigned.Clear();
  EXPECT_EQ(assigned.nValue, 0);
  EXPECT_EQ(copy.nValue, 5);
  EXPECT_EQ(grown[1].nValue, 101);
}

// Registers one member of the record itself and one elsewhere: the shared
// layout cannot hold the second, so every record registers for itself.
class OutsideRecord : public cRecord {
 public:
  int32_t nOwn = 0;
  int32_t* pElsewhere = nullptr;
  void RegisterFields(int32_t) override {
    ClearFields();
    AddField(nOwn);
    AddField(*pElsewhere);
  }
  size_t RecordBytes() const override { return sizeof(*this); }
};

struct OutsidePair {
  OutsideRecord record;
  int32_t nValue = 0;
};

TEST_F(RecordLayouts, MembersOutsideTheRecordAreRegisteredForEachRecord) {
  std::array<OutsidePair, 3> pairs;
  pairs[0].record.pElsewhere = &pairs[1].nValue;  // the next pair's value
  pairs[1].record.pElsewhere = &pairs[0].nValue;  // the last pair's value
  pairs[2].record.pElsewhere = &pairs[2].nValue;  // its own pair's value
  for (int32_t i = 0; i < 3; ++i) {
    dir_.WriteFile("p.dat", ByteWriter().i32(809).i32(2).i32(10 + i).i32(20 + i).i32(0).data());
    ASSERT_EQ(pairs[static_cast<size_t>(i)].record.LoadFromFile("p.dat"), 1) << i;
  }
  EXPECT_EQ(pairs[0].record.nOwn, 10);
  EXPECT_EQ(pairs[1].nValue, 20);
  EXPECT_EQ(pairs[1].record.nOwn, 11);
  EXPECT_EQ(pairs[0].nValue, 21);
  EXPECT_EQ(pairs[2].record.nOwn, 12);
  EXPECT_EQ(pairs[2].nValue, 22);
  ASSERT_EQ(pairs[2].record.SaveToFile("q.dat"), 1);
  EXPECT_EQ(dir_.ReadFile("q.dat"), ByteWriter().i32(809).i32(2).i32(12).i32(22).i32(0).data());
  EXPECT_EQ(pairs[2].record.Fields()[1].pData, static_cast<void*>(&pairs[2].nValue));
}

}  // namespace
