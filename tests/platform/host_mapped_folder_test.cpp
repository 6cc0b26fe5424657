// A top folder of the game kept elsewhere (the player's --user-data).
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/host_files.h"
#include "platform/host_write.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::GameRootScope;
using testing_support::TempDir;

TEST(HostMappedFolder, PathsBelowTheFolderLeadToItsPlace) {
  TempDir game, elsewhere;
  GameRootScope root(game.path());
  ASSERT_TRUE(host::MapTopFolder("user_data", elsewhere.path()));
  EXPECT_FALSE(host::MapTopFolder("a\\b", elsewhere.path()));
  // Any case of the name; made, written, listed and read there.
  ASSERT_TRUE(host::CreateDirectory("USER_DATA\\rpl4"));
  ASSERT_TRUE(host::WriteFileDurably("user_data\\Option.dat", "abc"));
  EXPECT_TRUE(std::filesystem::is_directory(elsewhere / "rpl4"));
  EXPECT_EQ(elsewhere.ReadFile("Option.dat"), "abc");
  EXPECT_FALSE(std::filesystem::exists(game / "user_data"));
  std::vector<host::DirEntry> entries;
  ASSERT_TRUE(host::ListDirectory("user_data", entries));
  EXPECT_EQ(entries.size(), 2u);
  EXPECT_TRUE(host::IsFile("user_data\\option.DAT"));
  // Where a path goes there: as on the disk, or as spelled when missing.
  std::string at;
  EXPECT_TRUE(host::MappedHostPath("User_Data\\RPL4", at));
  EXPECT_EQ(at, elsewhere / "rpl4");
  EXPECT_TRUE(host::MappedHostPath("user_data\\none\\x", at));
  EXPECT_EQ(at, elsewhere / "none/x");
  EXPECT_FALSE(host::MappedHostPath("data\\stg4", at));
  EXPECT_FALSE(host::MappedHostPath("\\user_data", at));
  // Other folders stay in the game.
  ASSERT_TRUE(host::CreateDirectory("data"));
  EXPECT_TRUE(std::filesystem::is_directory(game / "data"));
  host::ForgetMappedFolders();
  EXPECT_FALSE(host::IsFile("user_data\\Option.dat"));
  EXPECT_FALSE(host::MappedHostPath("user_data\\rpl4", at));
}

}  // namespace
