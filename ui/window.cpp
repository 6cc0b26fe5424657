#include "ui/window.h"

#include <cstdio>
#include <map>

#include "core/report.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "ui/control_group.h"
#include "ui/ui_theme.h"

namespace {
ui::PointerState g_pointer;
// One latch per button for the whole program: pressed is reported once.
bool g_leftLatch = false;
bool g_rightLatch = false;
}  // namespace

namespace ui {
PointerState& Pointer() { return g_pointer; }
void ResetPointer() {
  g_pointer = PointerState{};
  g_leftLatch = g_rightLatch = false;
}
void MovePointer(int32_t x, int32_t y) {
  if (msgbox::TestMode())
    std::fprintf(stderr, "[pointer] %d,%d\n", static_cast<int>(x), static_cast<int>(y));
  hostwin::WarpPointer(x, y);
}
}  // namespace ui

namespace {

constexpr uint32_t MK_LBUTTON = 0x01;
constexpr uint32_t MK_RBUTTON = 0x02;
constexpr int32_t kWorkWidth = hostwin::kFrameWidth;
constexpr int32_t kWorkHeight = hostwin::kFrameHeight;

std::map<HWND, cWindow*>& Objects() {
  static std::map<HWND, cWindow*> objects;
  return objects;
}

int32_t Width(const RECT& r) { return r.right - r.left; }
int32_t Height(const RECT& r) { return r.bottom - r.top; }

}  // namespace

void cMouseState::Update(uint32_t mask) {
  const bool wasLeft = bLeftDown, wasRight = bRightDown;
  const uint32_t held = ui::Pointer().buttons;
  const bool left = (held & MK_LBUTTON) != 0, right = (held & MK_RBUTTON) != 0;
  if (mask & 1) {
    bLeftDown = left;
    bRightDown = right;
  }
  if (mask & 2) {
    bLeftPressed = left && !g_leftLatch;
    bRightPressed = right && !g_rightLatch;
    g_leftLatch = left;
    g_rightLatch = right;
  }
  if (mask & 4) {
    bLeftReleased = wasLeft && !left;
    bRightReleased = wasRight && !right;
  }
}

cWindow::cWindow() { Reset(); }

cWindow::~cWindow() { Detach(); }

void cWindow::Reset() {
  Detach();
  m_hWnd = 0;
  m_nTemplateId = 0;
  m_hParent = 0;
  m_lpData = nullptr;
  m_rcUsable = m_rcWanted = m_rcClient = m_rcWindow = RECT{};
  m_Mouse = m_MousePrev = cMouseState{};
  m_szMin = m_szMax = POINT{};
  m_dwStyle = 0;
  m_bMenu = m_bToolbar = m_bStatus = false;
  m_nStoredValue = 0;
  m_nFlags = 0;
  m_nBorder = m_nCaption = 0;
  m_bFirstLayout = false;
  m_bCommandGuard = false;
  m_strName.clear();
  m_nStoredX = m_nStoredY = kNoStoredPos;
  m_lpOwnerWnd = m_lpParentWnd = nullptr;
  m_bCentre = false;
  if (m_lpGroup != nullptr) m_lpGroup->m_Windows.Remove(this);
  m_lpGroup = nullptr;
}

void cWindow::Init(uint16_t templateId, HWND parent, void* data) {
  m_nTemplateId = templateId;
  m_hParent = parent;
  m_lpData = data;
}

void cWindow::SetGeometry(int32_t clientWidth, int32_t clientHeight, int32_t minWidth,
                          int32_t minHeight, int32_t maxWidth, int32_t maxHeight, uint32_t style,
                          bool menu, bool toolbar, bool statusBar, int32_t stored, uint32_t flags) {
  m_rcWanted = RECT{0, 0, clientWidth, clientHeight};
  m_szMin = POINT{minWidth, minHeight};
  m_szMax = POINT{maxWidth, maxHeight};
  m_dwStyle = style;
  m_bMenu = menu;
  m_bToolbar = toolbar;
  m_bStatus = statusBar;
  m_nStoredValue = stored;
  m_nFlags = flags;
  if (m_hWnd == 0) m_rcClient = m_rcWanted;
  CalcFrame();
}

void cWindow::CalcFrame() {
  m_nCaption = (m_dwStyle & WS_CAPTION) == WS_CAPTION ? ui::kCaptionHeight : 0;
  m_nBorder = (m_dwStyle & (WS_THICKFRAME | WS_DLGFRAME)) != 0 ? ui::kBorder
              : (m_dwStyle & WS_BORDER) != 0                   ? 1
                                                               : 0;
  m_rcWindow.right = m_rcWindow.left + Width(m_rcClient) + 2 * m_nBorder;
  m_rcWindow.bottom = m_rcWindow.top + Height(m_rcClient) + 2 * m_nBorder + m_nCaption;
  m_rcUsable = RECT{0, 0, Width(m_rcClient), Height(m_rcClient)};
}

