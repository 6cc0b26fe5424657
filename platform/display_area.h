#pragma once
// What the display the game window stands on offers: the area that windows
// may use (without panels and docks), and its refresh rate.  Both need the
// game window's video system (hostwin::Open).
#include <cstdint>

namespace hostdisplay {

struct Area {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// False when the video system is not running or cannot say.
bool UsableArea(Area& area);
// Frames per second of the display; 0 when unknown.
int32_t RefreshRate();

}  // namespace hostdisplay
