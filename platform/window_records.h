#pragma once
// For tests: what the game window (window.h) has been asked and has done,
// and fakes of what a window system or a user would give it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/window.h"

namespace hostwin {

// Whether the window is on the screen: false while it is hidden (opened
// with OpenHidden, before its show) and when none is open.
bool IsShown();

// How the window has been seen since it opened, one entry for its show and
// one for each switch to or from full screen while shown: full screen or
// not and its size.  The player run as a program in test mode
// (platform/message_box.h) also writes each to stderr when its environment
// has PLAYER_WINDOW_SHOWS=1: "[window shown] full screen 1024x768" or
// "[window shown] in a window 640x480".
struct Showing {
  bool fullScreen = false;
  int32_t width = 0, height = 0;
};
std::vector<Showing> Showings();

// The last move onto the display since the window opened (SetPosition,
// KeepOnDisplay, CentreOnDisplay): how many there were and the outer
// rectangle the window was given.
struct Placement {
  int32_t count = 0;
  int32_t x = 0, y = 0, width = 0, height = 0;
};
Placement LastPlacement();

// A frame in place of what the video driver says (WindowFrame), as a
// window manager gives it: all 0 until the window system's events have
// been read `lateBy` times more (0: known at once).  Stays until cleared.
// The player run as a program in test mode (platform/message_box.h) takes
// one from its environment when it opens its window:
// PLAYER_WINDOW_FRAME="TOP LEFT BOTTOM RIGHT" (each 0 to 1000), told after
// the window appeared.
void FakeFrame(const Frame& frame, int32_t lateBy);
void ClearFakeFrame();

// The pointer moves asked for (WarpPointer) since ClearPointerWarps, and
// the last one, in frame pixels (kept inside the frame) and, when a window
// was open, in the window's own coordinates given to SDL and on the screen
// (where the window's picture stood then, plus those).
struct PointerWarp {
  int32_t count = 0;
  int32_t frameX = 0, frameY = 0;
  bool moved = false;
  int32_t windowX = 0, windowY = 0;
  int32_t screenX = 0, screenY = 0;
};
PointerWarp LastPointerWarp();
void ClearPointerWarps();

// Puts typed text or a composition into SDL's queue as the keyboard or an
// input method would; the window must be open.
bool PushTextInput(const std::string& utf8);
bool PushTextEditing(const std::string& utf8, int32_t start, int32_t length);
// Puts the close button's event into SDL's queue, as the window system
// does; the window must be open.
bool PushCloseButton();

}  // namespace hostwin
