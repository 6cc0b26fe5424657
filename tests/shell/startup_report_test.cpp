#include "shell/startup_report.h"

#include <gtest/gtest.h>

#include "core/report.h"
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

}  // namespace
