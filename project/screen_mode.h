#pragma once
// The choice of screen mode at start-up: window or full screen, colour
// depth and vertical sync from System.ini, the desktop and the project's
// depth options; whether the mode can run, and how frames are presented.
#include <cstdint>

#include "project/system_ini.h"

class cSystemData;

// The desktop's colour depth: the frame always reaches the screen as 32-bit
// colour.
constexpr int32_t kDesktopBpp = 32;

// The project's choices that bear on the screen mode (cSystemData).
struct SCREENOPTIONS {
  int32_t nD3DDepth = 0;    // full screen, texture mode: 1 gives 16 bits, else 32
  int32_t nDDDepth = 2;     // full screen, surface mode: 1 gives 16, 2 gives 8, else 32
  int32_t nColourMode = 0;  // nonzero: true colour with a transparent colour (no 8 bits)
};
SCREENOPTIONS ScreenOptionsOf(const cSystemData& system);

enum class ScreenModeError : int32_t {
  kNone,
  kWindowDepth,  // a window whose depth is not the desktop's
  kMode,         // any other mode that cannot run
};

struct SCREENMODE {
  int32_t bWindowed = 0;  // WindowMode is not 0
  int32_t nBpp = 0;       // the depth the drawing layer starts with: 8, 16 or 32
  ScreenModeError error = ScreenModeError::kNone;
  int32_t bResizable = 0;  // a texture-mode window of WindowMode 2
  bool Valid() const { return error == ScreenModeError::kNone; }
};

// Settles the mode from ini.Direct3D (nonzero: texture mode), WindowMode,
// Bpp and VSync, and writes back what it settles: VSync 2 or more becomes 1
// in texture mode and in a surface-mode full screen before Windows 6.0, 0
// in a surface-mode full screen from 6.0 on; a surface-mode window never
// syncs; Bpp 0 becomes the chosen depth.  A valid mode at 8 bits also turns
// DD_VideoStretch off.
SCREENMODE ChooseScreenMode(SYSTEMINI& ini, int32_t desktopBpp, const SCREENOPTIONS& options,
                            bool windows6OrLater = true);

// The box text of an invalid mode (CP932); empty for a valid one.
const char* ScreenModeErrorText(ScreenModeError error);

// Surface mode only: 1 when frames are presented by copying the back buffer
// (a window, or a full screen without a vertical-sync flip: VSync 0 or a
// monitor slower than `fps`), 0 for flips.  A monitor rate of 0 (unknown)
// counts as 60.  Texture mode presents its own way: 0.
int32_t ChoosePresentByBlt(const SYSTEMINI& ini, int32_t monitorHz, int32_t fps);
