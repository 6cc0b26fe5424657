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

// Where a window whose outer rectangle (its frame and title bar included)
// is `window` goes on `display`: moved, never resized, so that as much of
// it as fits is on the display.  A window wider or taller than the display
// has its left or top edge on the display's, so that the title bar stays
// on it; one that fits is moved only as far as it stands off the display.
Area PlaceOnDisplay(const Area& window, const Area& display);

// False when the video system is not running or cannot say.
bool UsableArea(Area& area);
// Frames per second of the display; 0 when unknown.
int32_t RefreshRate();

}  // namespace hostdisplay
