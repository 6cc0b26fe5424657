#include "core/winmsg.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/event_pump.h"
#include "core/timer.h"

HWND g_hMainWindow = 0;

void PostCloseRequest(RunEnd reason) {
  PostMessageA(g_hMainWindow, WM_CLOSE, static_cast<WPARAM>(reason), 0);
}

namespace {

constexpr uint32_t kWindowThreadId = 1;

cContext& TheWindowContext() {
  static cContext ctx = [] {
    cContext c;
    c.nThreadId = kWindowThreadId;
    return c;
  }();
  return ctx;
}

cContext* g_current = nullptr;  // null: the window context

cContext& Current() { return g_current != nullptr ? *g_current : TheWindowContext(); }

struct WindowRecord {
  WNDPROC proc = nullptr;
  cContext* owner = nullptr;
};

std::map<HWND, WindowRecord>& Windows() {
  static std::map<HWND, WindowRecord> windows;
  return windows;
}
HWND g_nextHandle = 1;

// Running contexts by thread id.  Never freed: thread objects that live
// until the end of the program may still look here from their destructors.
std::map<uint32_t, cContext*>& Threads() {
  static auto* threads = new std::map<uint32_t, cContext*>{{kWindowThreadId, &TheWindowContext()}};
  return *threads;
}
uint32_t g_nextThreadId = kWindowThreadId + 1;
int32_t g_runningThreads = 0;
std::vector<HWND> g_pendingDestroy;  // waiting for the running threads

// Window procedures of the window context running now.
int32_t g_windowProcDepth = 0;

void PostTo(cContext& ctx, const MSG& msg) {
  if (msg.message == WM_QUIT) {
    ctx.bQuit = true;
    ctx.nExitCode = static_cast<int32_t>(msg.wParam);
    return;
  }
  ctx.queue.push_back(msg);
}

bool Matches(const MSG& m, HWND hwnd, uint32_t filterMin, uint32_t filterMax) {
  if (hwnd != 0 && m.hwnd != hwnd) return false;
  if ((filterMin != 0 || filterMax != 0) && (m.message < filterMin || m.message > filterMax))
    return false;
  return true;
}

}  // namespace

cContext& CurrentContext() { return Current(); }
cContext& WindowContext() { return TheWindowContext(); }
uint32_t GetCurrentThreadId() { return Current().nThreadId; }

ContextScope::ContextScope(cContext& ctx) : previous_(g_current) { g_current = &ctx; }
ContextScope::~ContextScope() { g_current = previous_; }

uint32_t AllocateThreadId() { return g_nextThreadId++; }

ThreadContextScope::ThreadContextScope(cContext& ctx) : previous_(g_current), ctx_(&ctx) {
  if (ctx.nThreadId == 0) ctx.nThreadId = AllocateThreadId();
  Threads()[ctx.nThreadId] = &ctx;
  ++g_runningThreads;
  g_current = &ctx;
}

ThreadContextScope::~ThreadContextScope() {
  g_current = previous_;
  Threads().erase(ctx_->nThreadId);
  // A thread's windows end with it.
  std::vector<HWND> owned;
  for (const auto& [h, rec] : Windows())
    if (rec.owner == ctx_) owned.push_back(h);
  for (HWND h : owned) DestroyWindowHandle(h);
  if (--g_runningThreads > 0) return;
  std::vector<HWND> pending;
  pending.swap(g_pendingDestroy);
  for (HWND h : pending) DestroyWindow(h);
}

int32_t RunningThreadCount() { return g_runningThreads; }

HWND CreateWindowHandle(WNDPROC proc) {
  HWND h = g_nextHandle++;
  Windows()[h] = WindowRecord{proc, &Current()};
  return h;
}

void DestroyWindowHandle(HWND hwnd) {
  auto it = Windows().find(hwnd);
  if (it == Windows().end()) return;
  std::deque<MSG>& q = it->second.owner->queue;
  q.erase(std::remove_if(q.begin(), q.end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }),
          q.end());
  Windows().erase(it);
  if (g_hMainWindow == hwnd) g_hMainWindow = 0;
}

