#pragma once
// What an input record reads of the machine, by the calls the game makes:
// GetAsyncKeyState for a key, joyGetPosEx for a joystick.  They answer from
// the live keyboard table and joysticks, or from an input source put in
// their place (a script of frames, media/input_script.h).
#include <cstdint>

// A joystick's position: X and Y from 0 (left, up) to 65535 (right, down),
// and its buttons, bit i for button i + 1.  X, Y and the buttons are all a
// read reports.
struct JOYINFOEX {
  uint32_t dwXpos = 0;
  uint32_t dwYpos = 0;
  uint32_t dwButtons = 0;
};
constexpr uint32_t JOYERR_NOERROR = 0;
constexpr uint32_t JOYERR_UNPLUGGED = 167;  // no joystick answers to the number

// Bit 15 set while the key is held; 0 for codes that are no key.
int16_t GetAsyncKeyState(int32_t virtualKey);
// JOYERR_NOERROR with the position, or JOYERR_UNPLUGGED with `info` left
// alone.
uint32_t joyGetPosEx(uint32_t id, JOYINFOEX* info);

// A source in place of the live devices.  `beginPoll` is called once as
// each poll of an input record starts: a poll sees one moment.
struct InputSource {
  void (*beginPoll)();
  bool (*keyDown)(uint32_t virtualKey);
  bool (*readJoystick)(uint32_t id, JOYINFOEX& info);
};
// nullptr puts the live devices back.
void SetInputSource(const InputSource* source);
void BeginInputPoll();
