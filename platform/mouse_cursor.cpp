#include "platform/mouse_cursor.h"

#include <SDL.h>

namespace hostcursor {

namespace {
int32_t g_count = 0;

void Apply() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_ShowCursor(g_count >= 0 ? SDL_ENABLE : SDL_DISABLE);
}
}  // namespace

int32_t ShowCursor(bool show) {
  g_count += show ? 1 : -1;
  Apply();
  return g_count;
}

int32_t CursorCount() { return g_count; }

bool CursorVisible() { return g_count >= 0; }

void ResetCursor() {
  g_count = 0;
  Apply();
}

}  // namespace hostcursor
