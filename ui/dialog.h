#pragma once
// cDialog: a modal dialog drawn inside the game window from a layout of the
// program's resources (or one made at run time), with the list of control
// records that move data between its items and the program's variables.
//
// DoModal runs in the window context: it makes the dialog's window, sends
// WM_INITDIALOG (OnCreate: placement, then the class's controls), and runs
// the one modal loop until End.  Commands reach OnCommand once at a time:
// a command that arrives while one is handled is dropped.  The item 1000
// (OK) reads every control into the data and ends with 1, 1001 (Cancel)
// ends with 0, and closing (the close box, Escape, the window's close
// button) ends with 0 and leaves the data alone.
//
// In test mode (platform/message_box.h) no loop runs: the dialog writes its
// caption and texts to stderr and takes the next scripted answer
// (ui/test_answers.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/control_group.h"
#include "ui/dialog_template.h"
#include "ui/window.h"

class cControl;
namespace ui {
class DialogView;
}

constexpr uint16_t IDC_OK = 1000;
constexpr uint16_t IDC_CANCEL = 1001;

class cDialog : public cWindow {
 public:
  cDialog();
  // The form the shell's dialogs use: a resource layout, the parent window
  // object, the modal value (1) and the list of open windows.
  cDialog(uint16_t templateId, cWindow* parent, int32_t modal, cWindowList& list);
  // The same with the control group: the dialog goes on its dialog list.
  cDialog(uint16_t templateId, cWindow* parent, int32_t modal, cControlGroup& group)
      : cDialog(templateId, parent, modal, group.m_Dialogs) {}
  ~cDialog() override;

  void Setup(uint16_t templateId, cWindow* owner, void* data);
  // A layout made at run time in place of a resource.
  void SetTemplate(const ui::DialogTemplate& layout);

  int32_t DoModal(int32_t unused = 0);
  void End(int32_t result);
  bool Ended() const { return m_bEnded; }
  int32_t GetResult() const { return m_nResult; }

  void UpdateControls();
  void ReadControls();
  void RefreshLists() override;
  virtual void OnDestroy() {}

  // Appends a control record to the list (the class owns it).
  void AddControl(cControl* control);
  const std::vector<cControl*>& Controls() const { return m_Controls; }
  bool IsBusy() const { return m_bBusy; }
  bool IsCreated() const { return m_bCreated; }
  void SetCreated() { m_bCreated = true; }

  // The dialog's items while its window exists (null otherwise).
  ui::DialogView* View() const { return m_View.get(); }

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) override;
  // WndProc, then: WM_DESTROY 1, WM_CLOSE ends with 0 and gives 1,
  // anything else 1 when WndProc handled it.
  LRESULT DlgProc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) override;
  virtual void OnCreate(WPARAM wParam, LPARAM lParam);
  // What test mode does when the script has no answer left: the default
  // button.
  virtual void DefaultTestAnswer();

 protected:
  // Moves the pointer, as the start-up and name dialogs do when they are
  // made, to the point (dx, dy) from the dialog's corner at its stored
  // position (in the frame), given in Windows dialog pixels (ui/ui_theme.h).
  void MovePointerFromCorner(int32_t dx, int32_t dy);

  int32_t m_bModeless = 0;
  int32_t m_nResult = 0;
  cWindow* m_lpOwner = nullptr;
  cControl* m_lpFocusControl = nullptr;
  bool m_bCreated = false;
  bool m_bBusy = false;
  std::vector<cControl*> m_Controls;

 private:
  bool m_bEnded = false;
  bool m_bOwnTemplate = false;
  ui::DialogTemplate m_Template;
  std::unique_ptr<ui::DialogView> m_View;
  cWindowList* m_lpList = nullptr;
};
