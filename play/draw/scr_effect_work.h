#pragma once
// Where the stage picture's whole-screen drawing goes: the back buffer
// (which texture mode turns into the virtual back buffer while a screen
// effect runs), and a screen-size work surface for the copy of the picture
// that a screen effect transforms and for the colour tone's overlay.
#include <cstdint>

#include "core/screen_size.h"

struct DDSURFACEDATA;

// The backdrop: palette colour 16 fills what nothing else covers.
constexpr uint32_t kBackdropColour = 16;

// The back buffer while the drawing layer runs, else null.
DDSURFACEDATA* StageTarget();
// Work surface `s` (system surface `row`, or the surface it views) of at
// least w x h pixels: made again, as large as it was and as asked, when it
// is smaller, with the row's memory placement and the colour-key flag
// given.  Null when it cannot be made.  The screen effects and the
// characters' draw modes share the rows, which so grow to the largest
// size asked.
DDSURFACEDATA* GrowWorkSurface(DDSURFACEDATA* s, int32_t row, int32_t w, int32_t h,
                               int32_t colorKey);
// A work surface of at least the screen's size: texture mode's own work
// surface, or in surface mode system surface 67, made (or grown) when it
// is smaller.  Null while the drawing layer is not running or when it
// cannot be made.
DDSURFACEDATA* ScreenWorkSurface();
