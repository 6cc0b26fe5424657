// The live keyboard: SDL key events through the event pump into the key
// table, and from there into the input words.
#include <gtest/gtest.h>

#include "core/event_pump.h"
#include "media/input/input.h"
#include "platform/key_state.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "tests/support/scripted_events.h"

namespace {

// SDL's scancodes and keycodes, as the keyboard sends them.
constexpr int32_t kScanLeft = 80, kKeyLeft = 0x40000050;
constexpr int32_t kScanUp = 82, kKeyUp = 0x40000052;
constexpr int32_t kScanZ = 29, kScanQ = 20, kScanX = 27;

class InputFromTheWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_KeyConfig;
    SetDefaultKeyConfig(g_KeyConfig);
    hostkeys::ReleaseAll();
    std::string error;
    ASSERT_TRUE(hostwin::Open("input", false, &error)) << error;
    input_.InitButtonMasks();
  }
  void TearDown() override {
    hostwin::Close();
    hostkeys::ReleaseAll();
    g_KeyConfig = saved_;
  }
  KEYCONFIG saved_;
  cInput input_;
};

TEST_F(InputFromTheWindow, KeyEventsChangeTheTableAndTheWords) {
  const struct {
    const char* name;
    bool down;
    int32_t scancode, keycode;
    uint32_t vk;  // the key that changed
    uint16_t dir, button;
  } table[] = {
      {"left arrow down", true, kScanLeft, kKeyLeft, VK_LEFT, 1, 0},
      {"up arrow down", true, kScanUp, kKeyUp, VK_UP, 5, 0},
      {"Z down", true, kScanZ, 'z', 'Z', 5, 1},
      {"left arrow up", false, kScanLeft, kKeyLeft, VK_LEFT, 4, 1},
      // Letters follow the layout: the key in Q's place typing 'a' is A.
      {"A by keycode down", true, kScanQ, 'a', 'A', 4, 0x11},
      {"A up by its scancode", false, kScanQ, 'q', 'A', 4, 1},
      // A layout switch while X is held: it still comes up by its place.
      {"X down", true, kScanX, 'x', 'X', 4, 3},
      {"X up while the layout types y", false, kScanX, 'y', 'X', 4, 1},
  };
  for (const auto& row : table) {
    ASSERT_TRUE(hostkeys::PushKeyEvent(row.down, row.scancode, row.keycode)) << row.name;
    MSG m;
    PeekMessageA(&m, 0, 0, 0, PM_NOREMOVE);  // peeks pump
    EXPECT_EQ(hostkeys::IsDown(row.vk), row.down) << row.name;
    EXPECT_EQ(GetAsyncKeyState(static_cast<int32_t>(row.vk)) != 0, row.down) << row.name;
    input_.PollFixed(0, 3, 60);
    EXPECT_EQ(input_.m_wDir, row.dir) << row.name;
    EXPECT_EQ(input_.m_wButton, row.button) << row.name;
  }
}

TEST_F(InputFromTheWindow, LosingTheWindowReleasesEveryKey) {
  testing_support::ScriptedEvents events;
  hostwin::Event down;
  down.kind = hostwin::Event::Kind::kKeyDown;
  down.scancode = kScanLeft;
  down.keycode = kKeyLeft;
  hostwin::Event repeat = down;
  repeat.repeat = true;
  hostwin::Event lost;
  lost.kind = hostwin::Event::Kind::kDeactivate;

  events.queue = {down, repeat};
  PumpEvents();
  EXPECT_TRUE(hostkeys::IsDown(VK_LEFT));
  events.queue = {lost};
  PumpEvents();
  EXPECT_FALSE(hostkeys::IsDown(VK_LEFT));
}

}  // namespace
