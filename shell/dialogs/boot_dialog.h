#pragma once
// The start-up dialog: shown before the screen is set up when System.ini
// leaves the drawing mode open.  The player picks texture mode ("Direct3D")
// or surface mode ("DirectDraw"), may tick the box that skips the dialog at
// later starts, and starts or cancels the game.  Starting reads the
// controls into the boot record and saves Boot.dat (a failed save is
// ignored: the choice still holds for this run); cancelling changes
// nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/control.h"
#include "ui/dialog.h"

// The dialog's layout and items.
constexpr uint16_t kBootDialogTemplate = 103;
constexpr uint16_t kBootDialogStart = 1000;
constexpr uint16_t kBootDialogCancel = 1001;
constexpr uint16_t kBootDialogTexture = 1002;
constexpr uint16_t kBootDialogSurface = 1003;
constexpr uint16_t kBootDialogNoAsk = 1004;
constexpr uint16_t kBootDialogNote = 1005;
constexpr uint16_t kBootDialogGroup = 1006;
// Where the dialog is placed in the frame.
constexpr int32_t kBootDialogX = 133;
constexpr int32_t kBootDialogY = 104;
// Where the pointer goes when the dialog's window is made: this far from
// its corner in Windows dialog pixels (181.9 and 198.9 truncated), which is
// on the start button (ui/ui_theme.h maps it onto our layout).
constexpr int32_t kBootDialogPointerX = 181;
constexpr int32_t kBootDialogPointerY = 198;

class cBootDialog : public cDialog {
 public:
  cBootDialog(cWindow* parent, cWindowList& list);
  ~cBootDialog() override;

  // The game's title as the caption and as the window's title, the window
  // centred on the display, then the pointer moved onto the start button,
  // the records bound to the boot record and shown, and the English texts
  // when the interface is English.
  void OnCreate(WPARAM wParam, LPARAM lParam) override;
  // The start button also saves Boot.dat.
  void OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  std::vector<std::unique_ptr<cRadioButton>> m_Radios;
  std::vector<std::unique_ptr<cCheckBox>> m_CheckBoxes;
  std::vector<std::unique_ptr<cLabel>> m_Labels;
};

// Start-up's question: 1 when the game is to start (the boot record holds
// the mode), 0 when the player cancelled.  Asked only when the boot record
// does not say to skip the dialog.
int32_t AskDrawingMode();
