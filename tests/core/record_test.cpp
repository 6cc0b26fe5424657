#include "core/record.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>

#include "core/fresh_record.h"
#include "platform/host_faults.h"
#include "platform/host_write.h"
#include "tests/core/core_fixture.h"
#include "tests/core/record_fixtures.h"
#include "tests/support/byte_writer.h"

namespace {

class RecordFiles : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    nDataVersion = 809;
    bStripCR = 0;
  }
  void TearDown() override {
    bStripCR = 0;
    CoreFixture::TearDown();
  }
  void Write(const std::string& name, const std::string& bytes) { dir_.WriteFile(name, bytes); }
  std::string Read(const std::string& name) { return dir_.ReadFile(name); }
};

TEST_F(RecordFiles, WorkedExampleIsThirtyBytes) {
  ExampleRecord r;
  r.nValue = 5;
  r.bytes[0] = 1;
  r.bytes[1] = 2;
  r.bytes[2] = 3;
  r.strFirst = "AB";
  ASSERT_EQ(r.SaveToFile("ex.dat"), 1);
  EXPECT_EQ(Hex(Read("ex.dat")),
            "29 03 00 00 02 00 00 00 05 00 00 00 01 02 03 02 00 00 00 03 00 00 00 41 42 00 01 00 "
            "00 00");

  ExampleRecord back;
  back.strSecond = "will be emptied";
  ASSERT_EQ(back.LoadFromFile("ex.dat"), 1);
  EXPECT_EQ(back.nValue, 5);
  EXPECT_EQ(back.bytes[2], 3);
  EXPECT_EQ(back.strFirst, "AB");
  EXPECT_EQ(back.strSecond, "");
}

