#include "shell/startup_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/report.h"
#include "platform/cp932_literal.h"
#include "platform/host_files.h"
#include "platform/text_codec.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(StartupReport, WritesVersionAndSystemLinesAndReplacesAnOldReport) {
  testing_support::TempDir dir;
  testing_support::GameRootScope scope(dir.path());
  dir.WriteFile("Report_Game.txt", "an older run\r\n");
  ASSERT_EQ(OpenRunReport(), 1);
  const std::string report = dir.ReadFile("Report_Game.txt");
  EXPECT_EQ(report.rfind("App : ver 809\r\nOS : ", 0), 0u) << report;
  EXPECT_NE(report.find("\r\nHD Free : "), std::string::npos);
  EXPECT_EQ(report.find("an older run"), std::string::npos);
  EXPECT_EQ(ReportPath().front(), '\\');  // made absolute against the game folder
  ReportClose();
}

// The user's folder of the command line takes the report; the game folder
// stays empty.
TEST(StartupReport, GoesIntoTheUsersFolderWhenOneIsGiven) {
  testing_support::TempDir game, user;
  testing_support::GameRootScope scope(game.path());
  ASSERT_EQ(OpenRunReport(user.path()), 1);
  EXPECT_EQ(user.ReadFile("Report_Game.txt").rfind("App : ver 809\r\n", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(game / "Report_Game.txt"));
  ReportClose();
  host::ForgetTrustedPaths();
}

TEST(StartupReport, TheBoxNamesTheFolderAndForTheGameTheOption) {
  testing_support::TempDir game;
  testing_support::GameRootScope scope(game.path());
  const std::string forGame = UnwritableFolderText("");
  const std::string folder = "ゲームのフォルダ「"_sj + game.path() + "」"_sj;
  EXPECT_NE(forGame.find(folder), std::string::npos) << text::Cp932ToUtf8(forGame);
  EXPECT_NE(forGame.find("--user-data DIR"), std::string::npos);
  const std::string forUser = UnwritableFolderText("/no/such");
  EXPECT_EQ(forUser.rfind("フォルダ「/no/such」"_sj, 0), 0u) << text::Cp932ToUtf8(forUser);
  EXPECT_EQ(forUser.find("--user-data"), std::string::npos);
}

}  // namespace
