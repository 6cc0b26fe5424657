// Every file the player keeps goes through the durable writer: a failure
// at any step of any writer leaves the old file whole, no temporary, the
// run in memory as it was, and tells the caller.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/replay_input.h"
#include "content/stage_file.h"
#include "platform/cp932_literal.h"
#include "platform/host_faults.h"
#include "platform/host_write.h"
#include "project/default_data.h"
#include "project/file_paths.h"
#include "project/option_data.h"
#include "project/replay_file.h"
#include "tests/project/save_data_fixture.h"

namespace {

namespace fs = std::filesystem;

void OtherTime(SYSTEMTIME& t) { t = SYSTEMTIME{2031, 7, 2, 8, 9, 10, 11, 12}; }

// One writer: how to put its old state in place, how to write the new
// one, and what the caller keeps in memory.
struct Writer {
  const char* name;
  std::function<void()> prepare;      // the old state, on disk and in memory
  std::function<bool()> write;        // the new state; true when written
  std::function<std::string()> disk;  // what the writer's files hold
  std::function<std::string()> memory;
};

class DurableWrites : public SaveDataFixture {
 protected:
  void SetUp() override {
    SaveDataFixture::SetUp();
    CreateProjectFolders();
  }
  void TearDown() override {
    host::ClearFaults();
    SaveDataFixture::TearDown();
  }

  std::string File(const std::string& path) {
    return fs::exists(dir_ / path) ? "[" + dir_.ReadFile(path) + "]" : "(none)";
  }

  // Temporaries anywhere in the game folder, and the first-run copy's
  // folder.
  std::vector<std::string> Leftovers() {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(dir_.path())) {
      const std::string name = e.path().filename().string();
      if (host::IsTemporaryName(name) || name == kDefaultDataTempFolder)
        found.push_back(e.path().string());
    }
    return found;
  }

  std::vector<Writer> Writers() {
    std::vector<Writer> w;
    w.push_back({"options",
                 [this] {
                   options_ = cOptionData();
                   options_.nSeVolume = 3;
                   ASSERT_EQ(options_.SaveToFile(g_FilePathTable[kPathOption]), 1);
                   options_.nSeVolume = 9, options_.strRankingName = "新しい名前"_sj;
                 },
                 [this] { return options_.SaveToFile(g_FilePathTable[kPathOption]) == 1; },
                 [this] { return File("user_data/Option.dat"); },
                 [this] { return std::to_string(options_.nSeVolume) + options_.strRankingName; }});
    w.push_back({"save slot",
                 [] {
                   SetLocalTimeSource(FixedTime);
                   g_SaveSlotList.assign(kSaveSlotCount, cSaveSlotInfo());
                   g_SaveData = BusySave();
                   ASSERT_EQ(g_SaveData.SaveToSlot(4), 1);
                   g_SaveData.nLives = 5;
                   SetLocalTimeSource(OtherTime);
                 },
                 [] { return g_SaveData.SaveToSlot(4) == 1; },
                 [this] { return File("user_data/story/Story05.dat"); },
                 [] {
                   const SYSTEMTIME& t = g_SaveData.stSaveTime;
                   return g_SaveSlotList[4].DateText() + std::to_string(g_SaveSlotList[4].bUsed) +
                          std::to_string(t.wYear) + std::to_string(t.wSecond) +
                          std::to_string(g_SaveData.nLives);
                 }});
    w.push_back({"challenge",
                 [] {
                   g_SaveData = BusySave();
                   ASSERT_EQ(g_SaveData.SaveToFile(g_FilePathTable[kPathChallengeSave]), 1);
                   g_SaveData.nChallengeProgress = 3;
                 },
                 [] { return g_SaveData.SaveToFile(g_FilePathTable[kPathChallengeSave]) == 1; },
                 [this] { return File("user_data/challenge/Challenge.dat"); },
                 [] { return std::to_string(g_SaveData.nChallengeProgress); }});
    w.push_back(
        {"replay",
         [this] {
           stream_ = cReplayInput();
           stream_.nSeed = 1;
           stage_ = cEdStage();
           stage_.m_strName = "面"_sj;
           ASSERT_EQ(SaveReplayFile(stream_, kReplay, stage_, stage_, g_SaveData), 1);
           stream_.nSeed = 2;
         },
         [this] { return SaveReplayFile(stream_, kReplay, stage_, stage_, g_SaveData) == 1; },
         [this] { return File("user_data/rpl4/r.rpl4_809"); },
         [this] { return std::to_string(stream_.nSeed) + stage_.m_strName; }});
    w.push_back({"stage record",
                 [this] {
                   stage_ = cEdStage();
                   stage_.m_strName = "古"_sj;
                   ASSERT_EQ(stage_.SaveToFile("data\\stg4\\s.stg4_809"), 1);
                   stage_.m_strName = "新"_sj;
                 },
                 [this] { return stage_.SaveToFile("data\\stg4\\s.stg4_809") == 1; },
                 [this] { return File("data/stg4/s.stg4_809"); },
                 [this] { return stage_.m_strName; }});
    w.push_back({"first-run copy",
                 [this] {
                   fs::remove_all(dir_ / "data");
                   fs::remove_all(dir_ / "default");
                   dir_.MakeDir("default/database");
                   dir_.MakeDir("default/stg4");
                   dir_.WriteFile("default/System.dat", "system");
                   dir_.WriteFile("default/database/Anime.dat", std::string(70000, 'a'));
                 },
                 [] { return CreateDefaultData(1) == 1; },
                 [this] {
                   return std::to_string(fs::is_directory(dir_ / "data")) +
                          File("data/System.dat") + File("data/database/Anime.dat") +
                          std::to_string(fs::is_directory(dir_ / "data/stg4"));
                 },
                 [] { return std::string(); }});
    return w;
  }

  static constexpr const char* kReplay = "user_data\\rpl4\\r.rpl4_809";
  cOptionData options_;
  cReplayInput stream_;
  cEdStage stage_;
};

TEST_F(DurableWrites, AFailureAtAnyStepOfAnyWriterKeepsTheOldState) {
  const host::FaultOp ops[] = {host::FaultOp::kOpen, host::FaultOp::kWrite, host::FaultOp::kSync,
                               host::FaultOp::kRename, host::FaultOp::kMkdir};
  const int errors[] = {ENOSPC, EIO, EACCES, EROFS};
  for (const Writer& w : Writers()) {
    std::string written;  // what a write that does not fail leaves
    for (host::FaultOp op : ops) {
      SCOPED_TRACE(testing::Message() << w.name << ", operation " << static_cast<int>(op));
      w.prepare();
      const std::string oldDisk = w.disk();
      const std::string oldMemory = w.memory();
      uint32_t k = 1;
      for (; k < 100; ++k) {
        const int error = errors[(k + static_cast<uint32_t>(op)) % 4];
        host::ClearFaults();
        host::FailNthCall(op, k, error);
        const bool ok = w.write();
        const bool fired = host::FaultFired(op);
        host::ClearFaults();
        EXPECT_TRUE(Leftovers().empty()) << k;
        if (!fired) {
          EXPECT_TRUE(ok) << k;
          break;
        }
        EXPECT_FALSE(ok) << k;
        EXPECT_TRUE(w.disk() == oldDisk) << k;  // whole files, too long to print
        EXPECT_EQ(w.memory(), oldMemory) << k;
      }
      ASSERT_LT(k, 100u);
      EXPECT_NE(w.disk(), oldDisk);
      if (written.empty()) written = w.disk();
      EXPECT_TRUE(w.disk() == written);
    }
  }
}

}  // namespace
