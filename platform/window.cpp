#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/clock.h"
#include "platform/display_area.h"
#include "platform/joystick.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"

namespace hostwin {

namespace {

struct State {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool videoStarted = false;
  bool active = false;
  std::deque<Event> pending;  // made by the window itself, given before SDL's
  std::vector<uint32_t> lastFrame;  // empty until the first present
  // Unwatched: the last frame given, where its caller keeps it (nothing is
  // copied); null until the first present.
  const uint32_t* lentFrame = nullptr;
  // Unwatched: the last overlay given, while it is what the window shows.
  std::vector<uint32_t> overlay;
  bool overlayShown = false;
  bool textInput = false;
  std::string title;          // CP932, as last set
  Placement placement;        // the last move onto the display
  bool frameAwaited = false;  // the window manager's frame was waited for
  bool shown = false;
  // The move onto the display asked while hidden, made at the show.
  enum class Move { kKeep, kTo, kCentre } move = Move::kKeep;
  int32_t moveX = 0, moveY = 0;
  // The part of the frame the window shows (a box's window shows its box).
  SDL_Rect view{0, 0, kFrameWidth, kFrameHeight};
  SDL_Rect drag{0, 0, 0, 0};  // a box's window: where dragging moves it
  bool tellShows = false;     // PLAYER_WINDOW_SHOWS
  std::vector<Showing> showings;
};
State g;
constexpr size_t kFramePixels = static_cast<size_t>(kFrameWidth) * kFrameHeight;
bool g_unwatched = false;  // outlives the window
PointerWarp g_warp;        // outlives the window too: moves asked with none open count
struct FakeFrameState {
  bool on = false;
  Frame frame;
  int32_t lateBy = 0;  // reads of the window system's events before it is known
};
FakeFrameState g_fakeFrame;  // a test's, for every window until cleared

// A read of the window system's events brings a test's late frame nearer.
void NoteEventsRead() {
  if (g_fakeFrame.lateBy > 0) --g_fakeFrame.lateBy;
}

// Reads the window system's events into SDL's queue.
void ReadWindowEvents() {
  SDL_PumpEvents();
  NoteEventsRead();
}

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

void SetError(std::string* error, const char* what) {
  if (error != nullptr) *error = std::string(what) + ": " + SDL_GetError();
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

// The test switch of the player run as a program (window.h): the frame
// PLAYER_WINDOW_FRAME gives, told after the window appeared.
void FrameFromEnvironment() {
  const char* env = std::getenv("PLAYER_WINDOW_FRAME");
  if (env == nullptr || !msgbox::TestMode()) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (std::sscanf(env, "%d %d %d %d", &top, &left, &bottom, &right) != 4) return;
  for (int size : {top, left, bottom, right})
    if (size < 0 || size > 1000) return;
  FakeFrame(Frame{top, left, bottom, right}, 1);
}

// The test switch of the player run as a program (window.h): each show
// written to stderr.
bool ShowsFromEnvironment() {
  const char* env = std::getenv("PLAYER_WINDOW_SHOWS");
  return env != nullptr && std::string(env) == "1" && msgbox::TestMode();
}

bool Windowed() { return (SDL_GetWindowFlags(g.window) & SDL_WINDOW_FULLSCREEN) == 0; }

// The window as it is seen now, noted for the tests.
void NoteShowing() {
  Showing s;
  s.fullScreen = !Windowed();
  int w = 0, h = 0;
  SDL_GetWindowSize(g.window, &w, &h);
  s.width = w;
  s.height = h;
  g.showings.push_back(s);
  if (g.tellShows)
    std::fprintf(stderr, "[window shown] %s %dx%d\n", s.fullScreen ? "full screen" : "in a window",
                 w, h);
}

// Makes the window, its renderer and (watched) its frame texture, hidden,
// of `width` x `height` and centred (full screen: covering the display).
// `software`: SDL's software renderer, quick to make and to end.
bool MakeWindow(const std::string& titleCp932, int32_t width, int32_t height, uint32_t flags,
                bool software, std::string* error);

// The streaming texture each frame is copied into.
bool MakeFrameTexture() {
  if (g.texture != nullptr) return true;
  g.texture = SDL_CreateTexture(g.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                kFrameWidth, kFrameHeight);
  if (g.texture == nullptr) return false;
  // The frame's alpha bytes are not transparency.
  SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_NONE);
  return true;
}

}  // namespace

namespace {

bool MakeWindow(const std::string& titleCp932, int32_t width, int32_t height, uint32_t flags,
                bool software, std::string* error) {
  // The close button asks the game; SDL must not turn it into a quit of its
  // own as well.  Scaling keeps pixels sharp.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    SetError(error, "SDL_InitSubSystem");
    return false;
  }
  g.videoStarted = true;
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
  if (!g_unwatched && !MakeFrameTexture()) {
    SetError(error, "SDL_CreateTexture");
    Close();
    return false;
  }
  // SDL starts with typed text on; the game wants plain keys until a text
  // field asks for text.
  SDL_StopTextInput();
  g.title = titleCp932;
  g.tellShows = ShowsFromEnvironment();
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

}  // namespace

bool OpenHidden(const std::string& titleCp932, bool fullScreen, std::string* error) {
  if (g.window != nullptr) {
    SetTitle(titleCp932);
    return true;
  }
  // Full screen from its making: the window system never has it in a
  // window first.
  const uint32_t flags = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS : 0;
  if (!MakeWindow(titleCp932, kFrameWidth, kFrameHeight, flags, false, error)) return false;
  FrameFromEnvironment();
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

bool ShowsNothing() {
  const std::string driver = VideoDriverName();
  return driver == "dummy" || driver == "offscreen";
}

void ShowWindow() {
  if (g.window == nullptr || g.shown) return;
  SDL_ShowWindow(g.window);
  g.shown = true;
  // The moves asked while hidden, now that the window manager frames it:
  // centred by SDL, a display smaller than the window would leave the
  // title bar above its top.
  if (Windowed()) {
    switch (g.move) {
      case State::Move::kTo: SetPosition(g.moveX, g.moveY); break;
      case State::Move::kCentre: CentreOnDisplay(); break;
      case State::Move::kKeep: KeepOnDisplay(); break;
    }
  }
  g.move = State::Move::kKeep;
  NoteShowing();
}

bool IsShown() { return g.window != nullptr && g.shown; }

std::vector<Showing> Showings() { return g.showings; }

void Close() {
  if (g.texture != nullptr) SDL_DestroyTexture(g.texture);
  if (g.renderer != nullptr) SDL_DestroyRenderer(g.renderer);
  if (g.window != nullptr) SDL_DestroyWindow(g.window);
  if (g.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  g = State{};
}

bool IsOpen() { return g.window != nullptr; }

void SetTitle(const std::string& titleCp932) {
  if (g.window == nullptr) return;
  SDL_SetWindowTitle(g.window, text::Cp932ToUtf8(titleCp932).c_str());
  g.title = titleCp932;
}

std::string Title() { return g.title; }

namespace {

bool NoFrame(const Frame& f) {
  return f.top == 0 && f.left == 0 && f.bottom == 0 && f.right == 0;
}

// The frame as the video driver (or a test's fake) says it now; false when
// the driver cannot say.
bool FrameNow(Frame& frame) {
  frame = Frame{};
  if (g_fakeFrame.on) {
    if (g_fakeFrame.lateBy <= 0) frame = g_fakeFrame.frame;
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
    g.move = State::Move::kTo;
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
    ReadWindowEvents();
    FrameNow(frame);
    if (!NoFrame(frame) || SDL_GetTicks64() >= until) return frame;
    SDL_Delay(5);
  }
}

void FakeFrame(const Frame& frame, int32_t lateBy) {
  g_fakeFrame = FakeFrameState{true, frame, lateBy};
}

void ClearFakeFrame() { g_fakeFrame = FakeFrameState{}; }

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
    g.move = State::Move::kCentre;  // with the frame known at the show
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

Placement LastPlacement() { return g.placement; }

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
  if (g.shown && was != !Windowed()) NoteShowing();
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

void SetUnwatched(bool unwatched) {
  // Watched again: the frame lent is kept from now on, as watched ones are.
  if (!unwatched && g.lentFrame != nullptr) {
    g.lastFrame.assign(g.lentFrame, g.lentFrame + kFramePixels);
    g.lentFrame = nullptr;
  }
  g_unwatched = unwatched;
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

PointerWarp LastPointerWarp() { return g_warp; }

void ClearPointerWarps() { g_warp = PointerWarp{}; }

namespace {

bool Show(const uint32_t* pixels) {
  if (g.renderer == nullptr || !MakeFrameTexture()) return false;
  if (SDL_UpdateTexture(g.texture, nullptr, pixels, kFrameWidth * 4) != 0) return false;
  SDL_SetRenderDrawColor(g.renderer, 0, 0, 0, 255);
  SDL_RenderClear(g.renderer);
  if (SDL_RenderCopy(g.renderer, g.texture, &g.view, nullptr) != 0) return false;
  SDL_RenderPresent(g.renderer);
  return true;
}

// The last frame given to Present, or null.
const uint32_t* KeptFrame() {
  if (g.lentFrame != nullptr) return g.lentFrame;
  return g.lastFrame.empty() ? nullptr : g.lastFrame.data();
}

}  // namespace

bool Present(const uint32_t* pixels) {
  if (g.renderer == nullptr) return false;
  ShowWindow();
  g.overlayShown = false;
  if (g_unwatched) {
    g.lentFrame = pixels;
    return true;
  }
  g.lastFrame.resize(kFramePixels);
  std::memcpy(g.lastFrame.data(), pixels, kFramePixels * sizeof(uint32_t));
  return Show(pixels);
}

bool Represent() {
  const uint32_t* frame = KeptFrame();
  if (g.renderer == nullptr || frame == nullptr) return false;
  ShowWindow();
  g.overlayShown = false;
  return g_unwatched || Show(frame);
}

bool PresentOverlay(const uint32_t* pixels) {
  if (g.renderer == nullptr) return false;
  ShowWindow();
  if (!g_unwatched) return Show(pixels);
  g.overlay.assign(pixels, pixels + kFramePixels);
  g.overlayShown = true;
  return true;
}

bool LastFrame(std::vector<uint32_t>& pixels) {
  const uint32_t* frame = KeptFrame();
  if (g.renderer == nullptr || frame == nullptr) return false;
  pixels.assign(frame, frame + kFramePixels);
  return true;
}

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

bool PushTextInput(const std::string& utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = g.window != nullptr ? SDL_GetWindowID(g.window) : 0;
  std::strncpy(e.text.text, utf8.c_str(), sizeof(e.text.text) - 1);
  return SDL_PushEvent(&e) == 1;
}

bool PushTextEditing(const std::string& utf8, int32_t start, int32_t length) {
  SDL_Event e{};
  e.type = SDL_TEXTEDITING;
  e.edit.windowID = g.window != nullptr ? SDL_GetWindowID(g.window) : 0;
  std::strncpy(e.edit.text, utf8.c_str(), sizeof(e.edit.text) - 1);
  e.edit.start = start;
  e.edit.length = length;
  return SDL_PushEvent(&e) == 1;
}

bool ReadBack(std::vector<uint32_t>& pixels, int32_t& width, int32_t& height) {
  if (g.renderer == nullptr || !MakeFrameTexture() ||
      SDL_GetRendererOutputSize(g.renderer, &width, &height) != 0)
    return false;
  if (g_unwatched) {
    const uint32_t* shown = g.overlayShown ? g.overlay.data() : KeptFrame();
    if (shown != nullptr && !Show(shown)) return false;
  }
  // Drawn again without presenting: what the last present showed.
  SDL_SetRenderDrawColor(g.renderer, 0, 0, 0, 255);
  SDL_RenderClear(g.renderer);
  SDL_RenderCopy(g.renderer, g.texture, &g.view, nullptr);
  SDL_RenderSetLogicalSize(g.renderer, 0, 0);  // read the whole output
  pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  const int rc = SDL_RenderReadPixels(g.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                      width * 4);
  SDL_RenderSetLogicalSize(g.renderer, g.view.w, g.view.h);
  return rc == 0;
}

bool PollEvent(Event& event) {
  if (!g.pending.empty()) {
    event = g.pending.front();
    g.pending.pop_front();
    return true;
  }
  if (g.window == nullptr) return false;
  NoteEventsRead();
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
