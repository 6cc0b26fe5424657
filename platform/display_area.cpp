#include "platform/display_area.h"

#include <SDL.h>

namespace hostdisplay {

bool UsableArea(Area& area) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  SDL_Rect r;
  if (SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) return false;
  area = Area{r.x, r.y, r.w, r.h};
  return true;
}

int32_t RefreshRate() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return 0;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.refresh_rate < 0) return 0;
  return mode.refresh_rate;
}

}  // namespace hostdisplay
