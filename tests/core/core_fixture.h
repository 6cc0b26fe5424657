#pragma once
// A game folder in a temporary directory with the run report open, and a
// main window whose posted messages the test can read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/record_file.h"
#include "core/report.h"
#include "core/winmsg.h"
#include "platform/message_box.h"
#include "tests/support/temp_dir.h"

class CoreFixture : public ::testing::Test {
 protected:
  CoreFixture() : scope_(dir_.path()) {}

  void SetUp() override {
    msgbox::SetTestMode(true);
    msgbox::ClearShownBoxes();
    msgbox::SetScriptedAnswers({});
    DebugLogInit(0, "EC_Game.txt");
    ASSERT_EQ(ReportOpen("Report_Game.txt"), 1);
    g_hMainWindow = CreateWindowHandle(nullptr);
    WindowContext().queue.clear();
  }

  void TearDown() override {
    ForgetRecordFilesNotRead();
    DestroyWindowHandle(g_hMainWindow);
    WindowContext().queue.clear();
    ReportClose();
    DebugLogInit(0, "EC_Game.txt");
  }

  std::string Report() const { return dir_.ReadFile("Report_Game.txt"); }

  // The messages posted to the main window since the last call.
  std::vector<uint32_t> TakePosted() {
    std::vector<uint32_t> out;
    for (const MSG& m : WindowContext().queue)
      if (m.hwnd == g_hMainWindow) out.push_back(m.message);
    WindowContext().queue.clear();
    return out;
  }

  testing_support::TempDir dir_;
  testing_support::GameRootScope scope_;
};
