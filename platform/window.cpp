// The game window's opening and closing, its title and what it runs on.
#include "platform/window.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/text_codec.h"
#include "platform/window_state.h"

namespace hostwin {

namespace detail {
State g;
}  // namespace detail

using detail::g;

namespace {

void SetError(std::string* error, const char* what) {
  if (error != nullptr) *error = std::string(what) + ": " + SDL_GetError();
}

// Starts SDL's video system, unless it is started (by NoDisplay).
bool StartVideo(std::string* error) {
  if (g.videoStarted) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    SetError(error, "SDL_InitSubSystem");
    return false;
  }
  g.videoStarted = true;
  return true;
}

// Makes the window, its renderer and (watched) its frame texture, hidden,
// of `width` x `height` and centred.
// `software`: SDL's software renderer, quick to make and to end.
bool MakeWindow(const std::string& titleCp932, int32_t width, int32_t height, uint32_t flags,
                bool software, std::string* error) {
  // The close button asks the game; SDL must not turn it into a quit of its
  // own as well.  Scaling keeps pixels sharp.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (!StartVideo(error)) return false;
  const std::string title = text::Cp932ToUtf8(titleCp932);
  g.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, flags | SDL_WINDOW_HIDDEN);
  if (g.window == nullptr) {
    SetError(error, "SDL_CreateWindow");
    Close();
    return false;
  }
  if (!software) g.renderer = SDL_CreateRenderer(g.window, -1, 0);
  if (g.renderer == nullptr) g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_SOFTWARE);
  if (g.renderer == nullptr) {
    SetError(error, "SDL_CreateRenderer");
    Close();
    return false;
  }
  SDL_RenderSetLogicalSize(g.renderer, g.view.w, g.view.h);
  // An unwatched window makes its frame texture when a frame is first
  // drawn into the window (read back), if ever.
  if (!detail::g_unwatched && !detail::MakeFrameTexture()) {
    SetError(error, "SDL_CreateTexture");
    Close();
    return false;
  }
  // SDL starts with typed text on; the game wants plain keys until a text
  // field asks for text.
  SDL_StopTextInput();
  g.title = titleCp932;
  g.tellShows = detail::ShowsFromEnvironment();
  // A window that opens is the active one, as on Windows; drivers without
  // focus (dummy, offscreen) would otherwise never say so.
  g.active = true;
  Event activate;
  activate.kind = Event::Kind::kActivate;
  g.pending.push_back(activate);
  return true;
}

// Where dragging a box's window moves it.
SDL_HitTestResult HitTest(SDL_Window*, const SDL_Point* point, void*) {
  const SDL_Point inFrame{point->x + g.view.x, point->y + g.view.y};
  return SDL_PointInRect(&inFrame, &g.drag) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

// SDL's drivers that show their windows to no one.
bool DriverShowsNothing(const std::string& name) { return name == "dummy" || name == "offscreen"; }

}  // namespace

bool OpenHidden(const std::string& titleCp932, bool fullScreen, std::string* error) {
  if (g.window != nullptr) {
    SetTitle(titleCp932);
    return true;
  }
  // Full screen before it is first shown, by the same switch as later
  // ones: the window system is asked to cover the display before the
  // window appears, and shows it at that size from the first.  (Made full
  // screen by SDL's flag, it would appear at 640 x 480 before the window
  // manager carried out the full-screen request.)
  if (!MakeWindow(titleCp932, kFrameWidth, kFrameHeight, 0, false, error)) return false;
  detail::FrameFromEnvironment();
  if (fullScreen) SetFullScreen(true);
  return true;
}

bool Open(const std::string& titleCp932, bool fullScreen, std::string* error) {
  if (g.window != nullptr) {
    SetTitle(titleCp932);
    return true;
  }
  if (!OpenHidden(titleCp932, fullScreen, error)) return false;
  ShowWindow();
  return true;
}

bool OpenBox(const std::string& titleCp932, const FrameRect& shown, const FrameRect& drag,
             std::string* error) {
  if (g.window != nullptr) {
    if (error != nullptr) *error = "a window is open already";
    return false;
  }
  g.view = SDL_Rect{shown.x, shown.y, shown.width, shown.height};
  g.drag = SDL_Rect{drag.x, drag.y, drag.width, drag.height};
  // A small picture that never scales: the software renderer, which ends
  // at once when a signal closes the box (a GPU's renderer may take tenths
  // of a second to let go of its context and threads).
  if (!MakeWindow(titleCp932, shown.width, shown.height, SDL_WINDOW_BORDERLESS, true, error))
    return false;
  // Not every driver moves windows so (the dummy one does not).
  SDL_SetWindowHitTest(g.window, &HitTest, nullptr);
  return true;
}

bool ShowsNothing() { return DriverShowsNothing(VideoDriverName()); }

bool NoDisplay(std::string& driver) {
  driver.clear();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((asked != nullptr && *asked != '\0') || !StartVideo(nullptr)) return false;
  const char* name = SDL_GetCurrentVideoDriver();
  driver = name != nullptr ? name : "";
  return DriverShowsNothing(driver);
}

std::string DisplaysNamed() {
  std::string named;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    if (!named.empty()) named += " and ";
    named += std::string(variable) + "=" + value;
  }
  return named;
}

void Close() {
  if (g.texture != nullptr) SDL_DestroyTexture(g.texture);
  if (g.renderer != nullptr) SDL_DestroyRenderer(g.renderer);
  if (g.window != nullptr) SDL_DestroyWindow(g.window);
  if (g.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  g = detail::State{};
}

bool IsOpen() { return g.window != nullptr; }

void SetTitle(const std::string& titleCp932) {
  if (g.window == nullptr) return;
  SDL_SetWindowTitle(g.window, text::Cp932ToUtf8(titleCp932).c_str());
  g.title = titleCp932;
}

std::string Title() { return g.title; }

std::string VideoDriverName() {
  const char* name = g.window != nullptr ? SDL_GetCurrentVideoDriver() : nullptr;
  return name != nullptr ? name : "";
}

std::string RendererName() {
  SDL_RendererInfo info;
  if (g.renderer == nullptr || SDL_GetRendererInfo(g.renderer, &info) != 0 || info.name == nullptr)
    return "";
  return info.name;
}

}  // namespace hostwin
