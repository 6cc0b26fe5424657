#include <sys/stat.h>

#include <climits>
#include <filesystem>

#include "platform/cp932_literal.h"
#include "platform/host_files.h"
#include "project/file_paths.h"
#include "project/user_files.h"
#include "tests/project/save_data_fixture.h"

namespace {

class SaveDataSlots : public SaveDataFixture {
 protected:
  void SetUp() override {
    SaveDataFixture::SetUp();
    dir_.MakeDir("user_data");
    dir_.MakeDir("user_data/story");
    dir_.MakeDir("user_data/challenge");
    ForgetReportedUserFiles();
  }

  // What a record holds, as its file would.
  std::string Image(cSaveData& save) {
    EXPECT_EQ(save.SaveToFile("image.dat"), 1);
    return dir_.ReadFile("image.dat");
  }
};

TEST_F(SaveDataSlots, SlotFileNames) {
  const struct {
    int32_t slot;
    const char* path;
  } cases[] = {{0, "user_data\\story\\Story01.dat"},
               {8, "user_data\\story\\Story09.dat"},
               {9, "user_data\\story\\Story10.dat"},
               {98, "user_data\\story\\Story99.dat"},
               {-1, ""},
               {99, ""},
               {100, ""},
               {INT_MIN, ""},
               {INT_MAX, ""}};
  for (const auto& c : cases) {
    std::string path = "stale";
    EXPECT_EQ(GetStorySlotPath(path, c.slot), c.path[0] != '\0' ? 1 : 0) << c.slot;
    EXPECT_EQ(path, c.path) << c.slot;
  }
}

TEST_F(SaveDataSlots, SaveAndLoadThroughASlot) {
  g_SaveData = BusySave();
  ASSERT_EQ(g_SaveData.SaveToSlot(4), 1);
  EXPECT_EQ(g_SaveData.stSaveTime.wYear, 2024);
  const std::string file = dir_.ReadFile("user_data/story/Story05.dat");
  EXPECT_EQ(Hex(file), Hex(Image(g_SaveData)));
  EXPECT_EQ(g_SaveSlotList[4].bUsed, 1);
  EXPECT_EQ(g_SaveSlotList[4].DateText(), "2024/02/29 13:05\n");

  g_SystemData.vInfiniteLives[0] = 0;
  g_SaveData.Reset();
  ASSERT_EQ(g_SaveData.LoadFromSlot(4), 1);
  EXPECT_EQ(Hex(Image(g_SaveData)), Hex(file));
  EXPECT_EQ(g_SaveData.strName, "名前"_sj);
  g_SystemData.vInfiniteLives[0] = 1;
  ASSERT_EQ(g_SaveData.LoadFromSlot(4), 1);
  EXPECT_EQ(g_SaveData.nLives, 999999);
  EXPECT_EQ(g_SaveData.nStartLives, 999999);
}

TEST_F(SaveDataSlots, SlotsOutsideTheListAreRefused) {
  g_SaveData = BusySave();
  const std::string before = Image(g_SaveData);
  for (int32_t slot : {-1, 99, 100, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(g_SaveData.SaveToSlot(slot), 0);
    EXPECT_EQ(g_SaveData.LoadFromSlot(slot), 0);
    EXPECT_EQ(Hex(Image(g_SaveData)), Hex(before));
  }
  std::vector<host::DirEntry> files;
  ASSERT_TRUE(host::ListDirectory("user_data\\story", files));
  EXPECT_TRUE(files.empty());
  for (const cSaveSlotInfo& info : g_SaveSlotList) EXPECT_EQ(info.bUsed, 0);
}

// A save that could not be written leaves the summary and the file as they
// were.
TEST_F(SaveDataSlots, UnwrittenSaveKeepsTheSummary) {
  dir_.MakeDir("user_data/story/Story03.dat");  // a folder in the file's place
  EXPECT_EQ(g_SaveData.SaveToSlot(2), 0);
  EXPECT_EQ(g_SaveSlotList[2].bUsed, 0);

  ASSERT_EQ(g_SaveData.SaveToSlot(3), 1);
  const std::string written = dir_.ReadFile("user_data/story/Story04.dat");
  host::DeleteFile("user_data\\story\\Story04.dat");
  dir_.MakeDir("user_data/story/Story04.dat");
  SetLocalTimeSource([](SYSTEMTIME& t) { t = SYSTEMTIME{1999, 1, 5, 2, 3, 4, 5, 6}; });
  g_SaveData.nLives = 7;
  EXPECT_EQ(g_SaveData.SaveToSlot(3), 0);
  EXPECT_EQ(g_SaveSlotList[3].bUsed, 1);
  EXPECT_EQ(g_SaveSlotList[3].DateText(), "2024/02/29 13:05\n");
  EXPECT_TRUE(host::IsDirectory("user_data\\story\\Story04.dat"));
  EXPECT_EQ(written.size(), Image(g_SaveData).size());
}

// Bytes after the record are no part of it: the slot reads as it was
// written, and the run report says what was left over.
TEST_F(SaveDataSlots, BytesAfterTheRecordAreIgnored) {
  cSaveData busy = BusySave();
  const std::string image = Image(busy);
  const struct {
    const char* file;
    std::string extra;
  } cases[] = {{"user_data\\story\\Story02.dat", std::string(1, '\0')},
               {"user_data\\challenge\\Challenge.dat", "junk after the record"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string host = c.file;
    for (char& ch : host)
      if (ch == '\\') ch = '/';
    dir_.WriteFile(host, image + c.extra);
    const std::string line = std::string("Save data ") + c.file + " : " +
                             std::to_string(c.extra.size()) + " bytes after the record are ignored";
    g_SaveData = cSaveData();
    cSaveData loaded;
    ASSERT_EQ(LoadSaveFile(loaded, c.file), 1);
    EXPECT_EQ(Hex(Image(loaded)), Hex(image));
    EXPECT_NE(Report().find(line + "\r\n"), std::string::npos) << Report();
  }
  EXPECT_EQ(g_SaveData.LoadFromSlot(1), 1);
  EXPECT_EQ(g_SaveData.nMapX, busy.nMapX);
  EXPECT_EQ(g_SaveData.LoadChallenge(), 1);
  std::vector<cSaveSlotInfo> slots(3);
  ScanSaveSlots(slots);
  EXPECT_EQ(slots[1].bUsed, 1);
}

TEST_F(SaveDataSlots, ScanReadsEverySlot) {
  cSaveData first;
  ASSERT_EQ(first.SaveToSlot(0), 1);
  SetLocalTimeSource([](SYSTEMTIME& t) { t = SYSTEMTIME{1999, 1, 5, 2, 3, 4, 5, 6}; });
  ASSERT_EQ(first.SaveToSlot(98), 1);
  const std::string good = dir_.ReadFile("user_data/story/Story01.dat");
  dir_.WriteFile("user_data/story/Story04.dat", ByteWriter().i32(810).data() + good.substr(4));
  dir_.WriteFile("user_data/story/Story06.dat", good.substr(0, good.size() - 1));
  dir_.WriteFile("user_data/story/Story07.dat", "");
  // A huge file (with a hole: no room on the disk) and a pipe.
  std::filesystem::resize_file(dir_ / "user_data/story/Story01.dat", (33u << 20) + 1);
  ASSERT_EQ(mkfifo((dir_ / "user_data/story/Story09.dat").c_str(), 0644), 0);

  // Each file that is there but not read is named once, however often the
  // list is read.
  std::vector<cSaveSlotInfo> slots(101);
  for (int32_t scan = 0; scan < 2; ++scan) {
    for (cSaveSlotInfo& s : slots) s.bUsed = 1;
    ScanSaveSlots(slots);
  }
  for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i].bUsed, i == 98 ? 1 : 0) << i;
  EXPECT_EQ(g_SaveData.LoadFromSlot(5), 0);
  EXPECT_EQ(slots[98].DateText(), "1999/01/02 03:04\n");
  EXPECT_EQ(slots[3].DateText(), "");
  const std::string report = Report();
  std::string lines;
  for (size_t at = report.find("Save data "); at != std::string::npos;
       at = report.find("Save data ", at + 1))
    lines += report.substr(at, report.find('\r', at) - at) + "\n";
  const std::string slot = "Save data user_data\\story\\Story";
  EXPECT_EQ(lines, slot + "01.dat : damaged (34603009 bytes, above the limit of 33554432); " +
                       "the slot is shown empty\n" +
                       slot + "04.dat : newer than this program; the slot is shown empty\n" +
                       slot + "06.dat : damaged; the slot is shown empty\n" +
                       slot + "07.dat : damaged; the slot is shown empty\n");
}

// Offsets in the default file laid out by SaveBytes.
struct Offsets {
  size_t chara = SaveCharaBytes().At(809).data().size();
  size_t charaBase =
      record_bytes::BaseBlock(809, record_bytes::kCharaLayout, record_bytes::DefaultCharaValues())
          .data()
          .size();
  size_t fieldCount = 4, stringCount = 148, nameLength = 160, carryCount = 184, charaCount = 288;
  size_t charaFlags = 292 + 24 + 4 + charaBase + 8 + 8;
  size_t stageRecs = 292 + chara;
  size_t challenge = stageRecs + 4;
  size_t flags = challenge + 4 + 40 * 16;
  size_t vars = flags + 4 + 4000;
};

std::string Patched(std::string bytes, size_t offset, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

TEST_F(SaveDataSlots, DamagedSlotsChangeNothing) {
  const std::string good = SaveBytes().At(809).data();
  const Offsets at;
  ASSERT_EQ(Hex(good.substr(at.vars, 4)), "E9 03 00 00");  // the layout is where we think
  ASSERT_EQ(Hex(good.substr(at.charaFlags, 4)), "25 00 00 00");
  g_SaveData = BusySave();
  cWorldEntry entry;
  g_SaveData.SetWorldEntry(&entry);
  g_SaveData.BackupVariables();
  g_SaveData.vVarBackup[1] = 5;
  const std::string before = Image(g_SaveData);

  // Counts and lengths beyond the file or below zero, through both loaders.
  // (A field or string count below zero reads none, as 0 does: only one
  // beyond the file is damage there.)
  for (size_t offset : {at.fieldCount, at.stringCount, at.nameLength, at.carryCount, at.charaCount,
                        at.charaFlags, at.stageRecs, at.challenge, at.flags, at.vars}) {
    for (int32_t count : {INT_MAX, -1, INT_MIN}) {
      if (count < 0 && (offset == at.fieldCount || offset == at.stringCount)) continue;
      SCOPED_TRACE(testing::Message() << offset << " " << count);
      dir_.WriteFile("user_data/story/Story02.dat", Patched(good, offset, count));
      EXPECT_EQ(g_SaveData.LoadFromSlot(1), 0);
      dir_.WriteFile("user_data/challenge/Challenge.dat", Patched(good, offset, count));
      EXPECT_EQ(g_SaveData.LoadChallenge(), 0);
    }
  }
  // A file cut anywhere.
  std::vector<size_t> lengths;
  for (size_t length = 0; length < good.size(); length += length < 340 ? 1 : 89)
    lengths.push_back(length);
  for (size_t cut = 1; cut <= 8; ++cut) lengths.push_back(good.size() - cut);
  for (size_t length : lengths) {
    const std::string name = "cut" + std::to_string(length) + ".dat";
    dir_.WriteFile(name, good.substr(0, length));
    EXPECT_EQ(LoadSaveFile(g_SaveData, name), 0) << length;
  }

  EXPECT_EQ(Hex(Image(g_SaveData)), Hex(before));
  EXPECT_EQ(g_SaveData.pWorldEntry, &entry);
  EXPECT_EQ(g_SaveData.vVarBackup[1], 5);
  dir_.WriteFile("user_data/story/Story02.dat", good);
  EXPECT_EQ(g_SaveData.LoadFromSlot(1), 1);
  EXPECT_EQ(g_SaveData.pWorldEntry, nullptr);
}

TEST_F(SaveDataSlots, NewerSlotsAreRefused) {
  const std::string body = SaveBytes().Body(809).data();
  g_SaveData.nLives = 3;
  for (int32_t version : {810, -1}) {
    dir_.WriteFile("user_data/story/Story01.dat", ByteWriter().i32(version).data() + body);
    EXPECT_EQ(g_SaveData.LoadFromSlot(0), 0);
    FileNotRead why;
    EXPECT_EQ(LoadSaveFile(g_SaveData, "user_data\\story\\Story01.dat", &why), 0);
    EXPECT_TRUE(why.bNewer);
    EXPECT_EQ(g_SaveData.nLives, 3);
  }
}

TEST_F(SaveDataSlots, ChallengeProgress) {
  g_SaveData.nLives = 3;
  EXPECT_EQ(g_SaveData.LoadChallenge(), 0);  // none yet
  EXPECT_EQ(g_SaveData.nLives, 3);
  SaveBytes file;
  file.Field(12) = 999999;
  file.Field(27) = 6;
  dir_.WriteFile("user_data/challenge/Challenge.dat", file.At(809).data());
  g_SystemData.vInfiniteLives[1] = 0;
  ASSERT_EQ(g_SaveData.LoadChallenge(), 1);
  EXPECT_EQ(g_SaveData.nLives, 5);  // the challenge's start lives
  EXPECT_EQ(g_SaveData.nChallengeProgress, 6);
}

TEST_F(SaveDataSlots, SlotListRows) {
  std::vector<cSaveSlotInfo> slots(kSaveSlotCount);
  slots[0].bUsed = 1;
  slots[0].stTime = SYSTEMTIME{2024, 2, 4, 29, 13, 5, 9, 123};
  slots[2].bUsed = 1;
  slots[98].bUsed = 1;
  slots[98].stTime = SYSTEMTIME{2001, 10, 0, 9, 8, 7, 6, 5};

  SaveSlotListLayout list = LayOutSaveSlotList(152, 160, slots, 0, 3);
  EXPECT_EQ((std::vector<int32_t>{list.nX, list.nY, list.nWidth, list.nHeight}),
            (std::vector<int32_t>{152, 160, 320, 48}));
  ASSERT_EQ(list.rows.size(), 3u);
  const struct {
    int32_t y, line, slot;
    const char* number;
    const char* date;
  } rows[] = {{160, 1, 0, "1", "2024/02/29 13:05\n"},
              {176, 1, 1, "2", ""},
              {192, 0, 2, "3", "0000/00/00 00:00\n"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(list.rows[i].nY, rows[i].y);
    EXPECT_EQ(list.rows[i].bLine, rows[i].line);
    EXPECT_EQ(list.rows[i].nSlot, rows[i].slot);
    EXPECT_EQ(list.rows[i].strNumber, rows[i].number);
    EXPECT_EQ(list.rows[i].strDate, rows[i].date);
  }

  list = LayOutSaveSlotList(0, 0, slots, 97, 4);
  ASSERT_EQ(list.rows.size(), 4u);
  EXPECT_EQ(list.rows[1].strNumber, "99");
  EXPECT_EQ(list.rows[1].strDate, "2001/10/09 08:07\n");
  EXPECT_EQ(list.rows[2].nSlot, -1);
  EXPECT_EQ(list.rows[2].strNumber, "");
  EXPECT_EQ(list.rows[3].bLine, 0);

  EXPECT_TRUE(LayOutSaveSlotList(0, 0, slots, 0, -1).rows.empty());
  EXPECT_EQ(LayOutSaveSlotList(0, 0, slots, 0, INT_MAX).rows.size(), 99u);
  for (int32_t first : {INT_MIN, -5, INT_MAX})
    for (const SaveSlotRow& row : LayOutSaveSlotList(0, 0, slots, first, 3).rows)
      EXPECT_EQ(row.nSlot, -1) << first;
  EXPECT_EQ(LayOutSaveSlotList(0, 0, slots, -1, 3).rows[1].strNumber, "1");
}

}  // namespace