TEST_F(RecordFiles, VersionTable) {
  // Each file laid out as its version wrote it.
  const std::string v809 = ByteWriter().i32(809).i32(3).i32(7).i32(70000).f64(2.5)
                               .i32(2).str("n").str("later").data();
  const std::string v808 = ByteWriter().i32(808).i32(2).i32(7).i32(70000).i32(2).str("n")
                               .str("later").data();
  const std::string v700 = ByteWriter().i32(700).i32(2).i32(7).i16(-1).i32(2).str("n")
                               .str("dropped").data();
  const std::string v0 = ByteWriter().i32(0).i32(2).i32(7).i16(-1).i32(2).str("n").str("x").data();
  struct Case {
    const char* label;
    std::string bytes;
    int32_t loaded;
    int32_t newer;
    int32_t nWide;
    double dAdded;
    const char* strLater;
  };
  const Case cases[] = {
      {"809", v809, 1, 0, 70000, 2.5, "later"},
      {"808", v808, 1, 0, 70000, -1.0, "later"},
      {"700", v700, 1, 0, 99, -1.0, "keep"},
      {"0", v0, 1, 0, 99, -1.0, "keep"},
      {"810", ByteWriter().i32(810).i32(0).i32(0).data(), 0, 1, 99, -1.0, "keep"},
      {"FFFFFFFF", ByteWriter().u32(0xFFFFFFFFu).i32(0).i32(0).data(), 0, 1, 99, -1.0, "keep"},
      {"809 again", v809, 1, 0, 70000, 2.5, "later"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Write("v.dat", c.bytes);
    VersionedRecord r;
    r.nWide = 99;
    r.dAdded = -1.0;
    r.strLater = "keep";
    FileNotRead why;
    EXPECT_EQ(r.LoadFromFile("v.dat", kNoFileSizeLimit, &why), c.loaded);
    EXPECT_EQ(why.bNewer ? 1 : 0, c.newer);
    EXPECT_EQ(why.nTooLargeBytes, 0u);
    EXPECT_EQ(r.nWide, c.nWide);
    EXPECT_EQ(r.dAdded, c.dAdded);
    EXPECT_EQ(r.strLater, c.strLater);
    if (c.loaded) {
      EXPECT_EQ(r.nA, 7);
      EXPECT_EQ(r.strName, "n");
      // Outside a load the lists describe the current layout.
      EXPECT_EQ(r.Fields().size(), 3u);
      EXPECT_EQ(r.Strings().size(), 2u);
    }
  }
  EXPECT_EQ(nFileVersion, 809);
}

TEST_F(RecordFiles, MissingFileGivesNoReason) {
  FileNotRead why;
  why.bNewer = true;  // left by an earlier file
  why.nTooLargeBytes = 5;
  VersionedRecord r;
  EXPECT_EQ(r.LoadFromFile("absent.dat", kNoFileSizeLimit, &why), 0);
  EXPECT_FALSE(why.bNewer);
  EXPECT_EQ(why.nTooLargeBytes, 0u);
}

TEST_F(RecordFiles, MemoryThatRunsOutWhileRecordsAreReadDamagesTheFile) {
  ExampleRecord good;
  good.strFirst = "AB";
  ASSERT_EQ(good.SaveToFile("ex.dat"), 1);
  std::unique_ptr<cRecordFile> file = RecordFileOpenRead("ex.dat");
  ASSERT_NE(file, nullptr);
  ExampleRecord r;
  LoadOrMarkDamaged(*file, [&] { r.Load(*file); });
  EXPECT_FALSE(file->Damaged());
  LoadOrMarkDamaged(*file, [] { throw std::bad_alloc(); });
  EXPECT_TRUE(file->Damaged());
  EXPECT_FALSE(RecordFileClose(file));
}

TEST_F(RecordFiles, AFileAboveItsLimitIsNotRead) {
  ExampleRecord good;
  good.strFirst = "AB";
  ASSERT_EQ(good.SaveToFile("ex.dat"), 1);  // 30 bytes
  // A huge file with a hole takes no room on the disk; it is refused by
  // its size, before any of it is read.
  {
    std::FILE* f = std::fopen((dir_.path() + "/huge.dat").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fseek(f, (1L << 30) - 1, SEEK_SET), 0);
    std::fputc(0, f);
    std::fclose(f);
  }
  const struct {
    const char* name;
    uint64_t limit;
    int32_t loaded;
    uint64_t tooLarge;
  } cases[] = {
      {"ex.dat", 30, 1, 0},           {"ex.dat", 29, 0, 30},
      {"ex.dat", 0, 0, 30},           {"ex.dat", kNoFileSizeLimit, 1, 0},
      {"huge.dat", 1u << 20, 0, 1u << 30}, {"absent.dat", 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.limit);
    FileNotRead why;
    why.nTooLargeBytes = 12345;
    ExampleRecord r;
    EXPECT_EQ(r.LoadFromFile(c.name, c.limit, &why), c.loaded);
    EXPECT_EQ(why.nTooLargeBytes, c.tooLarge);
    EXPECT_FALSE(why.bNewer);
    EXPECT_EQ(r.strFirst, c.loaded ? "AB" : "");
  }
}

TEST_F(RecordFiles, StringsOnDiskAndInMemory) {
  ExampleRecord r;
  r.strFirst = std::string("ab\0cd", 5);
  r.strSecond = "";
  ASSERT_EQ(r.SaveToFile("s.dat"), 1);
  EXPECT_EQ(r.strFirst, "ab");  // the member is cut too
  const std::string saved = Read("s.dat");
  EXPECT_EQ(Hex(saved.substr(saved.size() - 15)), "02 00 00 00 03 00 00 00 61 62 00 01 00 00 00");

  // Carriage returns are dropped only when asked.
  Write("cr.dat", ByteWriter().i32(809).i32(0).i32(2).str("A\r\nB").str("plain").data());
  ExampleRecord keep;
  ASSERT_EQ(keep.LoadFromFile("cr.dat"), 1);
  EXPECT_EQ(keep.strFirst, "A\r\nB");
  bStripCR = 1;
  ExampleRecord strip;
  ASSERT_EQ(strip.LoadFromFile("cr.dat"), 1);
  EXPECT_EQ(strip.strFirst, "A\nB");
  EXPECT_EQ(strip.strSecond, "plain");
}

TEST_F(RecordFiles, CarriageReturnsLeaveStringsReadAndStringsKept) {
  // Every string loses its carriage returns, whether the file holds it or
  // leaves it as it was: a shorter list, or a file cut inside the list.
  const std::string head = ByteWriter().i32(809).i32(2).i32(1).bytes("\x01\x02\x03").data();
  const struct {
    const char* what;
    std::string bytes;
    int32_t loaded;
    const char* first;
  } cases[] = {
      {"both read", ByteWriter().bytes(head).i32(2).str("A\r\nB").str("\rk\re").data(), 1, "A\nB"},
      {"one read", ByteWriter().bytes(head).i32(1).str("A\r").data(), 1, "A"},
      {"cut", ByteWriter().bytes(head).i32(2).str("\rA").i32(50).data(), 0, "A"},
  };
  bStripCR = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write("cr.dat", c.bytes);
    ExampleRecord r;
    r.strFirst = "x\r";
    r.strSecond = "k\re\r";
    EXPECT_EQ(r.LoadFromFile("cr.dat"), c.loaded);
    EXPECT_EQ(r.strFirst, c.first);
    EXPECT_EQ(r.strSecond, "ke");
  }
}

