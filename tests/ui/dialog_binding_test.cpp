// Control records between a dialog's items and the data, run through the
// real modal loop with scripted keys.
#include <memory>

#include "tests/ui/ui_fixture.h"
#include "ui/control.h"
#include "ui/dialog.h"
#include "ui/dialog_view.h"
#include "ui/widget_edit.h"
#include "ui/widgets.h"

namespace {

constexpr uint16_t kEdit = 1010, kCheck = 1011, kRadio1 = 1012, kRadio0 = 1013, kPlain = 1014,
                   kOther = 1015;

ui::DialogTemplate BindingLayout() {
  ui::DialogTemplate d;
  d.title = "binding";
  d.w = 160;
  d.h = 100;
  d.items = {
      {kEdit, ui::ItemKind::kEdit, "", 10, 10, 60, 14, ui::kBorder3d | ui::kTabStop},
      {kCheck, ui::ItemKind::kCheckBox, "check", 10, 30, 60, 10, ui::kTabStop | ui::kGroup},
      {kRadio1, ui::ItemKind::kRadioButton, "one", 10, 45, 40, 10, ui::kTabStop | ui::kGroup},
      {kRadio0, ui::ItemKind::kRadioButton, "zero", 60, 45, 40, 10, 0},
      {IDC_OK, ui::ItemKind::kPushButton, "OK", 10, 70, 40, 16,
       ui::kDefaultButton | ui::kTabStop | ui::kGroup},
      {IDC_CANCEL, ui::ItemKind::kPushButton, "Cancel", 60, 70, 40, 16, ui::kTabStop},
      {kPlain, ui::ItemKind::kPushButton, "plain", 110, 70, 40, 16, ui::kTabStop},
      {kOther, ui::ItemKind::kPushButton, "other", 110, 50, 40, 16, ui::kTabStop},
  };
  return d;
}

struct Data {
  std::string name = "abc";
  int32_t check = 0;
  int32_t mode = 1;
};

class BindingDialog : public cDialog {
 public:
  explicit BindingDialog(Data& data) : data_(data) { SetTemplate(BindingLayout()); }

  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    cDialog::OnCreate(wParam, lParam);
    EDITCONTROLSETTINGS s;
    s.nId = kEdit;
    s.lpString = &data_.name;
    edit_.Create(this, s);
    check_.Create(this, kCheck, &data_.check);
    one_.Create(this, kRadio1, &data_.mode, 1);
    zero_.Create(this, kRadio0, &data_.mode, 0);
    for (cControl* c : std::initializer_list<cControl*>{&edit_, &check_, &one_, &zero_})
      AddControl(c);
    UpdateControls();
    if (onCreated) onCreated(*this);
    SetCreated();
  }

  void OnCommand(WPARAM wParam, LPARAM lParam) override {
    const auto id = static_cast<uint16_t>(wParam & 0xFFFF);
    if (id == kOther) ++othersHandled;
    // Sending a command from inside a command: dropped.
    if (id == kPlain) SendMessageA(GetHandle(), WM_COMMAND, kOther, 0);
    cDialog::OnCommand(wParam, lParam);
  }

  void ReadWhileBusy() {
    m_bBusy = true;
    ReadControls();
    m_bBusy = false;
  }

  std::function<void(BindingDialog&)> onCreated;
  int32_t othersHandled = 0;

 private:
  Data& data_;
  cEditControl edit_;
  cCheckBox check_;
  cRadioButton one_, zero_;
};

using Binding = UiFixture;

TEST_F(Binding, OkCopiesEveryControl) {
  Data data;
  BindingDialog d(data);
  // Into the edit (caret at its start), the check box on, the other radio
  // button, then Enter for the default button.
  Drive("text:XY tab space tab right enter");
  EXPECT_EQ(d.DoModal(), 1);
  EXPECT_EQ(data.name, "XYabc");
  EXPECT_EQ(data.check, 1);
  EXPECT_EQ(data.mode, 0);
}

TEST_F(Binding, CancelCloseAndEscapeLeaveTheData) {
  // The same changes each time, then a way out that is not OK.
  for (const char* out : {"escape", "close", "tab tab tab tab space", "click:-1,-1 close"}) {
    SCOPED_TRACE(out);
    Data data;
    BindingDialog d(data);
    Drive(std::string("text:XY tab space tab right ") + out);
    EXPECT_EQ(d.DoModal(), 0);
    EXPECT_EQ(data.name, "abc");
    EXPECT_EQ(data.check, 0);
    EXPECT_EQ(data.mode, 1);
    TearDown();
    SetUp();
  }
}

