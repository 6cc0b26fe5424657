#pragma once
// What the game scene's menu and caption steps share: the screen places of
// its menus, the input record of the frame, sounds and the small cursor.
#include <cstdint>

#include "media/input/input.h"
#include "scene/menu.h"

struct DDSURFACEDATA;

// A menu's place on the screen.  The menu steps set x to the left edge
// that centres their box.
struct MENUPOS {
  int32_t x = 0;
  int32_t y = 0;
};
struct SCROLLMENUPOS {
  MENUPOS pause{320, 272};
  MENUPOS miss{320, 272};
  MENUPOS ranking{184, 64};
};
extern SCROLLMENUPOS g_ScrollMenuPos;

namespace scenestep {

// Rows of the menus.
constexpr int32_t kMenuRowStep = 16;

// The frame's words filtered as the menus read them: buttons latched,
// directions repeated.
cInput& MenuInput();
void Sound(int32_t index);
// The 16 x 16 menu cursor of the accessory sheet at (x, y).
void DrawCursor(DDSURFACEDATA* surface, int32_t x, int32_t y);

}  // namespace scenestep
