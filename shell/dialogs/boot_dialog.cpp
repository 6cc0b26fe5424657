#include "shell/dialogs/boot_dialog.h"

#include <new>

#include "core/msgbox.h"
#include "core/winmsg.h"
#include "platform/cp932_literal.h"
#include "platform/window.h"
#include "project/boot_data.h"
#include "project/file_paths.h"
#include "project/system_data.h"
#include "project/system_ini.h"
#include "shell/main_window.h"
#include "ui/control_group.h"
#include "ui/dialog_items.h"
#include "ui/widget.h"

namespace {

// The record of `id` in a vector, or null.
template <class Record>
Record* FindBootRecord(const std::vector<std::unique_ptr<Record>>& records, uint16_t id) {
  for (const std::unique_ptr<Record>& r : records)
    if (r->GetId() == id) return r.get();
  return nullptr;
}

}  // namespace

cBootDialog::cBootDialog(cWindow* parent, cWindowList& list)
    : cDialog(kBootDialogTemplate, parent, 1, list) {
  // The frame's coordinates start at the main window's corner.
  SetStoredPos(kBootDialogX, kBootDialogY);
}

cBootDialog::~cBootDialog() = default;

void cBootDialog::OnCreate(WPARAM wParam, LPARAM lParam) {
  cDialog::OnCreate(wParam, lParam);
  SetText(g_SystemData.strTitle);
  // The window the dialog is shown in, opened before the game's title was
  // known, gets it now and stands in the middle of the display.
  hostwin::SetTitle(g_SystemData.strTitle);
  hostwin::CentreOnDisplay();
  // The pointer goes onto the start button where the window now stands.
  MovePointerFromCorner(kBootDialogPointerX, kBootDialogPointerY);
  m_Radios.clear();
  m_CheckBoxes.clear();
  m_Labels.clear();
  m_Radios.push_back(std::make_unique<cRadioButton>());
  m_Radios.back()->Create(this, kBootDialogTexture, &g_BootData.nDrawMode, 1);
  m_Radios.push_back(std::make_unique<cRadioButton>());
  m_Radios.back()->Create(this, kBootDialogSurface, &g_BootData.nDrawMode, 0);
  m_CheckBoxes.push_back(std::make_unique<cCheckBox>());
  m_CheckBoxes.back()->Create(this, kBootDialogNoAsk, &g_BootData.bNoAsk);
  m_Labels.push_back(std::make_unique<cLabel>());
  m_Labels.back()->Create(this, kBootDialogNote);
  for (const auto& r : m_Radios) AddControl(r.get());
  for (const auto& c : m_CheckBoxes) AddControl(c.get());
  for (const auto& l : m_Labels) AddControl(l.get());
  UpdateControls();

  if (g_SystemIni.English != 0) {
    const HWND h = GetHandle();
    SetDlgItemTextA(h, kBootDialogGroup, "Drawing mode");
    SetDlgItemTextA(h, kBootDialogStart, "Start");
    SetDlgItemTextA(h, kBootDialogCancel, "Cancel");
    const struct {
      cControl* record;
      uint16_t id;
      const char* text;
    } found[] = {
        {FindBootRecord(m_Labels, kBootDialogNote), kBootDialogNote,
         "Configure the detail settings at \"System.ini\"."},
        {FindBootRecord(m_CheckBoxes, kBootDialogNoAsk), kBootDialogNoAsk,
         "Do not ask this dialog again"},
    };
    for (const auto& f : found) {
      if (f.record != nullptr) {
        SetDlgItemTextA(h, f.id, f.text);
        continue;
      }
      DebugErrorBoxF("%s%u%s", "コントロールID 【"_sj, static_cast<unsigned>(f.id),
                     "】 が見つかりません！"_sj);
      PostCloseRequest(RunEnd::kFailure);
    }
  }
  SetCreated();
}

void cBootDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  cDialog::OnCommand(wParam, lParam);
  const uint16_t id = static_cast<uint16_t>(wParam & 0xFFFF);
  const uint16_t code = static_cast<uint16_t>(wParam >> 16);
  // The base has read the controls into the boot record and ended the
  // dialog with 1.
  if (code == ui::BN_CLICKED && id == kBootDialogStart)
    g_BootData.SaveToFile(g_FilePathTable[kPathBoot]);
}

int32_t AskDrawingMode() {
  int32_t result = 0;
  try {
    cBootDialog dialog(&g_MainWnd, g_WindowList);
    result = dialog.DoModal();
  } catch (const std::bad_alloc&) {
    OutOfMemoryExit();
  }
  return result;
}
