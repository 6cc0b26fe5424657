#include "platform/display_area.h"

#include <SDL.h>

namespace hostdisplay {

namespace {

// The start of a span of `size` on the display's span [from, from + room).
int32_t PlaceSpan(int32_t start, int32_t size, int32_t from, int32_t room) {
  if (size >= room) return from;
  if (start < from) return from;
  if (start > from + room - size) return from + room - size;
  return start;
}

}  // namespace

Area PlaceOnDisplay(const Area& window, const Area& display) {
  Area placed = window;
  placed.x = PlaceSpan(window.x, window.width, display.x, display.width);
  placed.y = PlaceSpan(window.y, window.height, display.y, display.height);
  return placed;
}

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
