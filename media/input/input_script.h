#pragma once
// A scripted keyboard and joysticks in place of the live ones: a table of
// steps, each lasting a number of polls and giving the keys held and, per
// joystick, whether it is there, its axes and its buttons.
//
// The text form, one step per line ('#' starts a comment):
//   <polls> [item ...]
// An item is a key: a letter or digit, left, right, up, down, enter,
// escape, space, tab, backspace, shift, ctrl, alt (the left ones), rshift,
// rctrl, ralt, f1 to f12, num0 to num9, insert, delete, home, end, pageup,
// pagedown, or vk=N for any virtual key 1 to 255; or a joystick, "joy" for
// joystick 0 or "joyN" for joystick N (0 to 7), alone (centred, no button)
// or as joyN=X,Y or joyN=X,Y,BUTTONS (axes 0 to 65535, buttons bit i for
// button i + 1).  A joystick a step does not name is not there: reading it
// fails.  Numbers are decimal or 0x hexadecimal.  For example:
//   60                  # a second of nothing
//   1 z                 # button 1 for one poll
//   30 right joy=32768,32768,0x1
// Before the first poll and after the last step nothing is held and no
// joystick is there.
#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "media/input/input_devices.h"
#include "media/input/key_config.h"

struct INPUTSTEP {
  int32_t nPolls = 1;
  std::bitset<256> keys;  // by virtual key
  std::array<bool, kMaxJoysticks> joyPresent{};
  std::array<JOYINFOEX, kMaxJoysticks> joy{};
};

struct InputScript {
  std::vector<INPUTSTEP> steps;
  int64_t TotalPolls() const;
};

// False with "line N: what" in `error` at the first bad line.
bool ParseInputScript(const std::string& text, InputScript& out, std::string* error);
// The same from a file, through the host file service.
bool LoadInputScript(const std::string& path, InputScript& out, std::string* error);

// Installs the script as the input source while it lives; each poll of an
// input record takes the next poll of the script.
class ScriptedInput {
 public:
  explicit ScriptedInput(InputScript script);
  ~ScriptedInput();
  ScriptedInput(const ScriptedInput&) = delete;
  ScriptedInput& operator=(const ScriptedInput&) = delete;

  // Polls taken so far; the script has run out once this passes its total.
  int64_t Polls() const { return polls_; }

 private:
  static void BeginPoll();
  static bool KeyDown(uint32_t virtualKey);
  static bool ReadJoystick(uint32_t id, JOYINFOEX& info);
  const INPUTSTEP* Current() const;

  InputScript script_;
  size_t step_ = 0;
  int64_t usedOfStep_ = 0;
  int64_t polls_ = 0;

  static inline ScriptedInput* self_ = nullptr;
  static const InputSource kSource;
};
