#pragma once
// cWindow: one window of the program inside the 640 x 480 frame, with its
// geometry, the mouse over it and its messages dispatched to handlers.
//
// Coordinates are frame pixels: (0, 0) is the main window's top-left
// corner, so "the main window's position plus (dx, dy)" is (dx, dy), and
// the frame is the desktop work area that placements are kept inside.
// Scroll bars, toolbars, status bars and menus of a window's own are not
// made: their flags are kept and take no room.
#include <cstdint>
#include <string>

#include "core/winmsg.h"

class cControlGroup;

// Window styles: the bits the frame arithmetic reads.
constexpr uint32_t WS_POPUP = 0x80000000u;
constexpr uint32_t WS_CAPTION = 0x00C00000u;  // WS_BORDER | WS_DLGFRAME
constexpr uint32_t WS_BORDER = 0x00800000u;
constexpr uint32_t WS_DLGFRAME = 0x00400000u;
constexpr uint32_t WS_VSCROLL = 0x00200000u;
constexpr uint32_t WS_HSCROLL = 0x00100000u;
constexpr uint32_t WS_SYSMENU = 0x00080000u;
constexpr uint32_t WS_THICKFRAME = 0x00040000u;

struct MINMAXINFO {
  POINT ptReserved, ptMaxSize, ptMaxPosition, ptMinTrackSize, ptMaxTrackSize;
};

constexpr int32_t kNoStoredPos = -1000;

// The buttons over a window, as the last update saw them.
class cMouseState {
 public:
  // Mask bit 0: the down flags follow the buttons; bit 1: the pressed flags
  // are set at the first update that finds a button down (one latch per
  // button for the whole program); bit 2: the released flags are set when a
  // button was down at the previous update and is not now.
  void Update(uint32_t mask);

  int32_t x = 0, y = 0;  // relative to the usable area
  int32_t nScreenX = 0, nScreenY = 0;
  uint32_t nMask = 7;
  bool bLeftDown = false, bRightDown = false;
  bool bLeftPressed = false, bRightPressed = false;
  bool bLeftReleased = false, bRightReleased = false;
};

class cWindow {
 public:
  cWindow();
  virtual ~cWindow();
  cWindow(const cWindow&) = delete;
  cWindow& operator=(const cWindow&) = delete;

  // Back to the constructor's state (no window, stored position -1000).
  void Reset();
  void Init(uint16_t templateId, HWND parent, void* data);

  // Geometry.  The client sizes are those wanted at creation.
  void SetGeometry(int32_t clientWidth, int32_t clientHeight, int32_t minWidth, int32_t minHeight,
                   int32_t maxWidth, int32_t maxHeight, uint32_t style, bool menu, bool toolbar,
                   bool statusBar, int32_t stored, uint32_t flags);
  void CalcFrame();
  void UpdateStyle();
  void AddStyle(uint32_t bits);
  void RemoveStyle(uint32_t bits);
  uint32_t GetStyle() const { return m_dwStyle; }
  void Move(int32_t x, int32_t y);
  POINT GetPos() const;
  bool GetClientRect(RECT* rect) const;
  // The window's rectangle in the frame.
  RECT GetWindowRect() const { return m_rcWindow; }
  void Resize(int32_t width, int32_t height);
  void SetClientSize(int32_t x, int32_t y, int32_t width, int32_t height);
  void CenterOnDesktop();
  void PlaceInitial();
  void GetMinMaxInfo(MINMAXINFO* info) const;
  int32_t GetStatusHeight() const { return 0; }
  int32_t GetToolbarHeight() const { return 0; }
  // The frame around the client area: left, top, right, bottom.
  int32_t FrameLeft() const { return m_nBorder; }
  int32_t FrameTop() const { return m_nBorder + m_nCaption; }
  void SetText(const std::string& text);
  const std::string& GetText() const { return m_strName; }

