#pragma once
// The name-entry dialog: the name of at most three characters entered with
// a ranking after a stage, or the default ranking name of the option page.
// The window thread runs it for the game thread's name request.
//
// The dialog writes straight into the string it is bound to, and only on
// OK; closing it leaves the string as it was.  Which string is decided when
// the dialog is made, by the title's item: the option page binds the option
// record's ranking name, otherwise a live game scene binds its ranking
// name, and with neither the dialog has no bound edit (OK changes nothing).
#include <cstdint>
#include <memory>
#include <string>

#include "ui/control.h"
#include "ui/dialog.h"

// The dialog's layout and items.
constexpr uint16_t kNameDialogTemplate = 102;
constexpr uint16_t kNameDialogEdit = 1003;
constexpr uint16_t kNameDialogLabel = 1007;
// The name's limit: three characters (a double-byte character counts as
// one), in a buffer of four.
constexpr int32_t kNameDialogChars = 3;
constexpr int32_t kNameDialogBuffer = 4;

class cNameDialog : public cDialog {
 public:
  cNameDialog(cWindow* parent, cWindowList& list);
  ~cNameDialog() override;

  // The string the dialog writes on OK (null: none).
  std::string* Bound() const { return m_lpBound; }

  // Shows the bound name selected in the focused edit; "     Name" as the
  // label with the English interface.
  void OnCreate(WPARAM wParam, LPARAM lParam) override;

 private:
  std::string* m_lpBound = nullptr;
  std::unique_ptr<cEditBox> m_lpEdit;
};

// Where the name dialog is placed in the frame.
constexpr int32_t kNameDialogX = 240;
constexpr int32_t kNameDialogY = 220;
// Where the pointer goes when the dialog is made: this far from its corner
// in Windows dialog pixels, which is on the label just above OK
// (ui/ui_theme.h maps it onto our layout).
constexpr int32_t kNameDialogPointerX = 80;
constexpr int32_t kNameDialogPointerY = 65;