TEST_F(RecordFiles, CountsOfZeroOrBelowReadNothing) {
  for (int32_t count : {0, -1, INT32_MIN}) {
    SCOPED_TRACE(count);
    Write("c.dat", ByteWriter().i32(809).i32(count).i32(count).data());
    ExampleRecord r;
    r.nValue = 4;
    r.strFirst = "kept";
    EXPECT_EQ(r.LoadFromFile("c.dat"), 1);
    EXPECT_EQ(r.nValue, 4);
    EXPECT_EQ(r.strFirst, "kept");
  }
}

TEST_F(RecordFiles, OneFieldFewerKeepsTheLastField) {
  Write("f.dat", ByteWriter().i32(809).i32(1).i32(11).i32(0).data());
  ExampleRecord r;
  r.bytes[0] = 9;
  EXPECT_EQ(r.LoadFromFile("f.dat"), 1);
  EXPECT_EQ(r.nValue, 11);
  EXPECT_EQ(r.bytes[0], 9);
  EXPECT_EQ(Report(), "");
}

TEST_F(RecordFiles, SurplusFieldOrStringIsDamage) {
  // Two fields and two strings are registered: a third of either is a
  // damaged file, not a fault of the program: nothing is reported and the record read through
  // LoadRecordFile stays as it was.
  const std::string fields = ByteWriter().i32(1).bytes("\x01\x02\x03").data();
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"field", ByteWriter().i32(809).i32(3).bytes(fields).i32(77).i32(2).str("a").str("b").data()},
      {"string", ByteWriter().i32(809).i32(2).bytes(fields).i32(3).str("a").str("b").str("c").data()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write("x.dat", c.bytes);
    ExampleRecord r;
    r.nValue = 5;
    r.strFirst = "kept";
    EXPECT_EQ(LoadRecordFile(r, "x.dat"), 0);
    EXPECT_EQ(r.nValue, 5);
    EXPECT_EQ(r.strFirst, "kept");
    EXPECT_EQ(Report(), "");
    EXPECT_TRUE(TakePosted().empty());
  }
}

