#pragma once
// The game window: one SDL window showing 640 x 480 frames, and its events
// in a neutral form.
//
// Windowed, the window is 640 x 480.  Full screen it is a desktop-sized
// window; the frame is scaled to the largest size that keeps its shape and
// the rest is black.  A frame is 640 x 480 pixels of ARGB8888 (alpha is
// ignored), rows top to bottom, 640 pixels per row.  Frame pacing is the
// caller's: presenting never waits for the display.
//
// With SDL's dummy video driver everything works without a display.  What
// tests read of the window, and their fakes, are in window_records.h.
#include <cstdint>
#include <string>
#include <vector>

namespace hostwin {

constexpr int32_t kFrameWidth = 640;
constexpr int32_t kFrameHeight = 480;

struct Event {
  enum class Kind {
    kNone,
    kActivate,      // the window became the active one (also once after Open)
    kDeactivate,    // another window became the active one
    kCloseRequest,  // the close button, or the program was asked to end
    kExpose,        // the window must be drawn again
    kKeyDown,
    kKeyUp,
    kMouseMove,
    kMouseDown,
    kMouseUp,
    kTextInput,    // typed text, committed (by the keyboard or an input method)
    kTextEditing,  // an input method's composition changed (empty text: closed)
  };
  Kind kind = Kind::kNone;
  // Keys: SDL's scancode and keycode as they came, the Windows virtual key
  // (0 when there is none), auto-repeat, and whether Alt was held.
  int32_t scancode = 0;
  int32_t keycode = 0;
  uint32_t virtualKey = 0;
  bool repeat = false;
  bool alt = false;
  // Mouse: the position in frame pixels, the button (1 left, 2 middle,
  // 3 right) and the buttons held after the event (MK_ flags: left 0x01,
  // right 0x02, middle 0x10).
  int32_t x = 0;
  int32_t y = 0;
  int32_t button = 0;
  uint32_t buttons = 0;
  // Text: the typed or composed text (UTF-8); for a composition, the caret
  // and the length of the part being converted, in characters.
  std::string text;
  int32_t editStart = 0;
  int32_t editLength = 0;
};

// Opens the window with a CP932 title and shows it: full screen from the
// start when asked (it never appears in a window first).  False, with
// SDL's reason in `error`, when the video system or the window cannot be
// made.  Opening an open window only sets the title.
bool Open(const std::string& titleCp932, bool fullScreen, std::string* error);
// Opens it as Open does but hidden: nothing is on the screen until
// ShowWindow, or until a picture is presented (Present, Represent,
// PresentOverlay), so that a start that settles its mode later (full screen
// or a place on the display) shows only the window as settled.  While it is
// hidden the moves onto the display wait for the show, where they are made
// with the window manager's frame known; its frame is 0 until then.
bool OpenHidden(const std::string& titleCp932, bool fullScreen, std::string* error);
void ShowWindow();
void Close();
bool IsOpen();

// A window of a box shown when no game window is open: `shown`, a
// rectangle of the frame, in a borderless window of its size, centred on
// the display and hidden until its first picture (or ShowWindow).
// Pictures are still whole frames and the mouse's positions frame pixels;
// only that rectangle is seen.  Dragging
// inside `drag` (frame pixels) moves the window, where a window manager
// does it.  False, with the reason, when a window is open already or the
// video system or the window cannot be made.  Closed with Close.
struct FrameRect {
  int32_t x = 0, y = 0, width = 0, height = 0;
};
bool OpenBox(const std::string& titleCp932, const FrameRect& shown, const FrameRect& drag,
             std::string* error);
// True when the video driver shows its windows to no one (SDL's dummy and
// offscreen drivers); false when no window is open.
bool ShowsNothing();
// True when there is no display to show a window on: no video driver was
// asked for by name (SDL_VIDEODRIVER), and the one SDL takes shows its
// windows to no one (it reached no X11 or Wayland server and fell back to
// its offscreen or dummy driver); `driver` is the one it took.  Asked with
// no window open, it starts SDL's video system, which the next window
// opened goes on with and Close ends.  False, with `driver` empty, where
// that system cannot start: opening the window says why.
bool NoDisplay(std::string& driver);
// The displays the environment names for SDL to reach, as
// "DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0" or both joined by " and ";
// empty when it names none.
std::string DisplaysNamed();

void SetTitle(const std::string& titleCp932);
// The title as last set (CP932); for tests.
std::string Title();
// The window's outer top-left corner on the screen (its frame included),
// and moving it there, or as near as keeps the window on the display
// (hostdisplay::PlaceOnDisplay over the display's usable area: the title
// bar and as much of the window as fits).  False when no window is open.
bool GetPosition(int32_t& x, int32_t& y);
bool SetPosition(int32_t x, int32_t y);
// Moves a window that stands off the display back onto it, as SetPosition
// does; Open, SetClientSize and leaving full screen do it too.  Centring
// puts the window in the middle of the display's usable area.  Both leave a
// full-screen window alone; false when no window is open.
bool KeepOnDisplay();
bool CentreOnDisplay();
// The sizes of the window's frame (its borders and title bar) around the
// picture, as the window system gives them; all 0 where it gives none (no
// window manager, full screen, SDL's dummy driver).  A window manager
// makes the frame after the window appears and says its sizes through the
// window system's events, so the first ask of an open window reads those
// events (they stay queued for PollEvent) for up to kFrameWaitMs until the
// sizes come; placing the window fits the whole frame from the start.
struct Frame {
  int32_t top = 0, left = 0, bottom = 0, right = 0;
};
constexpr uint32_t kFrameWaitMs = 200;
Frame WindowFrame();
// Switches between the 640 x 480 window and full screen.
bool SetFullScreen(bool fullScreen);
bool IsFullScreen();

// A window the user may resize (the frame is scaled into it, letterboxed),
// its inner size, and maximising.  False when no window is open.
bool SetResizable(bool resizable);
bool GetClientSize(int32_t& width, int32_t& height);
bool SetClientSize(int32_t width, int32_t height);
bool Maximize();
bool IsMaximized();
bool IsMinimized();

// Moves the mouse pointer onto the frame pixel (x, y), as SetCursorPos
// does on Windows: to the middle of that pixel as the window shows it, so
// scaled and letterboxed in full screen or in a resized window.  A point
// outside the frame is moved to its nearest edge first.  The move arrives
// as a mouse-move event at that frame pixel, where the system lets a
// program move the pointer (SDL's dummy driver does).  False when no window
// is open: the pointer stays where it is (the move is still recorded).
bool WarpPointer(int32_t x, int32_t y);

// Uploads one frame and shows it.  False when no window is open or SDL
// refuses.  The frame is kept as the last presented one (unwatched, see
// SetUnwatched, only where its caller holds it).
bool Present(const uint32_t* pixels);
// Shows the last presented frame again (the window was exposed or
// resized), in place of an overlay; false when none was presented since
// the window opened.
bool Represent();
// Shows a picture drawn over the last presented frame (a dialog) without
// taking its place as the last presented frame.
bool PresentOverlay(const uint32_t* pixels);
// A copy of the last frame given to Present (640 x 480); false when none
// was presented since the window opened.
bool LastFrame(std::vector<uint32_t>& pixels);

// A window nobody watches (a headless run): from now on Present and
// PresentOverlay keep what they are given but leave the renderer alone,
// and ReadBack draws what was last given before it reads.  Every call
// answers as before; only the work nobody would see is left out.  That
// includes the copy of each frame: an unwatched window borrows the frame
// given to Present, so LastFrame and ReadBack answer what was presented
// only while its caller still holds those pixels, unchanged, and reading
// one whose buffer is gone is an error.  Nothing reads it in a headless
// run: its boxes are answered without being drawn (msgbox::TestMode), and
// a re-present (Represent) reads no pixels.  Going back to watched keeps a
// copy of the borrowed frame.
void SetUnwatched(bool unwatched);

// The picture the window shows for the last frame, as the renderer makes
// it (output size, scaled and letterboxed when full screen); for tests.
bool ReadBack(std::vector<uint32_t>& pixels, int32_t& width, int32_t& height);

// Takes the next event; false when none is waiting (or no window is open).
bool PollEvent(Event& event);
// Waits up to `timeoutMs` for an event to arrive, without taking it.
bool WaitEvent(uint32_t timeoutMs);
// True when the close button's event (or the program's quit) waits among
// the window system's events, which are read into the queue and stay there
// for PollEvent; looked for at most every 10 ms, false in between.  For a
// long load, which takes no events while it runs.
bool CloseEventWaiting();

// Typed text: off while the game runs (keys stay plain keys, no input
// method takes them); on while a text field has the focus.  The rectangle
// (frame pixels) tells an input method where to show its candidates.
void StartTextInput(int32_t x, int32_t y, int32_t width, int32_t height);
void StopTextInput();
bool TextInputActive();

// The Windows virtual key of an SDL keycode (0 for keys without one).
uint32_t VirtualKeyOf(int32_t keycode);

// The video driver and renderer in use ("dummy", "software"); empty when
// no window is open.
std::string VideoDriverName();
std::string RendererName();

}  // namespace hostwin
