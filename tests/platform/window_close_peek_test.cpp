#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/window.h"
#include "platform/window_records.h"

namespace {

// Runs under SDL's dummy video driver (set by ctest).
class CloseButtonDuringALoad : public ::testing::Test {
 protected:
  void TearDown() override { hostwin::Close(); }
  // Past the time between two looks at the window system's events.
  static void LetTheNextLookCome() { std::this_thread::sleep_for(std::chrono::milliseconds(12)); }
};

// A long load sees the close button's event without taking it: the event
// pump takes it afterwards, as a close.
TEST_F(CloseButtonDuringALoad, IsSeenAndLeftForThePump) {
  EXPECT_FALSE(hostwin::CloseEventWaiting());  // no window
  std::string error;
  ASSERT_TRUE(hostwin::OpenHidden("load", false, &error)) << error;
  hostwin::Event e;
  while (hostwin::PollEvent(e)) {
  }
  LetTheNextLookCome();
  EXPECT_FALSE(hostwin::CloseEventWaiting());
  ASSERT_TRUE(hostwin::PushCloseButton());
  LetTheNextLookCome();
  EXPECT_TRUE(hostwin::CloseEventWaiting());
  LetTheNextLookCome();
  EXPECT_TRUE(hostwin::CloseEventWaiting());
  bool closed = false;
  while (hostwin::PollEvent(e)) closed = closed || e.kind == hostwin::Event::Kind::kCloseRequest;
  EXPECT_TRUE(closed);
  LetTheNextLookCome();
  EXPECT_FALSE(hostwin::CloseEventWaiting());
}

}  // namespace
