#include "core/event_pump.h"

#include <algorithm>

#include "core/load_stop.h"
#include "platform/close_signal.h"
#include "platform/key_state.h"
#include "platform/virtual_keys.h"

namespace {

const EventSource kWindowSource = {&hostwin::PollEvent, &hostwin::WaitEvent};
const EventSource* g_source = &kWindowSource;
KeyEventHook g_keyHook = nullptr;
EventCapture g_capture = nullptr;

using Kind = hostwin::Event::Kind;

LPARAM KeyFlags(const hostwin::Event& e) {
  uint32_t flags = 1;  // repeat count
  if (e.alt) flags |= 1u << 29;
  if (e.kind == Kind::kKeyUp || e.repeat) flags |= 1u << 30;
  if (e.kind == Kind::kKeyUp) flags |= 1u << 31;
  return static_cast<LPARAM>(flags);
}

uint32_t MouseButtonMessage(const hostwin::Event& e) {
  const bool down = e.kind == Kind::kMouseDown;
  switch (e.button) {
    case 1: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case 2: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
  }
}

// The key table answers GetAsyncKeyState; a window that loses the keyboard
// hears no more releases, so its keys all come up.
void KeepKeyTable(const hostwin::Event& e) {
  if (e.kind == Kind::kKeyDown) hostkeys::KeyDown(e.scancode, e.keycode);
  if (e.kind == Kind::kKeyUp) hostkeys::KeyUp(e.scancode);
  if (e.kind == Kind::kDeactivate) hostkeys::ReleaseAll();
}

bool PaintWaiting(HWND window) {
  const std::deque<MSG>& q = WindowContext().queue;
  return std::any_of(q.begin(), q.end(),
                     [window](const MSG& m) { return m.hwnd == window && m.message == WM_PAINT; });
}

}  // namespace

void SetEventSource(const EventSource* source) {
  g_source = source != nullptr ? source : &kWindowSource;
}

void SetKeyEventHook(KeyEventHook hook) { g_keyHook = hook; }

EventCapture SetEventCapture(EventCapture capture) {
  const EventCapture previous = g_capture;
  g_capture = capture;
  return previous;
}

int32_t EventToMessages(const hostwin::Event& e, HWND w, MSG out[3]) {
  switch (e.kind) {
    case Kind::kActivate:
      out[0] = MSG{w, WM_ACTIVATEAPP, 1, 0};
      out[1] = MSG{w, WM_ACTIVATE, WA_ACTIVE, 0};
      out[2] = MSG{w, WM_SETFOCUS, 0, 0};
      return 3;
    case Kind::kDeactivate:
      out[0] = MSG{w, WM_ACTIVATE, WA_INACTIVE, 0};
      out[1] = MSG{w, WM_ACTIVATEAPP, 0, 0};
      out[2] = MSG{w, WM_KILLFOCUS, 0, 0};
      return 3;
    case Kind::kCloseRequest: out[0] = MSG{w, WM_CLOSE, 0, 0}; return 1;
    case Kind::kExpose: out[0] = MSG{w, WM_PAINT, 0, 0}; return 1;
    case Kind::kKeyDown:
    case Kind::kKeyUp: {
      if (e.virtualKey == 0) return 0;
      const bool sys = e.alt || e.virtualKey == VK_F10;
      const bool down = e.kind == Kind::kKeyDown;
      const uint32_t message =
          sys ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
      out[0] = MSG{w, message, e.virtualKey, KeyFlags(e)};
      return 1;
    }
    case Kind::kMouseMove:
    case Kind::kMouseDown:
    case Kind::kMouseUp: {
      const uint32_t message = e.kind == Kind::kMouseMove ? WM_MOUSEMOVE : MouseButtonMessage(e);
      const uint32_t pos =
          (static_cast<uint32_t>(e.x) & 0xFFFFu) | (static_cast<uint32_t>(e.y) << 16);
      out[0] = MSG{w, message, e.buttons, static_cast<LPARAM>(pos)};
      return 1;
    }
    case Kind::kTextInput:
    case Kind::kTextEditing:
    case Kind::kNone: break;
  }
  return 0;
}

void PostEventToMainWindow(const hostwin::Event& e) {
  const HWND w = g_hMainWindow;
  if (w == 0 || !IsWindowHandle(w)) return;
  MSG msgs[3];
  const int32_t n = EventToMessages(e, w, msgs);
  for (int32_t i = 0; i < n; ++i) {
    if (msgs[i].message == WM_PAINT && PaintWaiting(w)) continue;
    PostMessageA(w, msgs[i].message, msgs[i].wParam, msgs[i].lParam);
  }
}

void PostOutsideCloseRequest() {
  const HWND w = g_hMainWindow;
  if (w == 0 || !IsWindowHandle(w) || !hostsig::CloseRequested()) return;
  if (hostsig::TakeCloseRequest()) PostMessageA(w, WM_CLOSE, 0, 0);
}

void PumpEvents() {
  // A load that stopped for a close is over; the close is taken here.
  ForgetLoadStop();
  PostOutsideCloseRequest();
  hostwin::Event e;
  while (g_source->poll(e)) {
    KeepKeyTable(e);
    if (g_keyHook != nullptr && (e.kind == Kind::kKeyDown || e.kind == Kind::kKeyUp)) g_keyHook(e);
    if (g_capture != nullptr) {
      if (!g_capture(e)) break;
      continue;
    }
    PostEventToMainWindow(e);
  }
  ServeWindowContext();
}

bool WaitForWindowEvent(uint32_t timeoutMs) { return g_source->wait(timeoutMs); }