TEST_F(Binding, ReadingWhileTheDialogIsBusyChangesNothing) {
  Data data;
  BindingDialog d(data);
  d.onCreated = [&data](BindingDialog& dlg) {
    dlg.View()->Find(kEdit)->SetText("zzz");
    static_cast<ui::CheckBox*>(dlg.View()->Find(kCheck))->SetCheck(1);
    static_cast<ui::CheckBox*>(dlg.View()->Find(kRadio0))->SetCheck(1);
    dlg.ReadWhileBusy();
    EXPECT_EQ(data.name, "abc");
    EXPECT_EQ(data.check, 0);
    EXPECT_EQ(data.mode, 1);
  };
  Script({"cancel"});
  EXPECT_EQ(d.DoModal(), 0);
  EXPECT_EQ(data.name, "abc");
}

TEST_F(Binding, TestModeOkReadsTheControls) {
  Data data;
  BindingDialog d(data);
  d.onCreated = [](BindingDialog& dlg) {
    static_cast<ui::CheckBox*>(dlg.View()->Find(kCheck))->SetCheck(1);
  };
  Script({"text:Q"});
  testing::internal::CaptureStderr();
  EXPECT_EQ(d.DoModal(), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(data.name, "Q");  // typed over the text
  EXPECT_EQ(data.check, 1);
  EXPECT_NE(err.find("[dialog] binding: \"abc\" | [x] check | (*) one | ( ) zero | OK"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("[dialog] binding -> text:Q"), std::string::npos) << err;
}

TEST_F(Binding, ACommandSentFromInsideACommandIsDropped) {
  Data data;
  BindingDialog d(data);
  d.onCreated = [](BindingDialog& dlg) {
    // The plain button sends "other" while its own command is handled.
    SendMessageA(dlg.GetHandle(), WM_COMMAND, kPlain, 0);
    EXPECT_EQ(dlg.othersHandled, 0);
    SendMessageA(dlg.GetHandle(), WM_COMMAND, kOther, 0);
    EXPECT_EQ(dlg.othersHandled, 1);
  };
  Script({"cancel"});
  EXPECT_EQ(d.DoModal(), 0);
  EXPECT_EQ(d.othersHandled, 1);
}

TEST_F(Binding, DoModalOnADialogThatIsShownGivesZero) {
  Data data;
  BindingDialog d(data);
  int32_t inner = -1;
  d.onCreated = [&inner](BindingDialog& dlg) { inner = dlg.DoModal(); };
  Script({"ok"});
  EXPECT_EQ(d.DoModal(), 1);
  EXPECT_EQ(inner, 0);
}

TEST_F(Binding, TheWindowListsKnowTheWindowsMadeWithThem) {
  cWindowList list;
  {
    cDialog d(102, nullptr, 1, list);
    EXPECT_TRUE(list.Contains(&d));
    EXPECT_EQ(list.Count(), 1u);
  }
  EXPECT_EQ(list.Count(), 0u);
  // The control group: the main window on its window list while its window
  // exists, each dialog on its dialog list while the object lives.
  cControlGroup group;
  {
    cWindow main;
    ASSERT_NE(main.CreateFrameWindow(&group), 0u);
    cDialog byGroup(102, &main, 1, group);
    EXPECT_TRUE(group.m_Windows.Contains(&main));
    EXPECT_FALSE(group.m_Windows.Contains(&byGroup));
    EXPECT_TRUE(group.m_Dialogs.Contains(&byGroup));
    EXPECT_FALSE(group.m_Dialogs.Contains(&main));
    Script({"ok"});
    EXPECT_EQ(byGroup.DoModal(), 1);
    EXPECT_TRUE(group.m_Dialogs.Contains(&byGroup));  // until it goes
    main.DestroyFrameWindow();
    EXPECT_TRUE(group.m_Windows.Empty());
    EXPECT_FALSE(group.Empty());
  }
  EXPECT_TRUE(group.Empty());
  // The program's list: a dialog made with it is on the group's dialog list.
  {
    cDialog d(102, nullptr, 1, g_WindowList);
    EXPECT_TRUE(g_ControlGroup.m_Dialogs.Contains(&d));
  }
  EXPECT_TRUE(g_ControlGroup.Empty());
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
}

}  // namespace