  // The stored position (kNoStoredPos: none) and what PlaceInitial places by.
  void SetStoredPos(int32_t x, int32_t y);
  POINT GetStoredPos() const { return POINT{m_nStoredX, m_nStoredY}; }
  void SetPlacement(cWindow* owner, cWindow* parent, bool centre);

  int32_t UpdateMouse(int32_t always, uint32_t mask);
  const cMouseState& Mouse() const { return m_Mouse; }

  HWND GetHandle() const { return m_hWnd; }
  void* GetData() const { return m_lpData; }
  uint16_t GetTemplateId() const { return m_nTemplateId; }
  void ClearCommandGuard() { m_bCommandGuard = false; }

  // The hook for the main window: makes a window of this object that
  // covers the whole frame and hands its messages to WndProc.  With a
  // control group the window is on its window list until it goes.
  HWND CreateFrameWindow(cControlGroup* group = nullptr);
  void DestroyFrameWindow();
  // The object that owns a window handle (null for none).
  static cWindow* FromHandle(HWND hwnd);

  // Handlers, in slot order.
  virtual void Nop() {}
  virtual void OnCommand(WPARAM wParam, LPARAM lParam);
  virtual void OnMouseMove(WPARAM wParam, LPARAM lParam);
  virtual void OnLButtonDown(WPARAM wParam, LPARAM lParam);
  virtual void OnRButtonDown(WPARAM wParam, LPARAM lParam);
  virtual void OnLButtonDblClk(WPARAM wParam, LPARAM lParam);
  virtual void OnRButtonDblClk(WPARAM wParam, LPARAM lParam);
  virtual void OnLButtonUp(WPARAM wParam, LPARAM lParam);
  virtual void OnRButtonUp(WPARAM wParam, LPARAM lParam);
  virtual LRESULT DlgProc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT WndProc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam);
  virtual void RefreshLists() {}
  virtual void OnPaint() {}

 protected:
  // Windows of the program and their objects.
  void Attach(HWND hwnd);
  void Detach();
  static LRESULT WindowThunk(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam);
  static LRESULT DialogThunk(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam);

  HWND m_hWnd = 0;
  uint16_t m_nTemplateId = 0;
  HWND m_hParent = 0;
  void* m_lpData = nullptr;
  RECT m_rcUsable;  // inside the client area
  cMouseState m_Mouse, m_MousePrev;
  RECT m_rcWanted;  // client size wanted at creation
  RECT m_rcClient;
  RECT m_rcWindow;  // in the frame
  POINT m_szMin, m_szMax;
  uint32_t m_dwStyle = 0;
  bool m_bMenu = false, m_bToolbar = false, m_bStatus = false;
  int32_t m_nStoredValue = 0;
  uint32_t m_nFlags = 0;
  int32_t m_nBorder = 0, m_nCaption = 0;  // the frame
  bool m_bFirstLayout = false;
  bool m_bCommandGuard = false;
  std::string m_strName;
  int32_t m_nStoredX = kNoStoredPos, m_nStoredY = kNoStoredPos;
  cWindow* m_lpOwnerWnd = nullptr;
  cWindow* m_lpParentWnd = nullptr;
  bool m_bCentre = false;
  cControlGroup* m_lpGroup = nullptr;  // given to CreateFrameWindow
};

namespace ui {
// Where the pointer is in the frame and which buttons are held (MK_
// flags), as the last mouse event said; the windows read it.
struct PointerState {
  int32_t x = 0;
  int32_t y = 0;
  uint32_t buttons = 0;
  bool known = false;
};
PointerState& Pointer();
// Forgets the pointer and the pressed latches (tests).
void ResetPointer();
// Moves the pointer to the frame pixel (x, y), as SetCursorPos does; the
// pointer state follows when the move arrives as a mouse event.  In test
// mode (platform/message_box.h) it also writes "[pointer] x,y" to stderr.
void MovePointer(int32_t x, int32_t y);
}  // namespace ui
