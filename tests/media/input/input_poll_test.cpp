// The two polls, from scripted keys and joysticks.
#include <gtest/gtest.h>

#include <climits>

#include "core/checked.h"
#include "media/input/input.h"
#include "platform/virtual_keys.h"
#include "tests/media/input/input_fixture.h"

namespace {

struct Words {
  const char* name;
  const char* step;  // one line of an input script, without its count
  uint16_t dir;
  int32_t num;
  uint16_t button;
};

class InputPoll : public InputFixture {
 protected:
  void ExpectPolls(const Words* table, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      const Words& row = table[i];
      ScriptedInput script(Script(std::string("1 ") + row.step));
      cInput in = input_;
      EXPECT_EQ(g_KeyConfig.nInputMode == 0 ? in.PollFixed(0, 3, 60) : in.PollConfigured(60), 1);
      EXPECT_EQ(in.m_wDir, row.dir) << row.name;
      EXPECT_EQ(in.m_nDirNum, row.num) << row.name;
      EXPECT_EQ(in.m_wButton, row.button) << row.name;
    }
  }
};

TEST_F(InputPoll, FixedKeysAndJoystickZero) {
  const Words table[] = {
      {"nothing, no joystick", "", 0, 5, 0},
      {"both arrows", "left right", 3, 5, 0},
      {"up and down", "up down", 12, 5, 0},
      {"up-left", "left up", 5, 1, 0},
      {"down-right", "right down", 10, 9, 0},
      {"letters", "z x f", 0, 5, 0x83},
      {"A is button 5, Q nothing", "vk=0x41 q", 0, 5, 0x10},
      {"joystick left beats the right arrow", "joy=0,32768 right", 1, 4, 0},
      {"joystick centred: the keyboard", "joy=32768,32768 right", 2, 6, 0},
      {"joystick at the edges", "joy=10000,55535", 9, 7, 0},
      {"joystick inside the edges", "joy=10001,55534 left", 1, 4, 0},
      {"joystick up-right", "joy=65535,0", 6, 3, 0},
      {"joystick direction, keys ignored", "joy=0,32768 up down", 1, 4, 0},
      {"joystick button: no keyboard buttons", "joy=32768,32768,0x2 z", 0, 5, 2},
      {"joystick button 9 is no button", "joy=32768,32768,0x100 z", 0, 5, 1},
      {"joystick 1 is not read", "joy1=0,0,0xff", 0, 5, 0},
  };
  ExpectPolls(table, std::size(table));
}

TEST_F(InputPoll, ConfiguredEntriesFromTheDefaults) {
  g_KeyConfig.nInputMode = 1;
  const Words table[] = {
      {"both arrows: left wins", "left right", 1, 4, 0},
      {"up and down: up wins", "up down", 4, 2, 0},
      {"down-right", "right down", 10, 9, 0},
      {"every button", "z x c v a s d f", 0, 5, 0xFF},
      {"joystick 0 has no entries", "joy=0,32768,1 right", 2, 6, 0},
  };
  ExpectPolls(table, std::size(table));
}

TEST_F(InputPoll, ConfiguredEntriesOnTwoJoysticks) {
  g_KeyConfig.nInputMode = 1;
  g_KeyConfig.nJoyCount = 2;
  g_KeyConfig.nKeyCount = 7;  // buttons 1 to 3
  g_KeyConfig.Key[0] = {0, 256, 0};
  g_KeyConfig.Key[1] = {0, 512, 0};
  g_KeyConfig.Key[3] = {1, 2048, 0};
  g_KeyConfig.Key[4] = {0, 0x1, 0};
  g_KeyConfig.Key[6] = {1, 0x4, 0};
  const Words table[] = {
      {"joystick 0 left", "joy=0,32768", 1, 4, 0},
      {"right on 0, down on 1", "joy=65535,32768 joy1=32768,65535", 10, 9, 0},
      {"button on 0 and the X key", "joy=32768,32768,1 x", 0, 5, 3},
      {"button 3 on joystick 1", "joy1=0,0,0x4", 0, 5, 4},
      {"up key with joystick 1 down", "up joy1=32768,65535", 4, 2, 0},
      {"an axis code also meets button 9", "joy=32768,32768,0x100", 1, 4, 0},
      {"button 4 is past the key count", "v", 0, 5, 0},
      {"no joystick: the keys alone", "up x", 4, 2, 2},
  };
  ExpectPolls(table, std::size(table));
}

TEST_F(InputPoll, CountsAndDevicesOutOfRangeAreNeverTrusted) {
  g_KeyConfig.nInputMode = 1;
  g_KeyConfig.nKeyCount = INT_MAX;
  g_KeyConfig.nJoyCount = INT_MAX;
  g_KeyConfig.Key[0] = {9, 256, 0};
  g_KeyConfig.Key[1] = {-1, 512, 0};
  g_KeyConfig.Key[2] = {7, 1024, 0};
  g_KeyConfig.Key[4] = {INT_MIN, 1, 0};
  const Words table[] = {
      {"devices 9 and -1 are no joysticks", "joy=0,32768,1 joy7=32768,32768", 0, 5, 0},
      {"joystick 7 is the last polled", "joy7=0,0", 4, 2, 0},
      {"eight buttons at most", "x c v a s d f", 0, 5, 0xFE},
  };
  ExpectPolls(table, std::size(table));

  g_KeyConfig.nKeyCount = -3;
  g_KeyConfig.nJoyCount = -3;
  const Words none[] = {{"negative counts: no buttons, no joystick", "joy7=0,0 z x down", 8, 8, 0}};
  ExpectPolls(none, std::size(none));
}

