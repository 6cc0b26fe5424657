// For tests: the game window's records and fakes (window_records.h), and
// the test switches of the player run as a program.
#include "platform/window_records.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/message_box.h"
#include "platform/window_state.h"

namespace hostwin {

using detail::g;

namespace detail {

FakeFrameState g_fakeFrame;
PointerWarp g_warp;

void NoteEventsRead() {
  if (g_fakeFrame.lateBy > 0) --g_fakeFrame.lateBy;
}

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

void FrameFromEnvironment() {
  const char* env = std::getenv("PLAYER_WINDOW_FRAME");
  if (env == nullptr || !msgbox::TestMode()) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (std::sscanf(env, "%d %d %d %d", &top, &left, &bottom, &right) != 4) return;
  for (int size : {top, left, bottom, right})
    if (size < 0 || size > 1000) return;
  FakeFrame(Frame{top, left, bottom, right}, 1);
}

bool ShowsFromEnvironment() {
  const char* env = std::getenv("PLAYER_WINDOW_SHOWS");
  return env != nullptr && std::string(env) == "1" && msgbox::TestMode();
}

}  // namespace detail

bool IsShown() { return g.window != nullptr && g.shown; }

std::vector<Showing> Showings() { return g.showings; }

Placement LastPlacement() { return g.placement; }

void FakeFrame(const Frame& frame, int32_t lateBy) {
  detail::g_fakeFrame = detail::FakeFrameState{true, frame, lateBy};
}

void ClearFakeFrame() { detail::g_fakeFrame = detail::FakeFrameState{}; }

PointerWarp LastPointerWarp() { return detail::g_warp; }

void ClearPointerWarps() { detail::g_warp = PointerWarp{}; }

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

bool PushCloseButton() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  // The player has one window: its close is taken whatever window it names.
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  return SDL_PushEvent(&e) == 1;
}

}  // namespace hostwin
