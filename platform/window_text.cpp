// Typed text in the game window: off while the game runs, on while a text
// field has the focus.
#include <SDL.h>

#include "platform/window.h"
#include "platform/window_state.h"

namespace hostwin {

using detail::g;

void StartTextInput(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (g.window == nullptr) return;
  SDL_Rect rect{x, y, width, height};
  SDL_SetTextInputRect(&rect);
  if (!g.textInput) SDL_StartTextInput();
  g.textInput = true;
}

void StopTextInput() {
  if (g.window == nullptr || !g.textInput) return;
  SDL_StopTextInput();
  g.textInput = false;
}

bool TextInputActive() { return g.window != nullptr && g.textInput; }

}  // namespace hostwin
