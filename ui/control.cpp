#include "ui/control.h"

#include <algorithm>

#include "platform/key_state.h"
#include "platform/virtual_keys.h"
#include "ui/dialog.h"
#include "ui/dialog_view.h"
#include "ui/ui_text.h"
#include "ui/widget_edit.h"
#include "ui/widgets.h"

void cControl::Init(cDialog* dialog, uint16_t id) {
  m_lpDialog = dialog;
  m_hDialog = dialog != nullptr ? dialog->GetHandle() : 0;
  m_nId = id;
  m_strTip.clear();
  m_lpItem = dialog != nullptr && dialog->View() != nullptr ? dialog->View()->Find(id) : nullptr;
  SavePos();
}

void cControl::SavePos() {
  if (m_lpItem == nullptr || m_lpDialog == nullptr) return;
  const ui::Rect& b = m_lpItem->Bounds();
  m_ptClient = POINT{b.x, b.y};
  const RECT w = m_lpDialog->GetWindowRect();
  m_ptScreen = POINT{w.left + m_lpDialog->FrameLeft() + b.x, w.top + m_lpDialog->FrameTop() + b.y};
}

void cControl::MoveSize(int32_t width, int32_t height) {
  if (m_lpItem == nullptr) return;
  SavePos();
  m_lpItem->SetBounds(ui::Rect{m_ptClient.x, m_ptClient.y, width, height});
}

void cControl::AddStyle(uint32_t bits) {
  if (m_lpItem != nullptr) m_lpItem->SetStyle(m_lpItem->Style() | bits);
}

void cControl::RemoveStyle(uint32_t bits) {
  if (m_lpItem != nullptr) m_lpItem->SetStyle(m_lpItem->Style() & ~bits);
}

void cControl::Enable(bool on) {
  if (m_lpItem != nullptr) m_lpItem->SetEnabled(on);
}

// Edit records.

namespace {
ui::Edit* AsEdit(ui::Widget* w) {
  return w != nullptr && w->Kind() == ui::ItemKind::kEdit ? static_cast<ui::Edit*>(w) : nullptr;
}
}  // namespace

const ui::EditLimits cEditControl::Limits() const {
  return ui::EditLimits{m_nMaxLineLength, m_nMaxLines, m_bCountChars};
}

void cEditControl::Create(cDialog* dialog, const EDITCONTROLSETTINGS& s) {
  m_nType = 2;
  Init(dialog, s.nId);
  m_lpString = s.lpString;
  m_nBufferSize = s.nBufferSize != 0 ? s.nBufferSize : 4096;
  m_nMaxLineLength = s.nMaxLineLength != 0 ? s.nMaxLineLength : 1024;
  m_nMaxLines = s.nMaxLines != 0 ? s.nMaxLines : 32;
  m_bCountChars = s.bCountChars;
  std::copy(std::begin(s.nExtra), std::end(s.nExtra), std::begin(m_nExtra));
  const std::string text = m_lpString != nullptr ? *m_lpString : std::string();
  if (ui::Edit* e = AsEdit(m_lpItem)) e->SetText(text);
  m_Previous = ui::EditText{text, 0, 0};
  m_bBusy = true;
  OnChange();
  m_bBusy = false;
}

void cEditControl::DataToControl() {
  if (ui::Edit* e = AsEdit(m_lpItem)) e->SetText(m_lpString != nullptr ? *m_lpString : "");
}

void cEditControl::ControlToData() {
  if (m_lpDialog != nullptr && m_lpDialog->IsBusy()) return;
  ui::Edit* e = AsEdit(m_lpItem);
  if (e == nullptr || m_lpString == nullptr) return;
  const size_t most =
      static_cast<size_t>(std::max(0, m_bCountChars ? 2 * m_nBufferSize - 1 : m_nBufferSize));
  std::string text = e->Text();
  if (text.size() > most) {
    text.resize(most);
    // Never half a character.
    size_t i = 0;
    while (i < text.size()) i += static_cast<size_t>(std::max(1, ui::CharBytes(text, i)));
    if (i > text.size()) text.pop_back();
  }
  *m_lpString = text;
}

void cEditControl::OnChange() {
  if (m_bInOnChange) return;
  ui::Edit* e = AsEdit(m_lpItem);
  if (e == nullptr) return;
  m_bInOnChange = true;
  const ui::EditText typed{e->Text(), e->SelStart(), e->SelEnd()};
  const ui::EditChange change =
      ui::ApplyEditLimits(typed, m_Previous, Limits(), m_bBusy, hostkeys::IsDown(VK_BACK));
  e->SetText(change.now.text);
  if (change.bSetSelection) e->SetSel(change.now.nSelStart, change.now.nSelEnd);
  m_Previous = change.previous;
  m_bInOnChange = false;
}

void cEditBox::Create(cDialog* dialog, uint16_t id, std::string* bound, int32_t bufferSize,
                      int32_t charLimit, bool countChars, bool oneLine) {
  EDITCONTROLSETTINGS s;
  s.nId = id;
  s.lpString = bound;
  s.nBufferSize = bufferSize;
  s.nMaxLineLength = charLimit;
  s.nMaxLines = oneLine ? 1 : 0;
  s.bCountChars = countChars;
  cEditControl::Create(dialog, s);
  m_nType = 3;
}

// Buttons.

namespace {
int32_t GetCheck(ui::Widget* w) {
  return w != nullptr ? static_cast<int32_t>(w->Message(ui::BM_GETCHECK, 0, 0)) : 0;
}
void SetCheck(ui::Widget* w, int32_t check) {
  if (w != nullptr) w->Message(ui::BM_SETCHECK, static_cast<WPARAM>(check), 0);
}
}  // namespace

void cCheckBox::Create(cDialog* dialog, uint16_t id, int32_t* bound) {
  m_nType = 5;
  m_lpValue = bound;
  Init(dialog, id);
}

void cCheckBox::DataToControl() {
  if (m_lpValue != nullptr) SetCheck(m_lpItem, *m_lpValue);
}

void cCheckBox::ControlToData() {
  if (m_lpValue == nullptr || (m_lpDialog != nullptr && m_lpDialog->IsBusy())) return;
  *m_lpValue = GetCheck(m_lpItem);
}

void cRadioButton::Create(cDialog* dialog, uint16_t id, int32_t* bound, int32_t value) {
  m_nType = 6;
  m_lpValue = bound;
  m_nValue = value;
  Init(dialog, id);
}

void cRadioButton::DataToControl() {
  if (m_lpValue != nullptr) SetCheck(m_lpItem, *m_lpValue == m_nValue ? 1 : 0);
}

void cRadioButton::ControlToData() {
  if (m_lpValue == nullptr || (m_lpDialog != nullptr && m_lpDialog->IsBusy())) return;
  if (GetCheck(m_lpItem) != 0) *m_lpValue = m_nValue;
}

void cLabel::Create(cDialog* dialog, uint16_t id) {
  m_nType = 0;
  Init(dialog, id);
}
