#pragma once
// A game folder with the run report open, the test script emptied, and a
// way to run dialogs for real: the window open on the dummy driver, test
// mode off, and the window's events taken from a key script.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/report.h"
#include "core/winmsg.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "tests/support/key_script.h"
#include "tests/support/scripted_events.h"
#include "tests/support/temp_dir.h"
#include "ui/key_router.h"
#include "ui/window.h"

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : scope_(dir_.path()) {}

  void SetUp() override {
    msgbox::SetTestMode(true);
    msgbox::ClearShownBoxes();
    msgbox::SetScriptedItems({});
    ASSERT_EQ(ReportOpen("Report_Game.txt"), 1);
    ui::ResetKeyRouter();
    ui::ResetPointer();
    WindowContext().queue.clear();
  }

  void TearDown() override {
    events_.reset();
    if (hostwin::IsOpen()) hostwin::Close();
    msgbox::SetTestMode(true);
    msgbox::SetScriptedItems({});
    WindowContext().queue.clear();
    WindowContext().bQuit = false;
    ReportClose();
  }

  // The next dialogs run their loops in the open window (boxes need it),
  // fed by `script` (tests/support/key_script.h); once it runs out, the
  // window's close button is pressed, so no test waits.
  void Drive(const std::string& script) {
    msgbox::SetTestMode(false);
    std::string opened;
    if (!hostwin::IsOpen()) {
      ASSERT_TRUE(hostwin::Open("test", false, &opened)) << opened;
    }
    std::string error;
    std::vector<hostwin::Event> events;
    ASSERT_TRUE(testing_support::ParseKeyScript(script, events, &error)) << error;
    events_.reset();  // one script at a time: the old one puts the window back
    events_ = std::make_unique<testing_support::ScriptedEvents>();
    events_->queue.assign(events.begin(), events.end());
    events_->next = [](hostwin::Event& e) {
      e = hostwin::Event{};
      e.kind = hostwin::Event::Kind::kCloseRequest;
      return true;
    };
  }

  void Script(const std::vector<std::string>& items) { msgbox::SetScriptedItems(items); }

  testing_support::TempDir dir_;
  testing_support::GameRootScope scope_;
  std::unique_ptr<testing_support::ScriptedEvents> events_;
};