TEST_F(RecordFiles, DiscardSlotKeepsOldFilesAligned) {
  // Version 700 stored an int16 and a string that are gone now.
  Write("d.dat", ByteWriter().i32(700).i32(2).i32(5).i16(0x1234).i32(2).str("name")
                     .str("old text").data());
  VersionedRecord r;
  ASSERT_EQ(r.LoadFromFile("d.dat"), 1);
  EXPECT_EQ(r.nA, 5);
  EXPECT_EQ(r.nWide, 0);
  EXPECT_EQ(r.strName, "name");
  EXPECT_EQ(r.strLater, "");
  // Saved again at the current version, with the new layout.
  ASSERT_EQ(r.SaveToFile("d.dat"), 1);
  EXPECT_EQ(Read("d.dat"), ByteWriter().i32(809).i32(3).i32(5).i32(0).f64(0.0).i32(2)
                               .str("name").str("").data());
}

TEST_F(RecordFiles, NullOrEmptyNameOpensErr) {
  Write("err", ByteWriter().i32(809).i32(1).i32(3).i32(0).data());
  ExampleRecord r;
  EXPECT_EQ(r.LoadFromFile(""), 1);
  EXPECT_EQ(r.nValue, 3);
  EXPECT_EQ(r.LoadFromFile(std::string("\0x", 2)), 1);
}

TEST_F(RecordFiles, ClearCopyAndAssignmentSurviveMovingRecords) {
  std::vector<ExampleRecord> list;
  for (int i = 0; i < 40; ++i) {  // growing moves the earlier records
    ExampleRecord r;
    r.nValue = i;
    r.bytes[1] = static_cast<uint8_t>(i);
    r.strFirst = std::to_string(i);
    list.push_back(r);
    list.back().Clear();  // registers the lists of the moved-into record
    list.back().nValue = i;
    list.back().strFirst = std::to_string(i);
  }
  for (int i = 0; i < 40; ++i) {
    ASSERT_EQ(list[i].SaveToFile("m.dat"), 1);
    ExampleRecord back;
    ASSERT_EQ(back.LoadFromFile("m.dat"), 1);
    EXPECT_EQ(back.nValue, i);
    EXPECT_EQ(back.strFirst, std::to_string(i));
    EXPECT_EQ(back.bytes[1], 0);  // cleared
  }

  ExampleRecord a;
  a.nValue = 1;
  a.bytes[2] = 2;
  a.strFirst = "a";
  a.strSecond = "b";
  ExampleRecord b;
  b.CopyFrom(a);
  EXPECT_EQ(b.nValue, 1);
  EXPECT_EQ(b.bytes[2], 2);
  EXPECT_EQ(b.strSecond, "b");
  ExampleRecord c;
  c = a;
  a.Clear();
  EXPECT_EQ(a.nValue, 0);
  EXPECT_EQ(a.strFirst, "");
  EXPECT_EQ(c.nValue, 1);  // clearing the source leaves the copy alone
  c.Clear();
  EXPECT_EQ(c.nValue, 0);
  EXPECT_EQ(b.nValue, 1);
  EXPECT_EQ(b.strFirst, "a");
}

TEST_F(RecordFiles, FieldsTellHowTheirBytesRead) {
  VersionedRecord v;
  v.RegisterFields(809);
  ExampleRecord e;
  e.RegisterFields(809);
  EXPECT_EQ(v.Fields()[0].nType, kFieldSigned);    // int32
  EXPECT_EQ(v.Fields()[2].nType, kFieldFloat);     // double
  EXPECT_EQ(e.Fields()[1].nType, kFieldUnsigned);  // uint8 array
}

TEST_F(RecordFiles, RemoveCRStripsEveryString) {
  ExampleRecord r;
  r.strFirst = "a\r\nb\r";
  r.strSecond = "\r";
  r.RemoveCR();
  EXPECT_EQ(r.strFirst, "a\nb");
  EXPECT_EQ(r.strSecond, "");
}

