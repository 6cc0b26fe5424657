// Keys, typed text and compositions on their way into a dialog.
#include <vector>

#include "platform/virtual_keys.h"
#include "tests/support/utf8.h"
#include "tests/ui/ui_fixture.h"
#include "ui/control.h"
#include "ui/dialog.h"
#include "ui/dialog_view.h"

namespace {

constexpr uint16_t kRouterEdit = 1003;

// A control that only records the keys the dialog hands the controls, and
// the edit's text when Enter comes.
class KeyLog : public cControl {
 public:
  void OnKeyDown(uint32_t key, LPARAM, bool) override {
    keys.push_back(key);
    if (key == VK_RETURN) textAtEnter.push_back(GetDialog()->View()->Find(kRouterEdit)->Text());
  }
  std::vector<uint32_t> keys;
  std::vector<std::string> textAtEnter;
};

// The name-entry layout: an edit, OK (the default button) and a label.
class EditDialog : public cDialog {
 public:
  explicit EditDialog(std::string& text) : text_(text) { Setup(102, nullptr, nullptr); }
  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    cDialog::OnCreate(wParam, lParam);
    EDITCONTROLSETTINGS s;
    s.nId = kRouterEdit;
    s.lpString = &text_;
    edit_.Create(this, s);
    log.Init(this, 1007);
    AddControl(&edit_);
    AddControl(&log);
    UpdateControls();
    View()->SetFocus(View()->Find(kRouterEdit));
    // Without a usable default button Enter reaches the controls.
    if (disableOk) View()->Find(IDC_OK)->SetEnabled(false);
  }
  KeyLog log;
  bool disableOk = false;

 private:
  std::string& text_;
  cEditControl edit_;
};

struct Outcome {
  std::string text;
  int32_t result = 0;
  std::vector<uint32_t> keys;
  std::vector<std::string> textAtEnter;
};

class Keys : public UiFixture {
 protected:
  Outcome RunWith(const std::string& script, bool disableOk = false) {
    Outcome r;
    EditDialog d(r.text);
    d.disableOk = disableOk;
    Drive(script);
    r.result = d.DoModal();
    r.keys = d.log.keys;
    r.textAtEnter = d.log.textAtEnter;
    return r;
  }
};

TEST_F(Keys, EnterDuringACompositionGoesToTheInputMethod) {
  // The first Enter confirms the composition (whose text then arrives
  // typed) and reaches nothing else; the second reaches the controls.
  const Outcome r = RunWith(Utf8(u8"compose:か enter compose: text:か enter escape"), true);
  EXPECT_EQ(r.keys, (std::vector<uint32_t>{VK_RETURN, VK_ESCAPE}));
  EXPECT_EQ(r.textAtEnter, std::vector<std::string>{"\x82\xA9"});
  EXPECT_EQ(r.result, 0);
}

TEST_F(Keys, WithoutACompositionEnterPressesTheDefaultButton) {
  const Outcome r = RunWith("text:ab enter");
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.text, "ab");
  // The dialog has ended before the key's message is handed on.
  EXPECT_TRUE(r.keys.empty());
  EXPECT_EQ(RunWith("text:ab enter escape", true).keys,
            (std::vector<uint32_t>{VK_RETURN, VK_ESCAPE}));
}

TEST_F(Keys, TabMovesTheFocusAndNeverReachesTheControls) {
  // Tab to OK, F9 to see what reaches the controls, then Space presses OK.
  const Outcome r = RunWith("tab f9 space");
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.keys, std::vector<uint32_t>{VK_F1 + 8});
}

TEST_F(Keys, EveryOtherKeyReachesOnKeyDown) {
  // Arrows and Delete come by way of the special-key message, letters and
  // F9 directly; Escape as well, before it closes the dialog.
  const Outcome r = RunWith("left delete a f9 escape");
  EXPECT_EQ(r.result, 0);
  const std::vector<uint32_t> expected = {VK_LEFT, VK_DELETE, 'A', VK_F1 + 8, VK_ESCAPE};
  EXPECT_EQ(r.keys, expected);
}

TEST_F(Keys, TypedTextIsStoredInCp932) {
  // U+301C has the CP932 form 81 60; U+1F600 has none and is refused.
  const Outcome r = RunWith(Utf8(u8"text:〜 text:😀 text:x enter"));
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.text, "\x81\x60x");
}

TEST_F(Keys, EditingKeysWorkOnTheText) {
  const Outcome r = RunWith("text:abcd left left backspace delete home text:Z end text:Y enter");
  EXPECT_EQ(r.text, "ZadY");
}

TEST_F(Keys, TheSpecialKeys) {
  for (uint32_t vk : {VK_SPACE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_DELETE, VK_F1, VK_F1 + 7})
    EXPECT_TRUE(ui::IsSpecialKey(vk)) << vk;
  for (uint32_t vk : {VK_RETURN, VK_TAB, VK_ESCAPE, VK_F1 + 8, VK_HOME, uint32_t{'A'}})
    EXPECT_FALSE(ui::IsSpecialKey(vk)) << vk;
}

TEST_F(Keys, CtrlHeldIsTracked) {
  Outcome r;
  EditDialog d(r.text);
  Drive("ctrl+a");
  d.DoModal();
  EXPECT_EQ(d.log.keys, (std::vector<uint32_t>{VK_CONTROL, 'A'}));
  EXPECT_FALSE(ui::CtrlHeld());
}

// A control that ends the program when F9 comes.
class QuitOnF9 : public cControl {
 public:
  void OnKeyDown(uint32_t key, LPARAM, bool) override {
    if (key == VK_F1 + 8) PostQuitMessage(0);
  }
};

class QuitDialog : public EditDialog {
 public:
  using EditDialog::EditDialog;
  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    EditDialog::OnCreate(wParam, lParam);
    quit_.Init(this, 1007);
    AddControl(&quit_);
  }

 private:
  QuitOnF9 quit_;
};

TEST_F(Keys, AQuitWhileTheDialogIsUpClosesIt) {
  std::string text;
  QuitDialog d(text);
  Drive("text:a f9 text:b enter");
  EXPECT_EQ(d.DoModal(), 0);
  EXPECT_TRUE(text.empty());
  // After the program's loop has ended dialogs still run.
  Drive("text:c enter");
  EXPECT_EQ(d.DoModal(), 1);
  EXPECT_EQ(text, "c");
  WindowContext().bQuit = false;
}

}  // namespace
