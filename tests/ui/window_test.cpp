// cWindow serving a window of its own (the main window's hook), the mouse
// state, and dialog items reached by id.
#include <gtest/gtest.h>

#include "tests/ui/ui_fixture.h"
#include "ui/control.h"
#include "ui/dialog.h"
#include "ui/dialog_items.h"
#include "ui/dialog_view.h"
#include "ui/widget_edit.h"

namespace {

class MainWindow : public cWindow {
 public:
  void OnCommand(WPARAM wParam, LPARAM) override { commands.push_back(wParam); }
  void OnLButtonDown(WPARAM, LPARAM lParam) override { clicks.push_back(lParam); }
  LRESULT WndProc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_USER + 1) return 42;  // a request of the game
    return cWindow::WndProc(hwnd, message, wParam, lParam);
  }
  std::vector<WPARAM> commands;
  std::vector<LPARAM> clicks;
};

TEST(FrameWindow, TheMainWindowsMessagesReachItsObject) {
  MainWindow w;
  const HWND h = w.CreateFrameWindow();
  ASSERT_NE(h, 0u);
  EXPECT_EQ(cWindow::FromHandle(h), &w);
  EXPECT_EQ(w.GetPos().x, 0);
  RECT client;
  ASSERT_TRUE(w.GetClientRect(&client));
  EXPECT_EQ(client.right, 640);
  EXPECT_EQ(client.bottom, 480);
  EXPECT_EQ(SendMessageA(h, WM_USER + 1, 0, 0), 42);
  EXPECT_EQ(SendMessageA(h, WM_COMMAND, 7, 0), 1);
  EXPECT_EQ(SendMessageA(h, WM_LBUTTONDOWN, 1, 0x00050004), 1);
  EXPECT_EQ(w.commands, std::vector<WPARAM>{7});
  EXPECT_EQ(w.clicks, std::vector<LPARAM>{0x00050004});
  EXPECT_EQ(w.Mouse().x, 4);
  EXPECT_EQ(w.Mouse().y, 5);
  EXPECT_TRUE(w.Mouse().bLeftDown);
  w.DestroyFrameWindow();
  EXPECT_EQ(w.GetHandle(), 0u);
  EXPECT_FALSE(IsWindowHandle(h));
  EXPECT_EQ(cWindow::FromHandle(h), nullptr);
}

TEST(MouseState, PressedOnceReleasedOnce) {
  ui::ResetPointer();
  cWindow w;
  w.SetGeometry(100, 100, 0, 0, 0, 0, 0, false, false, false, 0, 0);
  w.Move(10, 10);
  ui::Pointer() = ui::PointerState{20, 30, 0x01, true};
  ASSERT_EQ(w.UpdateMouse(0, 7), 1);
  EXPECT_EQ(w.Mouse().x, 10);
  EXPECT_EQ(w.Mouse().y, 20);
  EXPECT_TRUE(w.Mouse().bLeftDown);
  EXPECT_TRUE(w.Mouse().bLeftPressed);
  ASSERT_EQ(w.UpdateMouse(0, 7), 1);
  EXPECT_FALSE(w.Mouse().bLeftPressed);  // the latch holds while it stays down
  ui::Pointer().buttons = 0;
  ASSERT_EQ(w.UpdateMouse(0, 7), 1);
  EXPECT_TRUE(w.Mouse().bLeftReleased);
  EXPECT_FALSE(w.Mouse().bLeftDown);
  // Outside the window nothing changes unless asked for always.
  ui::Pointer().x = 500;
  EXPECT_EQ(w.UpdateMouse(0, 7), 0);
  EXPECT_EQ(w.Mouse().x, 10);
  EXPECT_EQ(w.UpdateMouse(1, 7), 1);
  EXPECT_EQ(w.Mouse().x, 490);
}

// The name-entry layout, its items read and written by id.
class ItemsDialog : public cDialog {
 public:
  ItemsDialog() { Setup(102, nullptr, nullptr); }
  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    cDialog::OnCreate(wParam, lParam);
    if (body) body(GetHandle());
  }
  std::function<void(HWND)> body;
};

using DialogItems = UiFixture;

TEST_F(DialogItems, TextsBySetAndGet) {
  ItemsDialog d;
  d.body = [](HWND h) {
    SetDlgItemString(h, 1003, "\x83\x5C\x83\x5C\x83\x5C");  // ソソソ
    std::string s;
    GetDlgItemString(h, 1003, s, 5120);
    EXPECT_EQ(s, "\x83\x5C\x83\x5C\x83\x5C");
    // At most max - 1 bytes, never half a character.
    GetDlgItemString(h, 1003, s, 4);
    EXPECT_EQ(s, "\x83\x5C");
    GetDlgItemString(h, 1007, s, 5120);
    EXPECT_EQ(s, "\x93\x6F\x98\x5E\x96\xBC(3\x95\xB6\x8E\x9A\x82\xDC\x82\xC5)");
    GetDlgItemString(h, 999, s, 5120);
    EXPECT_EQ(s, "");
    EXPECT_FALSE(SetDlgItemTextA(h, 999, "x"));
    EXPECT_FALSE(SetDlgItemTextA(12345, 1003, "x"));
    EXPECT_EQ(SendDlgItemMessageA(h, 1003, ui::EM_SETSEL, 2, 4), 0);
    EXPECT_EQ(SendDlgItemMessageA(h, 1003, ui::EM_GETSEL, 0, 0), (4 << 16) | 2);
    EXPECT_TRUE(EnableDlgItem(h, 1000, false));
    EXPECT_FALSE(SetDlgItemFocus(h, 1000));
    EXPECT_TRUE(SetDlgItemFocus(h, 1003));
  };
  Script({"cancel"});
  EXPECT_EQ(d.DoModal(), 0);
}

}  // namespace
