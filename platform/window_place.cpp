// The game window's place on the display, its frame, full screen and size.
#include <SDL.h>

#include "platform/display_area.h"
#include "platform/window.h"
#include "platform/window_state.h"

namespace hostwin {

using detail::g;
using detail::Windowed;

namespace detail {

bool Windowed() { return (SDL_GetWindowFlags(g.window) & SDL_WINDOW_FULLSCREEN) == 0; }

}  // namespace detail

namespace {

bool NoFrame(const Frame& f) {
  return f.top == 0 && f.left == 0 && f.bottom == 0 && f.right == 0;
}

// The frame as the video driver (or a test's fake) says it now; false when
// the driver cannot say.
bool FrameNow(Frame& frame) {
  frame = Frame{};
  const detail::FakeFrameState& fake = detail::g_fakeFrame;
  if (fake.on) {
    if (fake.lateBy <= 0) frame = fake.frame;
    return true;
  }
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(g.window, &top, &left, &bottom, &right) != 0) return false;
  frame = Frame{top, left, bottom, right};
  return true;
}

// Moves the window's outer top-left corner to (x, y), or as near as keeps
// it on the display where the display's usable area is known.  A hidden
// window is moved without its frame, and again at its show.
void PlaceOuter(int32_t x, int32_t y) {
  if (!g.shown) {
    g.move = detail::State::Move::kTo;
    g.moveX = x;
    g.moveY = y;
  }
  const Frame f = WindowFrame();
  int w = 0, h = 0;
  SDL_GetWindowSize(g.window, &w, &h);
  hostdisplay::Area outer{x, y, w + f.left + f.right, h + f.top + f.bottom};
  hostdisplay::Area display;
  if (hostdisplay::UsableArea(display)) outer = hostdisplay::PlaceOnDisplay(outer, display);
  SDL_SetWindowPosition(g.window, outer.x + f.left, outer.y + f.top);
  g.placement = Placement{g.placement.count + 1, outer.x, outer.y, outer.width, outer.height};
}

}  // namespace

Frame WindowFrame() {
  Frame frame;
  if (g.window == nullptr || !g.shown) return frame;
  // A driver that cannot say has no frame to wait for; a window that has
  // none (full screen, borderless) neither.
  if (!FrameNow(frame) || !NoFrame(frame) || g.frameAwaited || !Windowed() ||
      (SDL_GetWindowFlags(g.window) & SDL_WINDOW_BORDERLESS) != 0)
    return frame;
  // Once per window (and again when it gets its frame back after full
  // screen): with no window manager that draws frames nothing comes.
  g.frameAwaited = true;
  const uint64_t until = SDL_GetTicks64() + kFrameWaitMs;
  for (;;) {
    detail::ReadWindowEvents();
    FrameNow(frame);
    if (!NoFrame(frame) || SDL_GetTicks64() >= until) return frame;
    SDL_Delay(5);
  }
}

bool KeepOnDisplay() {
  if (g.window == nullptr) return false;
  if (!Windowed() || !g.shown) return true;  // a hidden window is kept at its show
  int32_t x = 0, y = 0;
  GetPosition(x, y);
  PlaceOuter(x, y);
  return true;
}

bool CentreOnDisplay() {
  if (g.window == nullptr) return false;
  if (!Windowed()) return true;
  if (!g.shown) {
    g.move = detail::State::Move::kCentre;  // with the frame known at the show
    return true;
  }
  hostdisplay::Area display;
  if (!hostdisplay::UsableArea(display)) return KeepOnDisplay();
  const Frame f = WindowFrame();
  int w = 0, h = 0;
  SDL_GetWindowSize(g.window, &w, &h);
  PlaceOuter(display.x + (display.width - (w + f.left + f.right)) / 2,
             display.y + (display.height - (h + f.top + f.bottom)) / 2);
  return true;
}

bool GetPosition(int32_t& x, int32_t& y) {
  if (g.window == nullptr) return false;
  const Frame f = WindowFrame();
  int cx = 0, cy = 0;
  SDL_GetWindowPosition(g.window, &cx, &cy);
  x = cx - f.left;
  y = cy - f.top;
  return true;
}

bool SetPosition(int32_t x, int32_t y) {
  if (g.window == nullptr) return false;
  PlaceOuter(x, y);
  return true;
}

namespace {

bool SwitchFullScreen(bool fullScreen) {
  if (!fullScreen) {
    const bool ok = SDL_SetWindowFullscreen(g.window, 0) == 0;
    SDL_SetWindowBordered(g.window, SDL_TRUE);
    g.frameAwaited = false;  // the window manager draws its frame again
    SDL_SetWindowSize(g.window, kFrameWidth, kFrameHeight);
    SDL_SetWindowPosition(g.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    KeepOnDisplay();
    return ok;
  }
  // The window itself covers the desktop first, so that it fills the screen
  // even where no window manager carries out the full-screen request.
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(g.window), &bounds) == 0) {
    SDL_SetWindowBordered(g.window, SDL_FALSE);
    SDL_SetWindowPosition(g.window, bounds.x, bounds.y);
    SDL_SetWindowSize(g.window, bounds.w, bounds.h);
  }
  return SDL_SetWindowFullscreen(g.window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

}  // namespace

bool SetFullScreen(bool fullScreen) {
  if (g.window == nullptr) return false;
  const bool was = !Windowed();
  const bool ok = SwitchFullScreen(fullScreen);
  if (g.shown && was != !Windowed()) detail::NoteShowing();
  return ok;
}

bool IsFullScreen() {
  return g.window != nullptr && (SDL_GetWindowFlags(g.window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool SetResizable(bool resizable) {
  if (g.window == nullptr) return false;
  SDL_SetWindowResizable(g.window, resizable ? SDL_TRUE : SDL_FALSE);
  return true;
}

bool GetClientSize(int32_t& width, int32_t& height) {
  if (g.window == nullptr) return false;
  int w = 0, h = 0;
  SDL_GetWindowSize(g.window, &w, &h);
  width = w;
  height = h;
  return true;
}

bool SetClientSize(int32_t width, int32_t height) {
  if (g.window == nullptr || width <= 0 || height <= 0) return false;
  SDL_SetWindowSize(g.window, width, height);
  KeepOnDisplay();
  return true;
}

bool Maximize() {
  if (g.window == nullptr) return false;
  SDL_MaximizeWindow(g.window);
  return true;
}

bool IsMaximized() {
  return g.window != nullptr && (SDL_GetWindowFlags(g.window) & SDL_WINDOW_MAXIMIZED) != 0;
}

bool IsMinimized() {
  return g.window != nullptr && (SDL_GetWindowFlags(g.window) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace hostwin
