#pragma once
// The mouse cursor over the game window, with Windows' display counter:
// each call adds or takes one from the counter, and the cursor shows while
// the counter is 0 or more.  Before the video system runs only the counter
// moves; the cursor itself follows it once there is a display.
#include <cstdint>

namespace hostcursor {

// Adds one (show) or takes one (hide); returns the new counter.
int32_t ShowCursor(bool show);
// The counter (0 at program start).
int32_t CursorCount();
bool CursorVisible();
// Puts the counter back to 0 (for tests).
void ResetCursor();

}  // namespace hostcursor
