#pragma once
// An empty game folder in a temporary directory, with message boxes
// answered by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host_files.h"
#include "platform/message_box.h"
#include "tests/support/temp_dir.h"

class ProjectFixture : public ::testing::Test {
 protected:
  ProjectFixture() : scope_(dir_.path()) {
    msgbox::SetTestMode(true);
    msgbox::ClearShownBoxes();
    msgbox::SetScriptedAnswers({});
  }

  // The names in a folder of the game, or nothing when it cannot be read.
  static std::vector<std::string> Names(const std::string& folder) {
    std::vector<host::DirEntry> entries;
    std::vector<std::string> names;
    if (!host::ListDirectory(folder, entries)) return names;
    for (const host::DirEntry& e : entries) names.push_back(e.name);
    return names;
  }

  testing_support::TempDir dir_;
  testing_support::GameRootScope scope_;
};
