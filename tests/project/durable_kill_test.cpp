// A process killed at any moment while it saves leaves every kept file as
// one whole version of itself: a child rewrites a save slot and the options
// in a loop, alternating two contents, and is killed at random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/host_files.h"
#include "platform/cp932_literal.h"
#include "platform/host_write.h"
#include "project/file_paths.h"
#include "project/option_data.h"
#include "tests/project/save_data_fixture.h"

namespace {

namespace fs = std::filesystem;

using DurableKill = SaveDataFixture;

constexpr int kKills = 200;

TEST_F(DurableKill, EveryKilledSaveLeavesOneWholeVersion) {
  // A killed process loses nothing the kernel already holds, so syncs to
  // the disk only slow this test down: its game folder lies in memory
  // where the system has such a folder.
  testing_support::TempDir game("/dev/shm");
  testing_support::GameRootScope scope(game.path());
  CreateProjectFolders();
  const std::string slot = "user_data/story/Story01.dat";
  const std::string option = "user_data/Option.dat";
  cSaveData saves[2] = {BusySave(), BusySave()};
  saves[1].nLives = 12345, saves[1].strName = "二番目"_sj;
  cOptionData options[2];
  options[1].nSeVolume = 2, options[1].strRankingName = "別の名前"_sj;
  std::string slotImage[2], optionImage[2];
  for (int i : {1, 0}) {  // version 0 stays on disk
    ASSERT_EQ(saves[i].SaveToSlot(0), 1);
    ASSERT_EQ(options[i].SaveToFile(g_FilePathTable[kPathOption]), 1);
    slotImage[i] = game.ReadFile(slot);
    optionImage[i] = game.ReadFile(option);
  }
  ASSERT_NE(slotImage[0], slotImage[1]);
  ASSERT_NE(optionImage[0], optionImage[1]);

  // The kill falls at a random moment after the child has started; the
  // window follows the child's pace (a fresh process saves slower than a
  // warm one, and a disk's syncs vary), widening while kills come before
  // the first round of two saves is done and narrowing while they come
  // after it, so that about half fall inside the first round.  The child
  // starts with either content.
  timespec start{}, end{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  saves[0].SaveToSlot(0);
  options[0].SaveToFile(g_FilePathTable[kPathOption]);
  clock_gettime(CLOCK_MONOTONIC, &end);
  double window = 2e6 * (end.tv_sec - start.tv_sec) + 2e-3 * (end.tv_nsec - start.tv_nsec);
  std::mt19937 random(20240229);
  int leftovers = 0;
  int changes = 0;
  int inFirstRound = 0;
  std::string lastSlot = slotImage[0];
  for (int kill = 0; kill < kKills; ++kill) {
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(progress[0]);
      for (uint32_t i = static_cast<uint32_t>(kill);; ++i) {
        if (write(progress[1], "r", 1) != 1) _exit(1);  // a round starts
        saves[i % 2].SaveToSlot(0);
        options[i % 2].SaveToFile(g_FilePathTable[kPathOption]);
      }
    }
    close(progress[1]);
    char byte = 0;
    ASSERT_EQ(read(progress[0], &byte, 1), 1);
    usleep(static_cast<useconds_t>(std::uniform_real_distribution<double>(0, window)(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const bool firstRound = read(progress[0], &byte, 1) == 0;
    close(progress[0]);
    inFirstRound += firstRound ? 1 : 0;
    window *= firstRound ? 1.1 : 0.9;

    // What the next start does first.
    host::InvalidateCache();
    leftovers += RemoveLeftoverTemporaries();
    for (const auto& e : fs::recursive_directory_iterator(game.path()))
      ASSERT_FALSE(host::IsTemporaryName(e.path().filename().string())) << e.path();

    const std::string slotNow = game.ReadFile(slot);
    const std::string optionNow = game.ReadFile(option);
    ASSERT_TRUE(slotNow == slotImage[0] || slotNow == slotImage[1]) << "kill " << kill;
    ASSERT_TRUE(optionNow == optionImage[0] || optionNow == optionImage[1]) << "kill " << kill;
    cSaveData loaded;
    ASSERT_EQ(LoadSaveFile(loaded, g_FilePathTable[kPathStorySavePrefix] + std::string("01.dat")),
              1);
    cOptionData loadedOptions;
    ASSERT_EQ(loadedOptions.LoadFromFile(g_FilePathTable[kPathOption]), 1);
    if (slotNow != lastSlot) ++changes;
    lastSlot = slotNow;
  }
  // Kills met the child inside its writes and between them.
  RecordProperty("window_microseconds", static_cast<int>(window));
  RecordProperty("kills_in_first_round", inFirstRound);
  RecordProperty("kills_leaving_temporaries", leftovers);
  RecordProperty("slot_changes", changes);
  EXPECT_GT(leftovers, 0);
  EXPECT_GT(changes, 0);
}

}  // namespace