TEST_F(RecordFiles, NestedListsRoundTripAndStartFresh) {
  ListRecord r;
  r.nTag = 3;
  r.children.resize(2);
  r.children[1].nValue = 8;
  r.children[1].strSecond = "z";
  r.values = {4, -5};
  ASSERT_EQ(r.SaveToFile("l.dat"), 1);
  ListRecord back;
  back.children.resize(5);
  back.children[0].nValue = 123;  // must not survive the load
  ASSERT_EQ(back.LoadFromFile("l.dat"), 1);
  ASSERT_EQ(back.children.size(), 2u);
  EXPECT_EQ(back.children[0].nValue, 0);
  EXPECT_EQ(back.children[1].nValue, 8);
  EXPECT_EQ(back.children[1].strSecond, "z");
  EXPECT_EQ(back.values, (std::vector<int32_t>{4, -5}));
}

// A failed save leaves the old file, and is told once in the run report
// (and on standard error), with the file and why.
TEST_F(RecordFiles, AFailedSaveLeavesTheOldFile) {
  ExampleRecord r;
  r.nValue = 1;
  ASSERT_EQ(r.SaveToFile("keep.dat"), 1);
  const std::string before = Read("keep.dat");
  host::FailNthCall(host::FaultOp::kOpen, 1, ENOSPC);  // the temporary file cannot be made
  r.nValue = 2;
  EXPECT_EQ(r.SaveToFile("keep.dat"), 0);
  host::FailNthCall(host::FaultOp::kSync, 1, EIO);  // the bytes do not reach the disk
  EXPECT_EQ(r.SaveToFile("keep.dat"), 0);
  host::ClearFaults();
  EXPECT_EQ(Read("keep.dat"), before);
  EXPECT_EQ(r.SaveToFile("no\\such\\folder\\x.dat"), 0);
  EXPECT_EQ(Report(),
            "Save keep.dat : not written (no space left on the disk)\r\n"
            "Save keep.dat : not written (input/output error)\r\n"
            "Save no\\such\\folder\\x.dat : not written (its folder does not exist)\r\n");
}

// A file the user named (a --save-replay path) is told as it was named.
TEST_F(RecordFiles, AFailedSaveNamesTheFileAsShown) {
  host::FailNthCall(host::FaultOp::kSync, 1, EIO);
  std::unique_ptr<cRecordFile> file = RecordFileOpenWrite("typed.dat", "../typed.dat");
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(RecordFileClose(file));
  host::ClearFaults();
  EXPECT_EQ(RecordFileOpenWrite("no\\such\\x.dat", "no/such/x.dat"), nullptr);
  EXPECT_EQ(Report(),
            "Save ../typed.dat : not written (input/output error)\r\n"
            "Save no/such/x.dat : not written (its folder does not exist)\r\n");
}

// A record that meets the end of the memory as its records are read.
class OutOfMemoryRecord : public ExampleRecord {
 public:
  void Load(cRecordFile&) override { throw std::bad_alloc(); }
};