void cWindow::UpdateStyle() { CalcFrame(); }
void cWindow::AddStyle(uint32_t bits) {
  m_dwStyle |= bits;
  CalcFrame();
}
void cWindow::RemoveStyle(uint32_t bits) {
  m_dwStyle &= ~bits;
  CalcFrame();
}

void cWindow::Move(int32_t x, int32_t y) {
  const int32_t w = Width(m_rcWindow), h = Height(m_rcWindow);
  m_rcWindow = RECT{x, y, x + w, y + h};
  m_nStoredX = x;
  m_nStoredY = y;
  CalcFrame();
}

POINT cWindow::GetPos() const { return POINT{m_rcWindow.left, m_rcWindow.top}; }

bool cWindow::GetClientRect(RECT* rect) const {
  if (m_hWnd == 0 || rect == nullptr) return false;
  *rect = RECT{0, 0, Width(m_rcClient), Height(m_rcClient)};
  return true;
}

void cWindow::Resize(int32_t width, int32_t height) {
  m_rcClient = RECT{0, 0, width, height};
  CalcFrame();
}

void cWindow::SetClientSize(int32_t x, int32_t y, int32_t width, int32_t height) {
  m_rcClient = RECT{0, 0, width, height};
  m_rcWindow.left = x;
  m_rcWindow.top = y;
  CalcFrame();
  Move(x, y);
}

void cWindow::CenterOnDesktop() {
  Move((kWorkWidth - Width(m_rcWindow)) / 2, (kWorkHeight - Height(m_rcWindow)) / 2);
}

void cWindow::SetStoredPos(int32_t x, int32_t y) {
  m_nStoredX = x;
  m_nStoredY = y;
}

void cWindow::SetPlacement(cWindow* owner, cWindow* parent, bool centre) {
  m_lpOwnerWnd = owner;
  m_lpParentWnd = parent;
  m_bCentre = centre;
}

void cWindow::PlaceInitial() {
  int32_t x = 0, y = 0;
  const int32_t w = Width(m_rcWindow), h = Height(m_rcWindow);
  bool stored = false;
  if (m_lpOwnerWnd != nullptr) {
    const POINT p = m_lpOwnerWnd->GetPos();
    x = p.x;
    y = p.y;
    if (m_bCentre) {
      x += Width(m_lpOwnerWnd->m_rcClient) / 2 - Width(m_rcClient) / 2;
      y += Height(m_lpOwnerWnd->m_rcClient) / 2 - Height(m_rcClient) / 2;
    }
  } else if (m_lpParentWnd != nullptr) {
    const POINT p = m_lpParentWnd->GetPos();
    x = p.x;
    y = p.y;
    if (m_bCentre) {
      const cWindow& o = *m_lpParentWnd;
      x = o.m_rcWindow.left + o.FrameLeft() + (Width(o.m_rcClient) - Width(m_rcClient)) / 2 -
          FrameLeft();
      y = o.m_rcWindow.top + o.FrameTop() + (Height(o.m_rcClient) - Height(m_rcClient)) / 2 -
          FrameTop();
    }
  } else if (m_nStoredX != kNoStoredPos && m_nStoredY != kNoStoredPos) {
    x = m_nStoredX;
    y = m_nStoredY;
    stored = true;
  } else {
    return;
  }
  // Kept inside the frame.
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  if (x + w > kWorkWidth) x = kWorkWidth - w;
  if (y + h > kWorkHeight) y = kWorkHeight - h;
  if (stored) SetStoredPos(x, y);
  Move(x, y);
}

void cWindow::GetMinMaxInfo(MINMAXINFO* info) const {
  if (info == nullptr) return;
  const int32_t fw = 2 * m_nBorder, fh = 2 * m_nBorder + m_nCaption;
  info->ptMinTrackSize = POINT{m_szMin.x + fw, m_szMin.y + fh};
  info->ptMaxTrackSize = POINT{m_szMax.x + fw, m_szMax.y + fh};
}

void cWindow::SetText(const std::string& text) {
  m_strName = text;
  if (m_hWnd != 0 && m_hWnd == g_hMainWindow) hostwin::SetTitle(text);
}

int32_t cWindow::UpdateMouse(int32_t always, uint32_t mask) {
  const ui::PointerState& p = ui::Pointer();
  const int32_t x = p.x - (m_rcWindow.left + FrameLeft()) - m_rcUsable.left;
  const int32_t y = p.y - (m_rcWindow.top + FrameTop()) - m_rcUsable.top;
  const bool inside = x >= 0 && y >= 0 && x < Width(m_rcUsable) && y < Height(m_rcUsable);
  if (always == 0 && !inside) return 0;
  m_Mouse.x = x;
  m_Mouse.y = y;
  m_Mouse.nScreenX = m_rcWindow.left + x;
  m_Mouse.nScreenY = m_rcWindow.top + y + FrameTop();
  m_Mouse.Update(mask);
  return 1;
}

