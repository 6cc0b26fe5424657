#pragma once
// The joysticks, as raw positions: SDL's joysticks (not its game-controller
// mapping) numbered in SDL's order.
//
// The list of open joysticks is made the first time it is used (or by
// Start) and made again, in SDL's order, whenever one is plugged in or
// pulled out; the window's event poll passes those events here.  A read
// gives what SDL last heard from the device, which the event pump keeps
// current.
#include <cstdint>

namespace hostjoy {

constexpr int32_t kMaxJoysticks = 16;

// Axes 0 (X) and 1 (Y) from 0 (left, up) to 65535 (right, down), 32768 for
// an axis the device lacks; bit i of `buttons` for button i (0 to 31).
struct Snapshot {
  uint32_t x = 32768;
  uint32_t y = 32768;
  uint32_t buttons = 0;
};

// Starts SDL's joystick system and opens every joystick.  False when the
// system cannot start (then every read fails).
bool Start();
// Closes the joysticks and stops the system.
void Stop();
// Opens and closes joysticks so that the list follows SDL's order again.
void Refresh();

// Joysticks open now.
int32_t Count();
// False, leaving `out` alone, when no joystick answers to `index`.
bool Read(int32_t index, Snapshot& out);

// For tests: SDL's virtual joysticks (two axes, `buttons` buttons).
// Attach gives SDL's device index or -1; Set takes our joystick number.
int32_t AttachVirtual(int32_t buttons);
bool DetachVirtual(int32_t deviceIndex);
bool SetVirtual(int32_t index, int16_t x, int16_t y, uint32_t buttons);

}  // namespace hostjoy
