#pragma once
// Window messages between the program's logical threads.
//
// The program runs on one OS thread; each of the game's threads is a logical
// context with its own message queue, quit flag and random-number state.
// Message numbers keep their Windows values so that the game's code reads as
// it always has.  This is the small core of the message layer: contexts,
// windows with a procedure, post, send and peek.
#include <cstdint>
#include <deque>

using HWND = uint32_t;  // 0: no window
using WPARAM = uint32_t;
using LPARAM = int32_t;
using LRESULT = int32_t;

constexpr uint32_t WM_NULL = 0x0000;
constexpr uint32_t WM_CREATE = 0x0001;
constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_ACTIVATEAPP = 0x001C;
constexpr uint32_t WM_USER = 0x0400;

struct MSG {
  HWND hwnd = 0;
  uint32_t message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

using WNDPROC = LRESULT (*)(HWND, uint32_t, WPARAM, LPARAM);

// One logical thread.
struct cContext {
  uint32_t nRandState = 1;  // the runtime generator's state of this thread
  std::deque<MSG> queue;
  bool bQuit = false;  // sticky: once quit is posted every peek sees WM_QUIT
  int32_t nExitCode = 0;
};

// The context that is running now, and the window thread's context.
cContext& CurrentContext();
cContext& WindowContext();

// Runs `fn` with `ctx` as the current context, restoring the previous one
// afterwards (also when `fn` throws).
class ContextScope {
 public:
  explicit ContextScope(cContext& ctx);
  ~ContextScope();
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  cContext* previous_;
};

// Windows: a procedure and the context that owns it.
HWND CreateWindowHandle(WNDPROC proc);
void DestroyWindowHandle(HWND hwnd);
bool IsWindowHandle(HWND hwnd);

// Posts to the window's owning context; a null window posts a thread message
// to the current context.  False for a window that does not exist.
bool PostMessageA(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int32_t exitCode);
// Runs the window procedure now, in the window's context.  0 for a window
// that does not exist.
LRESULT SendMessageA(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam);

constexpr uint32_t PM_NOREMOVE = 0;
constexpr uint32_t PM_REMOVE = 1;
// Takes the first message of the current context (any window when hwnd is
// 0).  Once quit was posted, WM_QUIT is answered after the queue is empty,
// and every time again.
bool PeekMessageA(MSG* msg, HWND hwnd, uint32_t filterMin, uint32_t filterMax, uint32_t remove);

// The main window's handle, the target of every close request and sound
// request of the core services.  The shell sets it when the window exists.
extern HWND g_hMainWindow;
