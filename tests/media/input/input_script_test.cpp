// Scripts of input frames: the text form and how polls step through it.
#include "media/input/input_script.h"

#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(InputScriptText, NamesKeysAndJoysticks) {
  const struct {
    const char* line;
    std::vector<uint32_t> keys;
    int32_t joystick;  // -1 none
    JOYINFOEX pos;
  } table[] = {
      {"1 left right up down", {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}, -1, {}},
      {"1 Z 0 f1 F12 num9", {'Z', '0', VK_F1, VK_F1 + 11, VK_NUMPAD0 + 9}, -1, {}},
      {"1 enter escape space shift ctrl alt",
       {VK_RETURN, VK_ESCAPE, VK_SPACE, VK_LSHIFT, VK_LCONTROL, VK_LMENU},
       -1,
       {}},
      {"1 vk=0xBA vk=255", {VK_OEM_1, 255}, -1, {}},
      {"1 joy", {}, 0, {32768, 32768, 0}},
      {"1 joy3=1,65535", {}, 3, {1, 65535, 0}},
      {"1 JOY7=0x10,20,0xFFFFFFFF\t# comment", {}, 7, {16, 20, 0xFFFFFFFFu}},
  };
  for (const auto& row : table) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(ParseInputScript(row.line, s, &error)) << row.line << ": " << error;
    ASSERT_EQ(s.steps.size(), 1u) << row.line;
    const INPUTSTEP& step = s.steps[0];
    EXPECT_EQ(step.keys.count(), row.keys.size()) << row.line;
    for (uint32_t vk : row.keys) EXPECT_TRUE(step.keys[vk]) << row.line << " " << vk;
    for (int32_t j = 0; j < kMaxJoysticks; ++j) {
      EXPECT_EQ(step.joyPresent[static_cast<size_t>(j)], j == row.joystick) << row.line << " " << j;
    }
    if (row.joystick >= 0) {
      const JOYINFOEX& p = step.joy[static_cast<size_t>(row.joystick)];
      EXPECT_EQ(p.dwXpos, row.pos.dwXpos) << row.line;
      EXPECT_EQ(p.dwYpos, row.pos.dwYpos) << row.line;
      EXPECT_EQ(p.dwButtons, row.pos.dwButtons) << row.line;
    }
  }
}

TEST(InputScriptText, SaysWhichLineIsWrong) {
  const struct {
    const char* text;
    const char* error;
  } table[] = {
      {"0 left", "line 1: a step begins with its polls, 1 to 2147483647: 0"},
      {"\n# fine\nleft", "line 3: a step begins with its polls, 1 to 2147483647: left"},
      {"2147483648", "line 1: a step begins with its polls, 1 to 2147483647: 2147483648"},
      {"1 left\n1 lefty", "line 2: unknown key: lefty"},
      {"1 f13", "line 1: unknown key: f13"},
      {"1 vk=256", "line 1: unknown key: vk=256"},
      {"1 vk=0", "line 1: unknown key: vk=0"},
      {"1 joy8", "line 1: bad joystick: joy8"},
      {"1 joy=1", "line 1: bad joystick: joy=1"},
      {"1 joy=1,2,3,4", "line 1: bad joystick: joy=1,2,3,4"},
      {"1 joy=65536,0", "line 1: bad joystick: joy=65536,0"},
      {"1 joy=-1,0", "line 1: bad joystick: joy=-1,0"},
      {"1 joy=1,2,0x100000000", "line 1: bad joystick: joy=1,2,0x100000000"},
  };
  for (const auto& row : table) {
    InputScript s;
    s.steps.resize(5);
    std::string error;
    EXPECT_FALSE(ParseInputScript(row.text, s, &error)) << row.text;
    EXPECT_EQ(error, row.error);
    EXPECT_EQ(s.steps.size(), 5u) << "a failed parse keeps what was there";
  }
}

TEST(InputScriptPlay, EachPollTakesTheNextFrame) {
  InputScript s;
  ASSERT_TRUE(ParseInputScript("2 left\r\n\r\n1 joy1=1,2,3\n", s, nullptr));
  EXPECT_EQ(s.TotalPolls(), 3);
  ScriptedInput script(std::move(s));
  EXPECT_EQ(GetAsyncKeyState(VK_LEFT), 0) << "nothing before the first poll";
  const struct {
    bool left;
    bool joy1;
  } table[] = {{true, false}, {true, false}, {false, true}, {false, false}, {false, false}};
  for (const auto& row : table) {
    BeginInputPoll();
    const int64_t poll = script.Polls();
    EXPECT_EQ(GetAsyncKeyState(VK_LEFT) == static_cast<int16_t>(0x8000), row.left) << poll;
    EXPECT_EQ(GetAsyncKeyState(VK_RIGHT), 0) << poll;
    JOYINFOEX pos;
    EXPECT_EQ(joyGetPosEx(1, &pos) == JOYERR_NOERROR, row.joy1) << poll;
    EXPECT_EQ(joyGetPosEx(0, &pos), JOYERR_UNPLUGGED) << poll;
    if (row.joy1) {
      EXPECT_EQ(pos.dwXpos + pos.dwYpos + pos.dwButtons, 6u);
    }
  }
}

TEST(InputScriptPlay, SidesOfShiftCtrlAndAltCountForBoth) {
  InputScript s;
  ASSERT_TRUE(ParseInputScript("1 rshift ctrl", s, nullptr));
  ScriptedInput script(std::move(s));
  BeginInputPoll();
  const struct {
    int32_t vk;
    bool down;
  } table[] = {{VK_SHIFT, true}, {VK_RSHIFT, true}, {VK_LSHIFT, false}, {VK_CONTROL, true},
               {VK_MENU, false}, {0, false},        {256, false},       {-1, false}};
  for (const auto& row : table) EXPECT_EQ(GetAsyncKeyState(row.vk) != 0, row.down) << row.vk;
}

TEST(InputScriptFile, LoadsThroughTheHostFiles) {
  testing_support::TempDir dir;
  testing_support::GameRootScope scope(dir.path());
  dir.WriteFile("keys.txt", "3 z\n");
  InputScript s;
  std::string error;
  ASSERT_TRUE(LoadInputScript("KEYS.TXT", s, &error)) << error;
  EXPECT_EQ(s.TotalPolls(), 3);
  EXPECT_FALSE(LoadInputScript("missing.txt", s, &error));
  EXPECT_EQ(error, "cannot open missing.txt");
}

}  // namespace
