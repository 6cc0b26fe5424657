// The files the player keeps for the user (the settings, the story slots,
// Challenge.dat and the rankings), each written by the program and then
// damaged: one field or one string more than its kind registers, the
// version word 0, or a field count far beyond the file.  Each is read as
// the player reads it and falls back to what a missing file gives; the
// version word 0 is damage only where it registers fewer fields (the save
// data), the other kinds register the same at every version and read on.
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>

#include "core/report.h"
#include "platform/cp932_literal.h"
#include "platform/host_faults.h"
#include "project/boot_data.h"
#include "project/file_paths.h"
#include "project/interface_texts.h"
#include "project/option_data.h"
#include "project/ranking.h"
#include "project/user_files.h"
#include "project/window_data.h"
#include "tests/project/save_data_fixture.h"

namespace {

enum Damage { kSurplusField, kSurplusString, kVersionZero, kHugeCount };
const char* const kDamageNames[] = {"one field too many", "one string too many", "version word 0",
                                    "field count 0x7FFFFFFF"};

int32_t Int32At(const std::string& bytes, size_t at) {
  int32_t v = 0;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

void PutInt32(std::string& bytes, size_t at, int32_t v) { std::memcpy(bytes.data() + at, &v, 4); }

// Damages a file the program wrote for `record`: its base block is the
// field count, the registered fields, the string count and the strings.
std::string Damaged(std::string bytes, cRecord& record, Damage damage) {
  record.RegisterFields(nDataVersion);
  size_t strings = 8;
  for (const RECORDFIELD& f : record.Fields())
    strings += static_cast<size_t>(f.nWidth) * static_cast<size_t>(f.nCount);
  size_t end = strings + 4;
  for (int32_t i = 0; i < Int32At(bytes, strings); ++i) {
    const int32_t length = Int32At(bytes, end);
    end += 4 + (length > 1 ? static_cast<size_t>(length) : 0);
  }
  switch (damage) {
    case kSurplusField:
      PutInt32(bytes, 4, Int32At(bytes, 4) + 1);
      bytes.insert(strings, ByteWriter().i32(7).data());
      break;
    case kSurplusString:
      PutInt32(bytes, strings, Int32At(bytes, strings) + 1);
      bytes.insert(end, ByteWriter().str("extra").data());
      break;
    case kVersionZero:
      PutInt32(bytes, 0, 0);
      break;
    case kHugeCount:
      PutInt32(bytes, 4, INT_MAX);
      break;
  }
  return bytes;
}

class DamagedUserFiles : public SaveDataFixture {
 protected:
  void SetUp() override {
    SaveDataFixture::SetUp();
    for (const char* folder :
         {"user_data", "user_data/story", "user_data/challenge", "user_data/free"})
      dir_.MakeDir(folder);
  }

  // A file of the game folder rewritten with `damage`.
  void DamageFile(const std::string& file, cRecord& record, Damage damage) {
    dir_.WriteFile(file, Damaged(dir_.ReadFile(file), record, damage));
  }
};

// One kind: writes its file with the program's own writer, and reads it
// back as the player does; `read` gives 1 when the file was read and
// checks that what the player holds is then either what was written or,
// when not read, its fallback.
struct UserFileKind {
  const char* name;
  const char* file;  // in the game folder
  std::function<void()> write;
  std::function<cRecord*()> record;  // a record of the kind, to damage by
  std::function<int32_t(bool expectRead)> read;
  bool readsAtVersionZero;
};

TEST_F(DamagedUserFiles, EachKindFallsBackToWhatAMissingFileGives) {
  // Earlier tests in the same process may have counted fatal errors of
  // their own: only this test's count matters.
  const int32_t fatalBefore = FatalErrorCount();
  cOptionData options;
  cBootData boot;
  cWindowData window;
  cSaveData save;
  cRanking ranking;
  const RECT usable{0, 0, 1000, 1000};
  const std::string stage = "data\\stg4\\s.";
  const UserFileKind kinds[] = {
      {"Option.dat", "user_data/Option.dat",
       [] {
         cOptionData o;
         o.nSeVolume = 3;
         o.strRankingName = "名前"_sj;
         ASSERT_EQ(o.SaveToFile(g_FilePathTable[kPathOption]), 1);
       },
       [&] { return &options; },
       [](bool expectRead) {
         cOptionData o;
         const int32_t read = LoadRecordFile(o, g_FilePathTable[kPathOption]);
         EXPECT_EQ(o.nSeVolume, expectRead ? 3 : kDefaultSeVolume);
         EXPECT_EQ(o.strRankingName, expectRead ? "名前"_sj : "aaa");
         return read;
       },
       true},
      {"Boot.dat", "user_data/Boot.dat",
       [] {
         cBootData b;
         b.nDrawMode = 0;
         b.bNoAsk = 1;
         ASSERT_EQ(b.SaveToFile(g_FilePathTable[kPathBoot]), 1);
       },
       [&] { return &boot; },
       [](bool expectRead) {
         cBootData b;
         const int32_t read = LoadRecordFile(b, g_FilePathTable[kPathBoot]);
         EXPECT_EQ(b.nDrawMode, expectRead ? 0 : 1);
         EXPECT_EQ(b.bNoAsk, expectRead ? 1 : 0);  // the dialog is asked again
         return read;
       },
       true},
      {"Window.dat", "user_data/Window.dat",
       [] {
         cWindowData w;
         w.Set(10, 20, 640, 480, 1);
         ASSERT_EQ(w.SaveToFile(g_FilePathTable[kPathWindow]), 1);
       },
       [&] { return &window; },
       [&](bool expectRead) {
         cWindowData w;
         const int32_t read = LoadWindowData(w, g_FilePathTable[kPathWindow], usable);
         EXPECT_EQ(w.x, expectRead ? 10 : 0);
         EXPECT_EQ(w.bMaximized, expectRead ? 1 : 0);
         return read;
       },
       true},
      {"story slot 2 between good slots 1 and 3", "user_data/story/Story02.dat",
       [] {
         cSaveData s = BusySave();
         for (int32_t slot : {0, 1, 2}) ASSERT_EQ(s.SaveToSlot(slot), 1);
       },
       [&] { return &save; },
       [](bool expectRead) {
         g_SaveSlotList.assign(kSaveSlotCount, cSaveSlotInfo());
         ScanSaveSlots(g_SaveSlotList);
         EXPECT_EQ(g_SaveSlotList[0].bUsed, 1);
         EXPECT_EQ(g_SaveSlotList[2].bUsed, 1);
         EXPECT_EQ(g_SaveSlotList[1].bUsed, expectRead ? 1 : 0);  // shown as unused
         cSaveData s;
         s.strName = "before";
         const int32_t read = s.LoadFromSlot(1);
         EXPECT_EQ(s.strName, expectRead ? "名前"_sj : "before");
         EXPECT_EQ(read, g_SaveSlotList[1].bUsed);
         return read;
       },
       false},
      {"Challenge.dat", "user_data/challenge/Challenge.dat",
       [] {
         cSaveData s = BusySave();
         ASSERT_EQ(s.SaveToFile(g_FilePathTable[kPathChallengeSave]), 1);
       },
       [&] { return &save; },
       [](bool expectRead) {
         cSaveData s;
         const int32_t read = s.LoadChallenge();
         EXPECT_EQ(s.nChallengeProgress, expectRead ? 7 : cSaveData().nChallengeProgress);
         return read;
       },
       false},
      {"free play ranking", "user_data/free/s.rkg",
       [&] {
         cRanking r;
         r.vList[0].Insert("ab", 300);
         ASSERT_EQ(SaveRankingFile(r, kModeFreePlay, stage, 0, 0, 0), 1);
       },
       [&] { return &ranking; },
       [&](bool expectRead) {
         cRanking r;
         r.vList[1].Insert("held", 5);
         const int32_t read = LoadRankingFile(r, kModeFreePlay, stage, 0, 0, 0);
         EXPECT_EQ(r.vList[0].vEntry[0].bUse, expectRead ? 1 : 0);
         EXPECT_EQ(r.vList[1].vEntry[0].bUse, 0);  // the defaults, nothing held
         return read;
       },
       true},
  };
  for (const UserFileKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    kind.write();
    ASSERT_EQ(kind.read(true), 1) << "the file as written";
    const std::string written = dir_.ReadFile(kind.file);
    for (Damage damage : {kSurplusField, kSurplusString, kVersionZero, kHugeCount}) {
      SCOPED_TRACE(kDamageNames[damage]);
      const bool reads = damage == kVersionZero && kind.readsAtVersionZero;
      dir_.WriteFile(kind.file, written);
      DamageFile(kind.file, *kind.record(), damage);
      const std::string damaged = dir_.ReadFile(kind.file);
      ASSERT_NE(damaged, written);
      EXPECT_EQ(kind.read(reads), reads ? 1 : 0);
      EXPECT_EQ(dir_.ReadFile(kind.file), damaged) << "reading changed the file";
    }
  }
  EXPECT_EQ(FatalErrorCount(), fatalBefore);
}

// Each kind read as the player reads it while the memory or the disk fails
// that read: the report line says so ("not read: out of memory"), the
// player goes on without the file, and the save the run makes later is
// refused and told as a failed save is; the file stays byte for byte.
TEST_F(DamagedUserFiles, EachKindNotReadForACauseOutsideItIsKeptFromTheSave) {
  const std::string stage = "data\\stg4\\s.";
  // A settings file read at start-up: its line is the start-up's.
  const auto settings = [](const char* path, cRecord& record) {
    return [path, &record] {
      FileNotRead why;
      if (record.LoadFromFile(path, kSettingsFile.maxBytes, &why)) return 1;
      ReportUserFileNotRead(kSettingsFile, path, why, "the defaults are used");
      return 0;
    };
  };
  cOptionData options;
  cBootData boot;
  cWindowData window;
  cSaveData save = BusySave();
  cRanking ranking;
  ranking.vList[0].Insert("ab", 300);
  const struct {
    const char* label;
    const char* path;
    std::function<int32_t()> read;
    std::function<int32_t()> save;
    const char* instead;
  } kinds[] = {
      {"Settings", "user_data\\Option.dat", settings(g_FilePathTable[kPathOption], options),
       [&] { return options.SaveToFile(g_FilePathTable[kPathOption]); }, "the defaults are used"},
      {"Settings", "user_data\\Boot.dat", settings(g_FilePathTable[kPathBoot], boot),
       [&] { return boot.SaveToFile(g_FilePathTable[kPathBoot]); }, "the defaults are used"},
      {"Settings", "user_data\\Window.dat", settings(g_FilePathTable[kPathWindow], window),
       [&] { return window.SaveToFile(g_FilePathTable[kPathWindow]); }, "the defaults are used"},
      {"Save data", "user_data\\story\\Story02.dat", [&] { return save.LoadFromSlot(1); },
       [&] { return save.SaveToSlot(1); }, "the slot is not continued"},
      {"Save data", "user_data\\challenge\\Challenge.dat", [&] { return save.LoadChallenge(); },
       [&] { return save.SaveToFile(g_FilePathTable[kPathChallengeSave]); },
       "the challenge starts afresh"},
      {"Ranking", "user_data\\free\\s.rkg",
       [&] { return LoadRankingFile(ranking, kModeFreePlay, stage, 0, 0, 0); },
       [&] { return SaveRankingFile(ranking, kModeFreePlay, stage, 0, 0, 0); },
       "an empty ranking is used"},
  };
  for (const auto& kind : kinds) {
    for (int error : {ENOMEM, EIO}) {
      SCOPED_TRACE(testing::Message() << kind.path << " " << error);
      ForgetRecordFilesNotRead();
      ForgetReportedUserFiles();
      ASSERT_EQ(kind.save(), 1);
      std::string file = kind.path;
      for (char& c : file)
        if (c == '\\') c = '/';
      const std::string before = dir_.ReadFile(file);
      const std::string report = Report();
      host::FailNthCall(host::FaultOp::kOpen, 1, error);
      EXPECT_EQ(kind.read(), 0);
      host::ClearFaults();
      EXPECT_EQ(kind.save(), 0);
      EXPECT_EQ(dir_.ReadFile(file), before);
      const std::string why = error == ENOMEM ? "out of memory" : "input/output error";
      EXPECT_EQ(Report().substr(report.size()),
                std::string(kind.label) + " " + kind.path + " : not read: " + why + "; " +
                    kind.instead + "\r\nSave " + kind.path + " : not written (it was not read: " +
                    why + ")\r\n");
    }
  }
}

}  // namespace
