#include "platform/key_state.h"

#include <gtest/gtest.h>

#include "platform/joystick.h"
#include "platform/virtual_keys.h"

namespace {

TEST(KeyTable, LettersAndDigitsByKeycodeEverythingElseByScancode) {
  // SDL scancodes and keycodes by number, as the keyboard sends them.
  const struct {
    const char* name;
    int32_t scancode, keycode;
    uint32_t vk;
  } table[] = {
      {"A", 4, 'a', 'A'},
      {"A typed by Q's key", 20, 'a', 'A'},
      {"Z", 29, 'z', 'Z'},
      {"digit 1", 30, '1', '1'},
      {"digit row typing &", 30, '&', '1'},
      {"digit 0 typing a letter", 39, 'a', 'A'},
      {"0", 39, '0', '0'},
      {"M's key typing a comma", 16, ',', 0},
      {"Enter", 40, 13, VK_RETURN},
      {"keypad Enter", 88, 0x40000058, VK_RETURN},
      {"Escape", 41, 27, VK_ESCAPE},
      {"Space", 44, ' ', VK_SPACE},
      {"left", 80, 0, VK_LEFT},
      {"right", 79, 0, VK_RIGHT},
      {"up", 82, 0, VK_UP},
      {"down", 81, 0, VK_DOWN},
      {"F1", 58, 0, VK_F1},
      {"F12", 69, 0, VK_F1 + 11},
      {"left Shift", 225, 0, VK_LSHIFT},
      {"right Shift", 229, 0, VK_RSHIFT},
      {"left Ctrl", 224, 0, VK_LCONTROL},
      {"right Alt", 230, 0, VK_RMENU},
      {"keypad 0", 98, 0, VK_NUMPAD0},
      {"keypad 7", 95, 0, VK_NUMPAD0 + 7},
      {"keypad +", 87, 0, VK_ADD},
      {"keypad .", 99, 0, VK_DECIMAL},
      {"semicolon's place", 51, 'm', 'M'},
      {"semicolon", 51, ';', VK_OEM_1},
      {"minus", 45, '-', VK_OEM_MINUS},
      {"slash", 56, '/', VK_OEM_2},
      {"Japanese ro key", 135, 0, VK_OEM_102},
      {"F13", 104, 0, 0},
      {"unknown", 0, 0, 0},
  };
  for (const auto& row : table)
    EXPECT_EQ(hostkeys::TableKeyOf(row.scancode, row.keycode), row.vk) << row.name;
}

TEST(KeyTable, AKeyIsHeldUntilItsScancodeComesUp) {
  hostkeys::ReleaseAll();
  const struct {
    const char* name;
    bool down;
    int32_t scancode, keycode;
    bool enter, shift, lshift, rshift;
  } table[] = {
      {"Enter", true, 40, 13, true, false, false, false},
      {"keypad Enter", true, 88, 0x40000058, true, false, false, false},
      {"Enter up, keypad Enter held", false, 40, 13, true, false, false, false},
      {"keypad Enter up", false, 88, 0, false, false, false, false},
      {"up again changes nothing", false, 88, 0, false, false, false, false},
      {"right Shift", true, 229, 0, false, true, false, true},
      {"right Shift repeats", true, 229, 0, false, true, false, true},
      {"right Shift up", false, 229, 0, false, false, false, false},
      {"left Shift", true, 225, 0, false, true, true, false},
      {"scancode out of range", true, 600, 'a', false, true, true, false},
  };
  for (const auto& row : table) {
    if (row.down) {
      hostkeys::KeyDown(row.scancode, row.keycode);
    } else {
      hostkeys::KeyUp(row.scancode);
    }
    EXPECT_EQ(hostkeys::IsDown(VK_RETURN), row.enter) << row.name;
    EXPECT_EQ(hostkeys::IsDown(VK_SHIFT), row.shift) << row.name;
    EXPECT_EQ(hostkeys::IsDown(VK_LSHIFT), row.lshift) << row.name;
    EXPECT_EQ(hostkeys::IsDown(VK_RSHIFT), row.rshift) << row.name;
  }
  EXPECT_FALSE(hostkeys::IsDown('A'));
  EXPECT_FALSE(hostkeys::IsDown(1000));
  hostkeys::ReleaseAll();
  EXPECT_FALSE(hostkeys::IsDown(VK_SHIFT));
}

TEST(Joysticks, SnapshotsInSdlOrderWithRawAxesAndButtonBits) {
  ASSERT_TRUE(hostjoy::Start());
  const int32_t before = hostjoy::Count();  // none on a test machine
  const int32_t first = hostjoy::AttachVirtual(4);
  ASSERT_GE(first, 0);
  const int32_t second = hostjoy::AttachVirtual(2);
  ASSERT_GE(second, 0);
  ASSERT_EQ(hostjoy::Count(), before + 2);

  const struct {
    int16_t x, y;
    uint32_t buttons;
    uint32_t rawX, rawY, bits;
  } table[] = {{-32768, 32767, 0x5, 0, 65535, 0x5},
               {0, -1, 0xF, 32768, 32767, 0xF},
               {1, 0, 0x0, 32769, 32768, 0}};
  for (const auto& row : table) {
    ASSERT_TRUE(hostjoy::SetVirtual(before, row.x, row.y, row.buttons));
    hostjoy::Snapshot s;
    ASSERT_TRUE(hostjoy::Read(before, s));
    EXPECT_EQ(s.x, row.rawX);
    EXPECT_EQ(s.y, row.rawY);
    EXPECT_EQ(s.buttons, row.bits);
  }
  // Pulling the first out moves the second up to its number.
  ASSERT_TRUE(hostjoy::SetVirtual(before + 1, 100, 100, 0x2));
  ASSERT_TRUE(hostjoy::DetachVirtual(first));
  hostjoy::Snapshot s;
  ASSERT_TRUE(hostjoy::Read(before, s));
  EXPECT_EQ(s.buttons, 0x2u);
  EXPECT_FALSE(hostjoy::Read(before + 1, s));
  EXPECT_FALSE(hostjoy::Read(-1, s));
  hostjoy::DetachVirtual(0 + before);
  hostjoy::Stop();
  EXPECT_EQ(hostjoy::Count(), before);
}

}  // namespace
