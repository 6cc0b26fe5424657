#include "shell/dialogs/name_dialog.h"

#include "engine/state/game_state.h"
#include "project/option_data.h"
#include "project/system_ini.h"
#include "scene/scene_manager.h"
#include "ui/dialog_items.h"
#include "ui/widget.h"

cNameDialog::cNameDialog(cWindow* parent, cWindowList& list)
    : cDialog(kNameDialogTemplate, parent, 1, list) {
  // The frame's coordinates start at the main window's corner, in a window
  // and in full screen alike.
  SetStoredPos(kNameDialogX, kNameDialogY);
  MovePointerFromCorner(kNameDialogPointerX, kNameDialogPointerY);
  if (g_SceneManager.m_nTitleItem == kTitleOption)
    m_lpBound = &g_OptionData.strRankingName;
  else if (g_lpSceneGame != nullptr)
    m_lpBound = &g_lpSceneGame->m_strRankName;
}

cNameDialog::~cNameDialog() = default;

void cNameDialog::OnCreate(WPARAM wParam, LPARAM lParam) {
  cDialog::OnCreate(wParam, lParam);
  if (m_lpBound != nullptr) {
    m_lpEdit = std::make_unique<cEditBox>();
    m_lpEdit->Create(this, kNameDialogEdit, m_lpBound, kNameDialogBuffer, kNameDialogChars, true,
                     true);
    AddControl(m_lpEdit.get());
    UpdateControls();
    SetDlgItemFocus(GetHandle(), kNameDialogEdit);
    SendDlgItemMessageA(GetHandle(), kNameDialogEdit, ui::EM_SETSEL, 0, INT32_MAX);
  }
  if (g_SystemIni.English != 0) SetDlgItemTextA(GetHandle(), kNameDialogLabel, "     Name");
  SetCreated();
}
