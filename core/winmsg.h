#pragma once
// Window messages between the program's logical threads.
//
// The program runs on one OS thread; each of the game's threads is a logical
// context with its own message queue, quit flag and random-number state.
// The window context is the first; a thread started by cThread (core/
// thread.h) runs its procedure at once, nested on the same stack, in a fresh
// context, and ends when the procedure returns.  A context that waits for
// the window (peeks, sleeps, waits for a message) pumps the window's events
// (core/event_pump.h); in any context but the window's the pump also does
// the window thread's work, handing the messages posted to the window
// context's windows to their procedures.
//
// Message numbers keep their Windows values so that the game's code reads as
// it always has.
#include <cstdint>
#include <deque>

#include "core/run_end.h"

using HWND = uint32_t;  // 0: no window
using WPARAM = uint32_t;
using LPARAM = int32_t;
using LRESULT = int32_t;

constexpr uint32_t WM_NULL = 0x0000;
constexpr uint32_t WM_CREATE = 0x0001;
constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_MOVE = 0x0003;
constexpr uint32_t WM_SIZE = 0x0005;
constexpr uint32_t WM_ACTIVATE = 0x0006;
constexpr uint32_t WM_SETFOCUS = 0x0007;
constexpr uint32_t WM_KILLFOCUS = 0x0008;
constexpr uint32_t WM_PAINT = 0x000F;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_ACTIVATEAPP = 0x001C;
constexpr uint32_t WM_GETMINMAXINFO = 0x0024;
constexpr uint32_t WM_COPYDATA = 0x004A;
constexpr uint32_t WM_NOTIFY = 0x004E;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_CHAR = 0x0102;
constexpr uint32_t WM_SYSKEYDOWN = 0x0104;
constexpr uint32_t WM_SYSKEYUP = 0x0105;
constexpr uint32_t WM_INITDIALOG = 0x0110;
constexpr uint32_t WM_COMMAND = 0x0111;
constexpr uint32_t WM_HSCROLL = 0x0114;
constexpr uint32_t WM_VSCROLL = 0x0115;
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_RBUTTONUP = 0x0205;
constexpr uint32_t WM_RBUTTONDBLCLK = 0x0206;
constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr uint32_t WM_MBUTTONUP = 0x0208;
constexpr uint32_t WM_QUERYNEWPALETTE = 0x030F;
constexpr uint32_t WM_PALETTECHANGED = 0x0311;
constexpr uint32_t WM_USER = 0x0400;

constexpr uint32_t WA_INACTIVE = 0;
constexpr uint32_t WA_ACTIVE = 1;

struct MSG {
  HWND hwnd = 0;
  uint32_t message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

using WNDPROC = LRESULT (*)(HWND, uint32_t, WPARAM, LPARAM);

struct POINT {
  int32_t x = 0;
  int32_t y = 0;
};
struct RECT {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// One logical thread.
struct cContext {
  uint32_t nRandState = 1;  // the runtime generator's state of this thread
  std::deque<MSG> queue;
  bool bQuit = false;  // sticky: once quit is posted every peek sees WM_QUIT
  int32_t nExitCode = 0;
  uint32_t nThreadId = 0;  // the target of thread messages while it runs
};

// The context that is running now, and the window thread's context.
cContext& CurrentContext();
cContext& WindowContext();
// The current context's thread id (the window context's is 1; contexts
// that were never started as threads have 0).
uint32_t GetCurrentThreadId();

// Runs code with `ctx` as the current context, restoring the previous one
// afterwards (also when the code throws).
class ContextScope {
 public:
  explicit ContextScope(cContext& ctx);
  ~ContextScope();
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  cContext* previous_;
};

// A started thread's context while its procedure runs: current, reachable
// by its thread id, and counted as running.  When it ends, the windows it
// created are forgotten; when the last running thread ends, the windows
// whose destruction waited for it are destroyed.
uint32_t AllocateThreadId();
class ThreadContextScope {
 public:
  explicit ThreadContextScope(cContext& ctx);
  ~ThreadContextScope();
  ThreadContextScope(const ThreadContextScope&) = delete;
  ThreadContextScope& operator=(const ThreadContextScope&) = delete;

 private:
  cContext* previous_;
  cContext* ctx_;
};
// Threads whose procedures are running now.
int32_t RunningThreadCount();

// Windows: a procedure and the context that owns it.
HWND CreateWindowHandle(WNDPROC proc);
// Forgets a window at once, with the messages waiting for it; no
// WM_DESTROY.
void DestroyWindowHandle(HWND hwnd);
bool IsWindowHandle(HWND hwnd);
// Sends WM_DESTROY and forgets the window.  While a started thread is still
// running this waits until the last one has returned, so that no game loop
// outlives its window.
void DestroyWindow(HWND hwnd);
// The default handling: WM_CLOSE destroys the window; everything else 0.
LRESULT DefWindowProcA(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam);

// Posts to the window's owning context; a null window posts a thread message
// to the current context.  False for a window that does not exist.  A
// posted WM_QUIT sets the context's sticky quit.
bool PostMessageA(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam);
// Posts a thread message; false when no running thread has the id (one
// that has ended, or was never started).
bool PostThreadMessageA(uint32_t threadId, uint32_t message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int32_t exitCode);
// Runs the window procedure now, in the window's context.  0 for a window
// that does not exist.
LRESULT SendMessageA(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam);

constexpr uint32_t PM_NOREMOVE = 0;
constexpr uint32_t PM_REMOVE = 1;
// Pumps the window's events, then takes the first message of the current
// context (any window when hwnd is 0).  Once quit was posted, WM_QUIT is
// answered after the queue is empty, and every time again.
bool PeekMessageA(MSG* msg, HWND hwnd, uint32_t filterMin, uint32_t filterMax, uint32_t remove);
// Nothing to translate: typed text reaches the dialogs as text-input
// events (ui/key_router.h), never as WM_CHAR.  Always false.
bool TranslateMessage(const MSG* msg);
// Hands a window message to its procedure (thread messages go nowhere).
LRESULT DispatchMessageA(const MSG* msg);
// Pumps and waits until the current context has a message or quit.
void WaitMessage();
// The window context's message loop: dispatches every message until
// WM_QUIT, waits for one while `active` reads 0, and sleeps a millisecond
// each turn so that the other contexts run.  What WM_QUIT carried.
WPARAM RunWindowMessageLoop(const int32_t& active);

// The window thread's share of a pump in another context: the messages
// waiting for the window context's windows go to their procedures, in
// order, each once; messages posted meanwhile wait for the next pump.
// Nothing happens while a window procedure is running (the window thread is
// busy then), nor in the window context itself, whose own loop dispatches.
void ServeWindowContext();

// The main window's handle, the target of every close request and sound
// request of the core services and of the window's events.  The shell sets
// it when the window exists.
extern HWND g_hMainWindow;
// The program's close request: WM_CLOSE posted to the main window, its
// reason (core/run_end.h) in the wParam.  The main window notes the reason
// when it takes the request, and the exit status comes of the reasons
// taken: a request taken back from the queue before then counts for
// nothing.
void PostCloseRequest(RunEnd reason);