bool IsWindowHandle(HWND hwnd) { return Windows().count(hwnd) != 0; }

void DestroyWindow(HWND hwnd) {
  if (!IsWindowHandle(hwnd)) return;
  if (g_runningThreads > 0) {
    if (std::find(g_pendingDestroy.begin(), g_pendingDestroy.end(), hwnd) == g_pendingDestroy.end())
      g_pendingDestroy.push_back(hwnd);
    return;
  }
  SendMessageA(hwnd, WM_DESTROY, 0, 0);
  DestroyWindowHandle(hwnd);
}

LRESULT DefWindowProcA(HWND hwnd, uint32_t message, WPARAM, LPARAM) {
  if (message == WM_CLOSE) DestroyWindow(hwnd);
  return 0;
}

bool PostMessageA(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
  cContext* target = &Current();
  if (hwnd != 0) {
    auto it = Windows().find(hwnd);
    if (it == Windows().end()) return false;
    target = it->second.owner;
  }
  PostTo(*target, MSG{hwnd, message, wParam, lParam});
  return true;
}

bool PostThreadMessageA(uint32_t threadId, uint32_t message, WPARAM wParam, LPARAM lParam) {
  auto it = Threads().find(threadId);
  if (it == Threads().end()) return false;
  PostTo(*it->second, MSG{0, message, wParam, lParam});
  return true;
}

void PostQuitMessage(int32_t exitCode) {
  Current().bQuit = true;
  Current().nExitCode = exitCode;
}

LRESULT SendMessageA(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
  auto it = Windows().find(hwnd);
  if (it == Windows().end() || it->second.proc == nullptr) return 0;
  const WindowRecord rec = it->second;
  const bool windowThread = rec.owner == &TheWindowContext();
  ContextScope scope(*rec.owner);
  struct Depth {
    bool on;
    explicit Depth(bool o) : on(o) { g_windowProcDepth += on ? 1 : 0; }
    ~Depth() { g_windowProcDepth -= on ? 1 : 0; }
  } depth(windowThread);
  return rec.proc(hwnd, message, wParam, lParam);
}

bool PeekMessageA(MSG* msg, HWND hwnd, uint32_t filterMin, uint32_t filterMax, uint32_t remove) {
  PumpEvents();
  cContext& ctx = Current();
  for (auto it = ctx.queue.begin(); it != ctx.queue.end(); ++it) {
    if (!Matches(*it, hwnd, filterMin, filterMax)) continue;
    *msg = *it;
    if (remove & PM_REMOVE) ctx.queue.erase(it);
    return true;
  }
  if (ctx.bQuit) {
    *msg = MSG{0, WM_QUIT, static_cast<WPARAM>(ctx.nExitCode), 0};
    return true;
  }
  return false;
}

bool TranslateMessage(const MSG*) { return false; }

LRESULT DispatchMessageA(const MSG* msg) {
  if (msg->hwnd == 0) return 0;
  return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void WaitMessage() {
  cContext& ctx = Current();
  for (;;) {
    PumpEvents();
    if (!ctx.queue.empty() || ctx.bQuit) return;
    WaitForWindowEvent(50);
  }
}

WPARAM RunWindowMessageLoop(const int32_t& active) {
  MSG msg{};
  for (;;) {
    if (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return msg.wParam;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    } else if (active == 0) {
      WaitMessage();
    }
    Sleep(1);
  }
}

void ServeWindowContext() {
  cContext& wc = TheWindowContext();
  if (&Current() == &wc || g_windowProcDepth > 0) return;
  // Only the messages already waiting: one pump never runs for ever, even
  // when a procedure posts again each time.
  size_t budget = wc.queue.size();
  size_t i = 0;
  while (budget > 0 && i < wc.queue.size()) {
    --budget;
    if (wc.queue[i].hwnd == 0) {  // thread messages stay for the window loop
      ++i;
      continue;
    }
    const MSG m = wc.queue[i];
    wc.queue.erase(wc.queue.begin() + static_cast<std::ptrdiff_t>(i));
    DispatchMessageA(&m);
  }
}
