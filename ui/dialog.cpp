#include "ui/dialog.h"

#include "core/msgbox.h"
#include "core/report.h"
#include "platform/cp932_literal.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "ui/control.h"
#include "ui/dialog_view.h"
#include "ui/key_router.h"
#include "ui/modal_loop.h"
#include "ui/test_answers.h"
#include "ui/ui_theme.h"

cDialog::cDialog() = default;

cDialog::cDialog(uint16_t templateId, cWindow* parent, int32_t, cWindowList& list)
    : m_lpList(&list) {
  Setup(templateId, parent, nullptr);
  list.Add(this);
}

cDialog::~cDialog() {
  if (GetHandle() != 0) End(0);
  if (m_lpList != nullptr && !m_lpList->Remove(this)) ErrorBox("ウインドウの破棄に失敗！"_sj);
}

void cDialog::Setup(uint16_t templateId, cWindow* owner, void* data) {
  m_lpOwner = owner;
  Init(templateId, owner != nullptr ? owner->GetHandle() : 0, data);
}

void cDialog::SetTemplate(const ui::DialogTemplate& layout) {
  m_Template = layout;
  m_bOwnTemplate = true;
}

void cDialog::MovePointerFromCorner(int32_t dx, int32_t dy) {
  const POINT corner = GetStoredPos();
  ui::MovePointer(corner.x + ui::FromWindowsDialogX(dx), corner.y + ui::FromWindowsDialogY(dy));
}

void cDialog::End(int32_t result) {
  m_nResult = result;
  m_Controls.clear();
  m_bEnded = true;
}

void cDialog::AddControl(cControl* control) {
  if (control != nullptr) m_Controls.push_back(control);
}

void cDialog::UpdateControls() {
  m_bBusy = true;
  for (cControl* c : m_Controls) c->DataToControl();
  m_bBusy = false;
}

void cDialog::ReadControls() {
  for (cControl* c : m_Controls) c->ControlToData();
}

void cDialog::RefreshLists() {
  for (cControl* c : m_Controls)
    if (c->GetType() == 8) c->RefreshList();
}

int32_t cDialog::DoModal(int32_t) {
  if (GetHandle() != 0) return 0;
  End(0);
  m_bModeless = 0;
  m_bEnded = false;
  m_bCreated = false;
  if (!m_bOwnTemplate) {
    const ui::DialogTemplate* found = ui::FindDialogTemplate(GetTemplateId());
    if (found == nullptr) {
      ReportPrintf("dialog %u: no such layout", static_cast<unsigned>(GetTemplateId()));
      return 0;
    }
    m_Template = *found;
  }
  const bool testMode = msgbox::TestMode();
  if (!testMode && m_Template.visible && !ui::EnsureWindow(m_Template.title)) return 0;

  ContextScope scope(WindowContext());
  Attach(CreateWindowHandle(&cWindow::DialogThunk));
  const HWND hwnd = GetHandle();
  // The layout gives the client size; the window starts centred in the frame
  // until OnCreate places it.
  const POINT stored = GetStoredPos();
  const int32_t w = m_Template.pixels ? m_Template.w : ui::DluX(m_Template.w);
  const int32_t h = m_Template.pixels ? m_Template.h : ui::DluY(m_Template.h);
  SetGeometry(w, h, 0, 0, 0, 0, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME, false, false,
              false, 0, 0);
  Resize(w, h);
  CenterOnDesktop();
  SetStoredPos(stored.x, stored.y);
  SetText(m_Template.title);
  m_View = std::make_unique<ui::DialogView>(hwnd, m_Template);
  m_View->SetFocus(m_View->FirstTabStop());
  ui::PushShown(this);

  SendMessageA(hwnd, WM_INITDIALOG, 0, 0);
  if (!m_bEnded) {
    if (!m_Template.visible)
      End(0);  // a hidden dialog does its work while it is made, or none
    else if (testMode)
      ui::AnswerInTestMode(*this);
    else
      ui::RunModalLoop(*this);
  }

  ui::PopShown(this);
  if (IsWindowHandle(hwnd)) {
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    DestroyWindowHandle(hwnd);
  }
  Detach();
  m_hWnd = 0;
  m_View.reset();
  return m_nResult;
}

void cDialog::OnCreate(WPARAM, LPARAM) {
  m_Controls.clear();
  UpdateStyle();
  PlaceInitial();
  UpdateMouse(0, 7);
  m_MousePrev = m_Mouse;
}

void cDialog::DefaultTestAnswer() {
  ui::DialogView* v = View();
  const uint16_t id = v != nullptr ? v->DefaultId() : 0;
  if (id != 0 && v->Find(id) != nullptr && v->Find(id)->Enabled()) {
    v->Find(id)->Activate();
    return;
  }
  SendMessageA(GetHandle(), WM_CLOSE, 0, 0);
}

void cDialog::OnCommand(WPARAM wParam, LPARAM) {
  const uint16_t id = static_cast<uint16_t>(wParam & 0xFFFF);
  const uint16_t code = static_cast<uint16_t>(wParam >> 16);
  for (cControl* c : m_Controls) {
    if (c->GetId() != id) continue;
    const int32_t type = c->GetType();
    if ((type == 2 || type == 3) && code == ui::EN_UPDATE) {
      c->OnChange();
      break;
    }
    if ((type == 2 || type == 3) && code == ui::EN_KILLFOCUS) {
      c->OnKillFocus();
      break;
    }
    if ((type == 7 || type == 8) && code == ui::LBN_SELCHANGE) {
      c->OnChange();
      break;
    }
    if (type == 8 && code == ui::LBN_KILLFOCUS) {
      c->OnKillFocus();
      break;
    }
  }
  for (cControl* c : m_Controls)
    if (c->GetType() == 8) c->AfterCommand();
  if (code != ui::BN_CLICKED) return;
  if (id == IDC_OK) {
    ReadControls();
    End(1);
  } else if (id == IDC_CANCEL) {
    End(0);
  }
}

LRESULT cDialog::WndProc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = cWindow::WndProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_DESTROY:
      OnDestroy();
      break;
    case WM_NOTIFY:
      for (cControl* c : m_Controls)
        if (c->OnNotify(wParam, lParam) != 0) break;
      break;
    case WM_KEYDOWN: {
      // The controls see every key; the list may change under a handler.
      const std::vector<cControl*> controls = m_Controls;
      for (cControl* c : controls) c->OnKeyDown(wParam, lParam, ui::CtrlHeld());
      break;
    }
    case WM_INITDIALOG:
      OnCreate(wParam, lParam);
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      for (cControl* c : m_Controls)
        if (c->OnScroll(static_cast<int32_t>(wParam & 0xFFFF), lParam) != 0) break;
      break;
    case ui::WM_HOOKKEY:
      SendMessageA(hwnd, WM_KEYDOWN, wParam, lParam);
      break;
    default:
      break;
  }
  return result;
}

LRESULT cDialog::DlgProc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
  const LRESULT handled = WndProc(hwnd, message, wParam, lParam);
  if (message == WM_DESTROY) return 1;
  if (message == WM_CLOSE) {
    End(0);
    return 1;
  }
  return handled != 0 ? 1 : 0;
}