// Why a file was not read, as its reader says, and what this run's saves
// then do with it: a file not read for a cause outside its content (the
// memory, the disk, the open files) is kept from every later save of the
// run, told as a failed save is, even once it reads well again; one that
// is missing, damaged, newer or too large is written over as before.
TEST_F(RecordFiles, AFileNotReadForACauseOutsideItIsNotWrittenOver) {
  ExampleRecord good;
  good.strFirst = "AB";
  const std::string whole = ByteWriter().i32(809).i32(2).i32(5).bytes("\x01\x02\x03")
                                .i32(2).str("old").str("").data();
  const struct {
    const char* what;
    std::string bytes;       // the file; empty: none
    host::FaultOp op;        // the fault, at call 1 of op, when error is not 0
    int error;
    uint64_t limit;
    bool throws;             // the records' reading runs out of memory
    int32_t loaded;
    int notRead;             // FileNotRead::nError
    bool newer;
    uint64_t tooLarge;
  } cases[] = {
      {"whole", whole, host::FaultOp::kOpen, 0, kNoFileSizeLimit, false, 1, 0, false, 0},
      {"missing", "", host::FaultOp::kOpen, 0, kNoFileSizeLimit, false, 0, 0, false, 0},
      {"cut short", whole.substr(0, 20), host::FaultOp::kOpen, 0, kNoFileSizeLimit, false, 0, 0,
       false, 0},
      {"newer", ByteWriter().i32(810).i32(0).i32(0).data(), host::FaultOp::kOpen, 0,
       kNoFileSizeLimit, false, 0, 0, true, 0},
      {"too large", whole, host::FaultOp::kOpen, 0, 10, false, 0, 0, false, whole.size()},
      {"opening refused", whole, host::FaultOp::kOpen, EACCES, kNoFileSizeLimit, false, 0, 0,
       false, 0},
      {"input/output error", whole, host::FaultOp::kOpen, EIO, kNoFileSizeLimit, false, 0, EIO,
       false, 0},
      {"no memory for its bytes", whole, host::FaultOp::kOpen, ENOMEM, kNoFileSizeLimit, false, 0,
       ENOMEM, false, 0},
      {"no file handle left", whole, host::FaultOp::kOpen, EMFILE, kNoFileSizeLimit, false, 0,
       EMFILE, false, 0},
      {"no memory for its records", whole, host::FaultOp::kOpen, 0, kNoFileSizeLimit, true, 0,
       ENOMEM, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ForgetRecordFilesNotRead();
    std::remove((dir_.path() + "/f.dat").c_str());
    if (!c.bytes.empty()) Write("f.dat", c.bytes);
    if (c.error != 0) host::FailNthCall(c.op, 1, c.error);
    FileNotRead why;
    OutOfMemoryRecord failing;
    ExampleRecord r;
    cRecord& reader = c.throws ? static_cast<cRecord&>(failing) : r;
    EXPECT_EQ(reader.LoadFromFile("f.dat", c.limit, &why), c.loaded);
    host::ClearFaults();
    EXPECT_EQ(why.nError, c.notRead);
    EXPECT_EQ(why.bNewer, c.newer);
    EXPECT_EQ(why.nTooLargeBytes, c.tooLarge);
    EXPECT_EQ(RecordFileNotReadError("f.dat"), c.notRead);
    // A read that goes well now does not lift the mark.
    Write("f.dat", whole);
    EXPECT_EQ(r.LoadFromFile("f.dat"), 1);
    const std::string report = Report();
    EXPECT_EQ(good.SaveToFile("f.dat"), c.notRead == 0 ? 1 : 0);
    EXPECT_EQ(Read("f.dat") == whole, c.notRead != 0);
    const std::string told = Report().substr(report.size());
    if (c.notRead == 0)
      EXPECT_EQ(told, "");
    else
      EXPECT_EQ(told, "Save f.dat : not written (it was not read: " +
                          host::WriteErrorText(c.notRead) + ")\r\n");
  }
}

// A record whose constructor gives a default that depends on the data
// version in force, as a constructor that clears the fields registered at
// that version does.
class MadeAtVersion : public cRecord {
 public:
  int32_t nMadeAt = nDataVersion;
  void RegisterFields(int32_t) override {
    ClearFields();
    AddField(nMadeAt);
  }
};

TEST_F(RecordFiles, FreshRecordIsWhatTheConstructorMakesAtTheVersionInForce) {
  for (const int32_t version : {809, 700, 700, 0, 809}) {
    nDataVersion = version;
    EXPECT_EQ(FreshRecord<MadeAtVersion>().nMadeAt, MadeAtVersion().nMadeAt) << version;
  }
  // A copy starts from it, and the one kept stays as it was made.
  MadeAtVersion copy = FreshRecord<MadeAtVersion>();
  copy.nMadeAt = 1;
  EXPECT_EQ(FreshRecord<MadeAtVersion>().nMadeAt, 809);
}

}  // namespace
