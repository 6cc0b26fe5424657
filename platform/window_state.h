#pragma once
// Inside the game window (window.h): the state its parts share, and the
// helpers one part gives the others.  The window's own parts are
// window.cpp (opening and closing), window_events.cpp (events and the
// pointer), window_keys.cpp (the virtual key of an SDL keycode),
// window_close_peek.cpp (a close waiting during a long load),
// window_place.cpp (placement, frame and size), window_present.cpp
// (showing and presenting), window_text.cpp (typed text) and
// window_records.cpp (the tests' records and fakes).
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/window.h"
#include "platform/window_records.h"

namespace hostwin::detail {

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
// The one window; State{} while none is open (window.cpp).
extern State g;
extern bool g_unwatched;  // outlives the window (window_present.cpp)

// A test's frame (FakeFrame), for every window until cleared
// (window_records.cpp).
struct FakeFrameState {
  bool on = false;
  Frame frame;
  int32_t lateBy = 0;  // reads of the window system's events before it is known
};
extern FakeFrameState g_fakeFrame;
// The pointer moves asked for; outlives the window too: moves asked with
// none open count (window_records.cpp).
extern PointerWarp g_warp;

// window_events.cpp: reads the window system's events into SDL's queue.
void ReadWindowEvents();
// window_place.cpp: the open window is not full screen.
bool Windowed();
// window_present.cpp: makes the streaming texture each frame is copied
// into, once; false when the renderer refuses.
bool MakeFrameTexture();

// window_records.cpp, the tests' records and switches:
// a read of the window system's events brings a test's late frame nearer;
void NoteEventsRead();
// the window as it is seen now, noted (and told, with PLAYER_WINDOW_SHOWS);
void NoteShowing();
// the test switches of the player run as a program (window_records.h):
// the frame PLAYER_WINDOW_FRAME gives, and whether each show is told.
void FrameFromEnvironment();
bool ShowsFromEnvironment();

}  // namespace hostwin::detail
