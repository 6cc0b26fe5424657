#include "core/winmsg.h"

#include <map>

HWND g_hMainWindow = 0;

namespace {

cContext g_windowContext;
cContext* g_current = &g_windowContext;

struct WindowRecord {
  WNDPROC proc = nullptr;
  cContext* owner = nullptr;
};

std::map<HWND, WindowRecord>& Windows() {
  static std::map<HWND, WindowRecord> windows;
  return windows;
}
HWND g_nextHandle = 1;

}  // namespace

cContext& CurrentContext() { return *g_current; }
cContext& WindowContext() { return g_windowContext; }

ContextScope::ContextScope(cContext& ctx) : previous_(g_current) { g_current = &ctx; }
ContextScope::~ContextScope() { g_current = previous_; }

HWND CreateWindowHandle(WNDPROC proc) {
  HWND h = g_nextHandle++;
  Windows()[h] = WindowRecord{proc, g_current};
  return h;
}

void DestroyWindowHandle(HWND hwnd) {
  Windows().erase(hwnd);
  if (g_hMainWindow == hwnd) g_hMainWindow = 0;
}

bool IsWindowHandle(HWND hwnd) { return Windows().count(hwnd) != 0; }

bool PostMessageA(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
  cContext* target = g_current;
  if (hwnd != 0) {
    auto it = Windows().find(hwnd);
    if (it == Windows().end()) return false;
    target = it->second.owner;
  }
  target->queue.push_back(MSG{hwnd, message, wParam, lParam});
  return true;
}

void PostQuitMessage(int32_t exitCode) {
  g_current->bQuit = true;
  g_current->nExitCode = exitCode;
}

LRESULT SendMessageA(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
  auto it = Windows().find(hwnd);
  if (it == Windows().end() || it->second.proc == nullptr) return 0;
  WindowRecord rec = it->second;
  ContextScope scope(*rec.owner);
  return rec.proc(hwnd, message, wParam, lParam);
}

bool PeekMessageA(MSG* msg, HWND hwnd, uint32_t filterMin, uint32_t filterMax, uint32_t remove) {
  cContext& ctx = *g_current;
  for (auto it = ctx.queue.begin(); it != ctx.queue.end(); ++it) {
    if (hwnd != 0 && it->hwnd != hwnd) continue;
    if ((filterMin != 0 || filterMax != 0) && (it->message < filterMin || it->message > filterMax))
      continue;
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
