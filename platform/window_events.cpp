// The game window's events in their neutral form, and the mouse pointer
// moved onto a frame pixel.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/joystick.h"
#include "platform/window.h"
#include "platform/window_state.h"

namespace hostwin {

using detail::g;
using detail::g_warp;

namespace {

// The frame pixel under a point of the window's own coordinates.
void WindowToFrame(int32_t x, int32_t y, int32_t& frameX, int32_t& frameY) {
  float fx = 0, fy = 0;
  SDL_RenderWindowToLogical(g.renderer, x, y, &fx, &fy);
  frameX = static_cast<int32_t>(std::floor(fx)) + g.view.x;
  frameY = static_cast<int32_t>(std::floor(fy)) + g.view.y;
}

// A mouse position in frame pixels.  SDL scales the positions of events of
// our window to the part of the frame it shows (the renderer's logical
// size); an event of no window (the pointer over none, as the dummy driver
// reports a pointer move) comes in the window's own coordinates.
void MouseToFrame(uint32_t windowId, int32_t x, int32_t y, Event& out) {
  out.x = x + g.view.x;
  out.y = y + g.view.y;
  if (g.window != nullptr && g.renderer != nullptr && windowId != SDL_GetWindowID(g.window))
    WindowToFrame(x, y, out.x, out.y);
}

uint32_t HeldButtons(uint32_t sdlMask) {
  uint32_t mk = 0;
  if (sdlMask & SDL_BUTTON_LMASK) mk |= 0x01;
  if (sdlMask & SDL_BUTTON_RMASK) mk |= 0x02;
  if (sdlMask & SDL_BUTTON_MMASK) mk |= 0x10;
  return mk;
}

// The neutral form of one SDL event; false for events the game never sees.
bool Translate(const SDL_Event& e, Event& out) {
  out = Event{};
  switch (e.type) {
    case SDL_QUIT:
      out.kind = Event::Kind::kCloseRequest;
      return true;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: out.kind = Event::Kind::kCloseRequest; return true;
        case SDL_WINDOWEVENT_EXPOSED: out.kind = Event::Kind::kExpose; return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (g.active) return false;
          g.active = true;
          out.kind = Event::Kind::kActivate;
          return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (!g.active) return false;
          g.active = false;
          out.kind = Event::Kind::kDeactivate;
          return true;
        default: return false;
      }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.kind = e.type == SDL_KEYDOWN ? Event::Kind::kKeyDown : Event::Kind::kKeyUp;
      out.scancode = static_cast<int32_t>(e.key.keysym.scancode);
      out.keycode = static_cast<int32_t>(e.key.keysym.sym);
      out.virtualKey = VirtualKeyOf(out.keycode);
      out.repeat = e.key.repeat != 0;
      out.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      return true;
    case SDL_MOUSEMOTION:
      out.kind = Event::Kind::kMouseMove;
      MouseToFrame(e.motion.windowID, e.motion.x, e.motion.y, out);
      out.buttons = HeldButtons(e.motion.state);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out.kind = e.type == SDL_MOUSEBUTTONDOWN ? Event::Kind::kMouseDown : Event::Kind::kMouseUp;
      MouseToFrame(e.button.windowID, e.button.x, e.button.y, out);
      out.button = e.button.button == SDL_BUTTON_LEFT     ? 1
                   : e.button.button == SDL_BUTTON_MIDDLE ? 2
                   : e.button.button == SDL_BUTTON_RIGHT  ? 3
                                                          : 0;
      out.buttons = HeldButtons(SDL_GetMouseState(nullptr, nullptr));
      return out.button != 0;
    case SDL_TEXTINPUT:
      out.kind = Event::Kind::kTextInput;
      out.text = e.text.text;
      return !out.text.empty();
    case SDL_TEXTEDITING:
      out.kind = Event::Kind::kTextEditing;
      out.text = e.edit.text;
      out.editStart = e.edit.start;
      out.editLength = e.edit.length;
      return true;
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
      hostjoy::Refresh();  // the joysticks' numbers follow SDL's order
      return false;
    default: return false;
  }
}

}  // namespace

namespace detail {

void ReadWindowEvents() {
  SDL_PumpEvents();
  NoteEventsRead();
}

}  // namespace detail

bool PollEvent(Event& event) {
  if (!g.pending.empty()) {
    event = g.pending.front();
    g.pending.pop_front();
    return true;
  }
  if (g.window == nullptr) return false;
  detail::NoteEventsRead();
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0)
    if (Translate(e, event)) return true;
  return false;
}

bool WaitEvent(uint32_t timeoutMs) {
  if (!g.pending.empty()) return true;
  if (g.window == nullptr) {
    sysclock::SleepMs(timeoutMs);
    return false;
  }
  return SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutMs)) != 0;
}

bool WarpPointer(int32_t x, int32_t y) {
  x = std::clamp(x, 0, kFrameWidth - 1);
  y = std::clamp(y, 0, kFrameHeight - 1);
  ++g_warp.count;
  g_warp.frameX = x;
  g_warp.frameY = y;
  g_warp.moved = false;
  g_warp.windowX = g_warp.windowY = 0;
  g_warp.screenX = g_warp.screenY = 0;
  if (g.window == nullptr || g.renderer == nullptr) return false;
  // The window pixel under the middle of the frame pixel.  SDL brings a
  // window position back to the frame by truncating; below twice the size
  // that pixel can belong to the frame pixel before, and the next one is
  // taken.
  int wx = 0, wy = 0;
  const int32_t inViewX = std::clamp(x - g.view.x, 0, g.view.w - 1);
  const int32_t inViewY = std::clamp(y - g.view.y, 0, g.view.h - 1);
  SDL_RenderLogicalToWindow(g.renderer, static_cast<float>(inViewX) + 0.5f,
                            static_cast<float>(inViewY) + 0.5f, &wx, &wy);
  int32_t backX = 0, backY = 0;
  WindowToFrame(wx, wy, backX, backY);
  if (backX < x) ++wx;
  if (backY < y) ++wy;
  SDL_WarpMouseInWindow(g.window, wx, wy);
  int left = 0, top = 0;
  SDL_GetWindowPosition(g.window, &left, &top);
  g_warp.moved = true;
  g_warp.windowX = wx;
  g_warp.windowY = wy;
  g_warp.screenX = left + wx;
  g_warp.screenY = top + wy;
  return true;
}

}  // namespace hostwin