TEST_F(InputPoll, EachPollReadsOnlyInItsOwnMode) {
  ScriptedInput script(Script("1 left\n1 right"));
  g_KeyConfig.nInputMode = 1;
  EXPECT_EQ(input_.PollFixed(0, 3, 60), 0);
  g_KeyConfig.nInputMode = 0;
  EXPECT_EQ(input_.PollConfigured(60), 0);
  EXPECT_EQ(script.Polls(), 0);
  EXPECT_EQ(input_.m_wDir, 0);

  PollInput(g_Input);
  EXPECT_EQ(CheckedAt(g_Input, 0).m_wDir, 1);
  g_KeyConfig.nInputMode = 1;
  PollInput(g_Input);
  EXPECT_EQ(CheckedAt(g_Input, 0).m_wDir, 2);
  g_Input.assign(1, cInput());
}

TEST_F(InputPoll, SourcesChooseJoystickOrKeyboard) {
  const struct {
    const char* name;
    const char* step;
    int32_t sources;
    uint16_t dir;
    uint16_t button;
  } table[] = {
      {"keyboard only", "joy=0,32768,1 right x", 2, 2, 2},
      {"joystick only", "joy=0,32768,1 right x", 1, 1, 1},
      {"joystick only, centred", "joy=32768,32768 right x", 1, 0, 0},
      // A failed read with the keyboard left out keeps nothing of the last
      // frame.
      {"joystick only, missing", "right x", 1, 0, 0},
  };
  for (const auto& row : table) {
    ScriptedInput script(Script(std::string("1 ") + row.step));
    cInput in = input_;
    in.m_wDir = 15;
    in.m_wButton = 255;
    in.PollFixed(0, row.sources, 60);
    EXPECT_EQ(in.m_wDir, row.dir) << row.name;
    EXPECT_EQ(in.m_wButton, row.button) << row.name;
  }
}

TEST_F(InputPoll, AFailedJoystickWaitsTwiceTheRetryWhileTheKeyboardDrives) {
  ScriptedInput script(Script("1 right\n1000 right joy=0,32768"));
  const struct {
    int32_t poll;
    int32_t ok, retry;
    uint16_t dir;
  } table[] = {{1, 0, 120, 2}, {2, 0, 119, 2}, {121, 0, 0, 2}, {122, 1, 0, 1}, {123, 1, 0, 1}};
  int32_t polled = 0;
  for (const auto& row : table) {
    while (polled < row.poll) {
      input_.PollFixed(0, 3, 60);
      ++polled;
    }
    EXPECT_EQ(input_.m_bJoyOk[0], row.ok) << row.poll;
    EXPECT_EQ(input_.m_nJoyRetry[0], row.retry) << row.poll;
    EXPECT_EQ(input_.m_wDir, row.dir) << row.poll;
  }
}

TEST_F(InputPoll, AMissingJoystickNeverHoldsBackAnother) {
  g_KeyConfig.nInputMode = 1;
  g_KeyConfig.nJoyCount = 3;
  g_KeyConfig.Key[0] = {0, 256, 0};
  g_KeyConfig.Key[1] = {2, 512, 0};
  ScriptedInput script(Script("200 joy=0,32768 joy2=65535,0"));  // joystick 1 is missing
  const struct {
    int32_t poll;
    int32_t retry1;
  } table[] = {{1, 120}, {2, 119}, {121, 0}, {122, 120}};
  int32_t polled = 0;
  for (const auto& row : table) {
    while (polled < row.poll) {
      input_.PollConfigured(60);
      ++polled;
      ASSERT_EQ(input_.m_wDir, 1) << polled;  // joystick 0 every poll; 2 loses to it
    }
    EXPECT_EQ(input_.m_nJoyRetry[1], row.retry1) << row.poll;
    EXPECT_EQ(input_.m_nJoyRetry[0] + input_.m_nJoyRetry[2], 0) << row.poll;
  }
}

TEST_F(InputPoll, TestJoyAxisKnowsFourCodes) {
  const struct {
    uint32_t x, y;
    uint16_t code;
    int32_t met;
  } table[] = {{10000, 0, 256, 1},  {10001, 0, 256, 0},  {55535, 0, 512, 1},  {55534, 0, 512, 0},
               {0, 10000, 1024, 1}, {0, 10001, 1024, 0}, {0, 55535, 2048, 1}, {0, 55534, 2048, 0},
               {0, 0, 768, 0},      {0, 0, 1, 0}};
  for (const auto& row : table) {
    const JOYINFOEX pos{row.x, row.y, 0xFFFF};
    EXPECT_EQ(cInput::TestJoyAxis(pos, row.code), row.met)
        << row.x << "," << row.y << " " << row.code;
  }
}

}  // namespace
