#include "core/record.h"

#include "tests/core/core_fixture.h"
#include "tests/core/record_fixtures.h"
#include "tests/support/byte_writer.h"

namespace {

using DamagedRecordFiles = CoreFixture;

// A good file of ListRecord: tag, two children, two values.
ByteWriter GoodHead() { return ByteWriter().i32(809).i32(1).i16(6).i32(0); }
ByteWriter Child(int32_t value, const std::string& s) {
  return ByteWriter().i32(2).i32(value).bytes("\x01\x02\x03").i32(2).str(s).str("");
}

TEST_F(DamagedRecordFiles, DamagedFilesLoadAsDamagedAndChangeNothing) {
  const std::string good = GoodHead().i32(2).bytes(Child(1, "a").data())
                               .bytes(Child(2, "b").data()).i32(2).i32(10).i32(20).data();
  struct Case {
    const char* label;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty file", ""},
      {"inside the version", "\x29\x03"},
      {"inside the field count", ByteWriter().i32(809).i16(1).data()},
      {"inside a field", ByteWriter().i32(809).i32(1).i8(6).data()},
      {"inside the string count", ByteWriter().i32(809).i32(1).i16(6).i16(0).data()},
      {"inside the list count", GoodHead().i16(2).data()},
      {"inside a string length", GoodHead().i32(1).i32(2).i32(1).bytes("\x01\x02\x03").i32(1)
                                     .i16(3).data()},
      {"inside string bytes", GoodHead().i32(1).i32(2).i32(1).bytes("\x01\x02\x03").i32(1)
                                  .i32(10).bytes("abc").data()},
      {"inside the values", GoodHead().i32(0).i32(2).i32(10).data()},
      {"field count 0x7FFFFFFF", ByteWriter().i32(809).i32(0x7FFFFFFF).i16(6).i32(0).data()},
      {"string count 0x7FFFFFFF", ByteWriter().i32(809).i32(1).i16(6).i32(0x7FFFFFFF).data()},
      {"list count 0x7FFFFFFF", GoodHead().i32(0x7FFFFFFF).data()},
      {"list count -1", GoodHead().i32(-1).data()},
      {"value count 0x7FFFFFFF", GoodHead().i32(0).i32(0x7FFFFFFF).i32(1).data()},
      {"value count -1", GoodHead().i32(0).i32(-1).data()},
      {"string length 0", GoodHead().i32(1).i32(2).i32(1).bytes("\x01\x02\x03").i32(1).i32(0)
                              .data()},
      {"string length -5", GoodHead().i32(1).i32(2).i32(1).bytes("\x01\x02\x03").i32(1).i32(-5)
                               .data()},
      {"string length huge", GoodHead().i32(1).i32(2).i32(1).bytes("\x01\x02\x03").i32(1)
                                 .i32(0x7FFFFFF0).bytes("ab").data()},
      {"a string where none is registered",
       ByteWriter().i32(809).i32(1).i16(6).i32(1).str("x").i32(0).i32(0).data()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    dir_.WriteFile("bad.dat", c.bytes);
    ListRecord r;
    r.nTag = -3;
    r.children.resize(1);
    r.children[0].strFirst = "before";
    r.values = {99};
    EXPECT_EQ(LoadRecordFile(r, "bad.dat"), 0);
    EXPECT_EQ(r.nTag, -3);
    ASSERT_EQ(r.children.size(), 1u);
    EXPECT_EQ(r.children[0].strFirst, "before");
    EXPECT_EQ(r.values, std::vector<int32_t>{99});
  }

  dir_.WriteFile("good.dat", good);
  ListRecord r;
  EXPECT_EQ(LoadRecordFile(r, "good.dat"), 1);
  EXPECT_EQ(r.nTag, 6);
  ASSERT_EQ(r.children.size(), 2u);
  EXPECT_EQ(r.children[1].strFirst, "b");
  EXPECT_EQ(r.values, (std::vector<int32_t>{10, 20}));
}

TEST_F(DamagedRecordFiles, AStringWithoutItsZeroTakesAllItsBytes) {
  dir_.WriteFile("z.dat", ByteWriter().i32(809).i32(0).i32(1).i32(3).bytes("abc").data());
  ExampleRecord r;
  EXPECT_EQ(r.LoadFromFile("z.dat"), 1);
  EXPECT_EQ(r.strFirst, "abc");
}

}  // namespace