HWND cWindow::CreateFrameWindow(cControlGroup* group) {
  if (m_hWnd != 0) return m_hWnd;
  if (m_dwStyle == 0) m_dwStyle = WS_POPUP;
  m_rcClient = RECT{0, 0, kWorkWidth, kWorkHeight};
  m_rcWindow.left = m_rcWindow.top = 0;
  CalcFrame();
  Attach(CreateWindowHandle(&cWindow::WindowThunk));
  if (group != nullptr && m_hWnd != 0) {
    m_lpGroup = group;
    group->m_Windows.Add(this);
  }
  return m_hWnd;
}

void cWindow::DestroyFrameWindow() {
  const HWND h = m_hWnd;
  if (h == 0) return;
  DestroyWindow(h);  // WM_DESTROY reaches WndProc first
  Detach();
  m_hWnd = 0;
  if (m_lpGroup != nullptr) m_lpGroup->m_Windows.Remove(this);
  m_lpGroup = nullptr;
}

cWindow* cWindow::FromHandle(HWND hwnd) {
  auto it = Objects().find(hwnd);
  return it == Objects().end() ? nullptr : it->second;
}

void cWindow::Attach(HWND hwnd) {
  m_hWnd = hwnd;
  if (hwnd != 0) Objects()[hwnd] = this;
}

void cWindow::Detach() {
  for (auto it = Objects().begin(); it != Objects().end();) {
    if (it->second == this)
      it = Objects().erase(it);
    else
      ++it;
  }
}

LRESULT cWindow::WindowThunk(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
  cWindow* w = FromHandle(hwnd);
  return w != nullptr ? w->WndProc(hwnd, message, wParam, lParam) : 0;
}

LRESULT cWindow::DialogThunk(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
  cWindow* w = FromHandle(hwnd);
  return w != nullptr ? w->DlgProc(hwnd, message, wParam, lParam) : 0;
}

void cWindow::OnCommand(WPARAM, LPARAM) {}
void cWindow::OnMouseMove(WPARAM, LPARAM) {}
void cWindow::OnLButtonDown(WPARAM, LPARAM) {}
void cWindow::OnRButtonDown(WPARAM, LPARAM) {}
void cWindow::OnLButtonDblClk(WPARAM, LPARAM) {}
void cWindow::OnRButtonDblClk(WPARAM, LPARAM) {}
void cWindow::OnLButtonUp(WPARAM, LPARAM) {}
void cWindow::OnRButtonUp(WPARAM, LPARAM) {}
LRESULT cWindow::DlgProc(HWND, uint32_t, WPARAM, LPARAM) { return 0; }

LRESULT cWindow::WndProc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
  m_hWnd = hwnd;
  if (message == WM_COMMAND) {
    if (m_bCommandGuard) return 0;  // a command while one is handled is dropped
    m_bCommandGuard = true;
  }
  if (!m_bFirstLayout) m_bFirstLayout = true;  // no toolbar or status bar to wait for
  if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP) {
    // The pointer as the message tells it (client pixels, MK_ buttons).
    ui::PointerState& p = ui::Pointer();
    const auto packed = static_cast<uint32_t>(lParam);
    p.x = m_rcWindow.left + FrameLeft() + static_cast<int16_t>(packed & 0xFFFF);
    p.y = m_rcWindow.top + FrameTop() + static_cast<int16_t>(packed >> 16);
    p.buttons = wParam;
    p.known = true;
  }
  UpdateMouse(0, 7);
  switch (message) {
    case WM_DESTROY:
      m_hWnd = 0;
      return 1;
    case WM_MOVE: {
      const auto packed = static_cast<uint32_t>(lParam);
      const auto x = static_cast<int16_t>(packed & 0xFFFF), y = static_cast<int16_t>(packed >> 16);
      Move(x - FrameLeft(), y - FrameTop());
      return 1;
    }
    case WM_SIZE:
      UpdateStyle();
      return 1;
    case WM_ACTIVATEAPP:
      return 1;
    case WM_PAINT:
      OnPaint();
      return 1;
    case WM_GETMINMAXINFO:
      return 1;
    case WM_COMMAND:
      OnCommand(wParam, lParam);
      ClearCommandGuard();
      return 1;
    case WM_MOUSEMOVE:
      OnMouseMove(wParam, lParam);
      return 1;
    case WM_LBUTTONDOWN:
      OnLButtonDown(wParam, lParam);
      return 1;
    case WM_LBUTTONUP:
      OnLButtonUp(wParam, lParam);
      return 1;
    case WM_LBUTTONDBLCLK:
      OnLButtonDblClk(wParam, lParam);
      return 1;
    case WM_RBUTTONDOWN:
      OnRButtonDown(wParam, lParam);
      return 1;
    case WM_RBUTTONUP:
      OnRButtonUp(wParam, lParam);
      return 1;
    case WM_RBUTTONDBLCLK:
      OnRButtonDblClk(wParam, lParam);
      return 1;
    default:
      return 0;
  }
}
