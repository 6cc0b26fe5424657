#include "project/file_paths.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "platform/host_faults.h"
#include "tests/project/project_fixture.h"

namespace {

TEST(FilePathTable, HoldsTheFixedEntries) {
  EXPECT_EQ(std::size(g_FilePathTable), 48u);
  const struct {
    int index;
    const char* path;
  } cases[] = {
      {0, "data\\"},
      {1, "default\\"},
      {7, "data\\CommonPalette.cplt4"},
      {37, "data\\stg4\\c"},
      {41, "user_data\\story\\Story"},
      {45, "user_data\\KeyConfig.dat"},
      {47, "user_data\\Window.dat"},
  };
  for (const auto& c : cases) EXPECT_STREQ(g_FilePathTable[c.index], c.path) << c.index;
}

TEST(FilePathTable, ExtensionsHaveNoDot) {
  ASSERT_EQ(std::size(g_FileExtList), 4u);
  const char* expected[] = {"cplt4", "stg4", "plt4", "rkg"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(g_FileExtList[i], expected[i]);
}

TEST(ProjectFolderList, HasTwentyTwoFoldersThenNull) {
  ASSERT_EQ(std::size(g_ProjectFolders), 23u);
  for (int i = 0; i < kProjectFolderCount; ++i) ASSERT_NE(g_ProjectFolders[i], nullptr) << i;
  EXPECT_EQ(g_ProjectFolders[22], nullptr);
  EXPECT_STREQ(g_ProjectFolders[0], "user_data");
  EXPECT_STREQ(g_ProjectFolders[21], "bgm");
}

using ProjectFolders = ProjectFixture;

// One pass from an empty game folder makes them all, so every parent is
// made before its children.
// Each new folder's parent is synced once; folders already there are not.
TEST_F(ProjectFolders, OnePassCreatesEveryFolder) {
  host::ClearFaults();
  CreateProjectFolders();
  for (int i = 0; i < kProjectFolderCount; ++i)
    EXPECT_TRUE(host::IsDirectory(g_ProjectFolders[i])) << g_ProjectFolders[i];
  EXPECT_EQ(host::FaultCallCount(host::FaultOp::kSync), uint32_t{kProjectFolderCount});
  CreateProjectFolders();
  EXPECT_EQ(host::FaultCallCount(host::FaultOp::kSync), uint32_t{kProjectFolderCount});
}

TEST_F(ProjectFolders, ExistingFoldersAndFilesStayAsTheyAre) {
  dir_.MakeDir("user_data");
  dir_.WriteFile("user_data/Option.dat", std::string("opt\0ions", 8));
  dir_.MakeDir("Data/Stg4");
  dir_.WriteFile("Data/Stg4/a.stg4", "stage");
  CreateProjectFolders();
  EXPECT_EQ(dir_.ReadFile("user_data/Option.dat"), std::string("opt\0ions", 8));
  EXPECT_EQ(dir_.ReadFile("Data/Stg4/a.stg4"), "stage");
  // The existing spelling is kept rather than a second folder made.
  EXPECT_EQ(Names(""), (std::vector<std::string>{"Data", "bgm", "bmp", "user_data", "wave"}));
  EXPECT_TRUE(host::IsDirectory("data\\stg4\\old_ver"));
}

TEST_F(ProjectFolders, AFailureIsPassedOver) {
  dir_.WriteFile("bmp", "not a folder");
  CreateProjectFolders();
  EXPECT_EQ(dir_.ReadFile("bmp"), "not a folder");
  EXPECT_FALSE(host::Exists("bmp\\back"));
  EXPECT_TRUE(host::IsDirectory("wave"));
  EXPECT_TRUE(host::IsDirectory("bgm"));
}

// With the user's files kept elsewhere, only their folders are made, there,
// and the game folder is left as it is.
TEST_F(ProjectFolders, KeptUserFoldersLeaveTheGameFolderAlone) {
  testing_support::TempDir user;
  ASSERT_TRUE(host::MapTopFolder("user_data", user.path()));
  EXPECT_TRUE(host::IsTopFolderMapped("User_Data"));
  EXPECT_FALSE(host::IsTopFolderMapped("data"));
  CreateProjectFolders();
  host::ForgetMappedFolders();
  EXPECT_EQ(Names(""), std::vector<std::string>{});
  for (const char* sub : {"story", "challenge", "free", "rpl4"})
    EXPECT_TRUE(std::filesystem::is_directory(user / sub)) << sub;
  EXPECT_FALSE(host::IsTopFolderMapped("user_data"));
}

// Start-up removes what writes cut short by a crash left in the folders
// the player writes into, and nothing else.
TEST_F(ProjectFolders, StartUpRemovesLeftoverTemporaries) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  const std::string stale = ".~wr" + std::to_string(child) + ".7.tmp";
  CreateProjectFolders();
  const std::vector<std::string> removed = {stale, "user_data/" + stale, "user_data/story/" + stale,
                                            "user_data/rpl4/" + stale, "data/stg4/" + stale};
  const std::vector<std::string> kept = {"bmp/" + stale, "user_data/Option.dat",
                                         "user_data/story/Story01.dat.tmp"};
  for (const std::string& f : removed) dir_.WriteFile(f, "half");
  for (const std::string& f : kept) dir_.WriteFile(f, "mine");
  EXPECT_EQ(RemoveLeftoverTemporaries(), static_cast<int32_t>(removed.size()));
  for (const std::string& f : removed) EXPECT_EQ(dir_.ReadFile(f), "") << f;
  for (const std::string& f : kept) EXPECT_EQ(dir_.ReadFile(f), "mine") << f;
  EXPECT_EQ(RemoveLeftoverTemporaries(), 0);
}

}  // namespace
