#include "ui/key_router.h"

#include <cstdlib>

#include "core/event_pump.h"
#include "core/timer.h"
#include "core/winmsg.h"
#include "platform/key_state.h"
#include "platform/text_codec.h"
#include "platform/virtual_keys.h"
#include "ui/dialog.h"
#include "ui/dialog_view.h"
#include "ui/window.h"

namespace ui {
namespace {

using Kind = hostwin::Event::Kind;

bool g_ctrlHeld = false;
bool g_shiftHeld = false;

// The first click of a possible pair.
struct Click {
  uint32_t time = 0;
  int32_t x = 0, y = 0, button = 0;
  bool valid = false;
};
Click g_lastClick;
constexpr uint32_t kDoubleClickMs = 500;
constexpr int32_t kDoubleClickSlop = 4;

LPARAM KeyLParam(const hostwin::Event& e) {
  MSG m[3];
  return EventToMessages(e, 0, m) > 0 ? m[0].lParam : 1;
}

KeyMods Mods() {
  return KeyMods{g_shiftHeld || hostkeys::IsDown(VK_SHIFT),
                 g_ctrlHeld || hostkeys::IsDown(VK_CONTROL)};
}

void KeyDown(cDialog& d, DialogView& v, const hostwin::Event& e) {
  const uint32_t vk = e.virtualKey;
  if (vk == 0) return;
  const HWND h = d.GetHandle();
  const LPARAM lParam = KeyLParam(e);
  const bool composing = v.CompositionOpen();
  if (vk == VK_RETURN) {
    if (composing) return;  // the input method takes it
    PostMessageA(h, WM_KEYDOWN, vk, lParam);
    v.HandleKey(vk, Mods());
    return;
  }
  if (vk == VK_TAB) {
    if (!composing) v.HandleKey(vk, Mods());
    return;
  }
  if (!composing && IsSpecialKey(vk)) {
    PostMessageA(h, WM_HOOKKEY, vk, lParam);
    v.HandleKey(vk, Mods());
    return;
  }
  if (vk == VK_CONTROL) g_ctrlHeld = true;
  if (vk == VK_SHIFT) g_shiftHeld = true;
  PostMessageA(h, WM_KEYDOWN, vk, lParam);
  if (!composing) v.HandleKey(vk, Mods());
}

void Text(DialogView& v, const std::string& utf8) {
  v.SetComposition("");
  // One character at a time, as typing gives them.
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    const std::string ch = utf8.substr(i, n);
    i += n;
    std::string cp932;
    if (!text::Utf8ToCp932Exact(ch, cp932)) continue;  // no CP932 form: refused
    if (cp932.size() == 1 && static_cast<unsigned char>(cp932[0]) < 0x20) continue;
    v.HandleText(cp932);
  }
}

void Mouse(cDialog& d, DialogView& v, const hostwin::Event& e) {
  PointerState& p = Pointer();
  p.x = e.x;
  p.y = e.y;
  p.buttons = e.buttons;
  p.known = true;
  const Rect& client = v.ClientRect();
  const bool overClient = client.Contains(e.x, e.y) && v.ItemAt(e.x, e.y) == nullptr;
  const LPARAM pos = static_cast<LPARAM>((static_cast<uint32_t>(e.x - client.x) & 0xFFFF) |
                                         (static_cast<uint32_t>(e.y - client.y) << 16));
  const HWND h = d.GetHandle();
  switch (e.kind) {
    case Kind::kMouseMove:
      v.MouseMove(e.x, e.y, (e.buttons & 1) != 0);
      if (overClient) PostMessageA(h, WM_MOUSEMOVE, e.buttons, pos);
      return;
    case Kind::kMouseDown: {
      const uint32_t now = timeGetTime();
      const bool twice = g_lastClick.valid && g_lastClick.button == e.button &&
                         now - g_lastClick.time <= kDoubleClickMs &&
                         std::abs(g_lastClick.x - e.x) <= kDoubleClickSlop &&
                         std::abs(g_lastClick.y - e.y) <= kDoubleClickSlop;
      g_lastClick = twice ? Click{} : Click{now, e.x, e.y, e.button, true};
      v.MouseDown(e.x, e.y, e.button, twice);
      if (overClient && e.button == 1)
        PostMessageA(h, twice ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, e.buttons, pos);
      if (overClient && e.button == 3)
        PostMessageA(h, twice ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN, e.buttons, pos);
      return;
    }
    case Kind::kMouseUp:
      v.MouseUp(e.x, e.y, e.button);
      if (overClient && e.button == 1) PostMessageA(h, WM_LBUTTONUP, e.buttons, pos);
      if (overClient && e.button == 3) PostMessageA(h, WM_RBUTTONUP, e.buttons, pos);
      return;
    default:
      return;
  }
}

}  // namespace

bool IsSpecialKey(uint32_t vk) {
  return vk == VK_SPACE || (vk >= VK_LEFT && vk <= VK_DOWN) || vk == VK_DELETE ||
         (vk >= VK_F1 && vk <= VK_F1 + 7);
}

bool CtrlHeld() { return g_ctrlHeld; }

void ResetKeyRouter() {
  g_ctrlHeld = false;
  g_shiftHeld = false;
  g_lastClick = Click{};
}

void RouteEvent(cDialog& d, const hostwin::Event& e) {
  DialogView* v = d.View();
  if (v == nullptr) return;
  switch (e.kind) {
    case Kind::kKeyDown:
      KeyDown(d, *v, e);
      return;
    case Kind::kKeyUp:
      if (e.virtualKey == 0) return;
      if (e.virtualKey == VK_CONTROL) g_ctrlHeld = false;
      if (e.virtualKey == VK_SHIFT) g_shiftHeld = false;
      PostMessageA(d.GetHandle(), WM_KEYUP, e.virtualKey, KeyLParam(e));
      return;
    case Kind::kTextInput:
      Text(*v, e.text);
      return;
    case Kind::kTextEditing:
      v->SetComposition(text::Utf8ToCp932(e.text));
      return;
    case Kind::kMouseMove:
    case Kind::kMouseDown:
    case Kind::kMouseUp:
      Mouse(d, *v, e);
      return;
    case Kind::kCloseRequest:
      // The dialog closes as its close box would, then the program is asked
      // to close.
      PostMessageA(d.GetHandle(), WM_CLOSE, 0, 0);
      if (g_hMainWindow != 0) PostCloseRequest(RunEnd::kUserClosed);
      return;
    case Kind::kActivate:
    case Kind::kDeactivate:
    case Kind::kExpose:
      PostEventToMainWindow(e);
      return;
    case Kind::kNone:
      return;
  }
}

}  // namespace ui

void UnhookKeyboardHooks() { ui::ResetKeyRouter(); }
