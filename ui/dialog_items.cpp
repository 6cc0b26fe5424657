#include "ui/dialog_items.h"

#include <algorithm>

#include "core/report.h"
#include "ui/dialog.h"
#include "ui/dialog_view.h"
#include "ui/widgets.h"

namespace {

ui::Widget* Item(HWND dialog, int32_t id) {
  auto* d = dynamic_cast<cDialog*>(cWindow::FromHandle(dialog));
  if (d == nullptr || d->View() == nullptr || id < 0 || id > 0xFFFF) return nullptr;
  return d->View()->Find(static_cast<uint16_t>(id));
}

}  // namespace

bool SetDlgItemTextA(HWND dialog, int32_t id, const std::string& text) {
  ui::Widget* w = Item(dialog, id);
  if (w == nullptr) return false;
  w->SetText(text);
  return true;
}

std::string GetDlgItemTextA(HWND dialog, int32_t id) {
  ui::Widget* w = Item(dialog, id);
  return w != nullptr ? w->Text() : std::string();
}

LRESULT SendDlgItemMessageA(HWND dialog, int32_t id, uint32_t message, WPARAM wParam,
                            LPARAM lParam) {
  ui::Widget* w = Item(dialog, id);
  return w != nullptr ? w->Message(message, wParam, lParam) : 0;
}

bool CheckDlgButton(HWND dialog, int32_t id, uint32_t check) {
  ui::Widget* w = Item(dialog, id);
  if (w == nullptr) return false;
  w->Message(ui::BM_SETCHECK, check, 0);
  return true;
}

uint32_t IsDlgButtonChecked(HWND dialog, int32_t id) {
  return static_cast<uint32_t>(SendDlgItemMessageA(dialog, id, ui::BM_GETCHECK, 0, 0));
}

bool EnableDlgItem(HWND dialog, int32_t id, bool enable) {
  ui::Widget* w = Item(dialog, id);
  if (w == nullptr) return false;
  w->SetEnabled(enable);
  return true;
}

bool SetDlgItemFocus(HWND dialog, int32_t id) {
  ui::Widget* w = Item(dialog, id);
  if (w == nullptr || !w->Focusable()) return false;
  static_cast<cDialog*>(cWindow::FromHandle(dialog))->View()->SetFocus(w);
  return true;
}

void GetDlgItemString(HWND dialog, int32_t id, std::string& string, int32_t max) {
  max = std::min(max, 5120);
  std::string text = GetDlgItemTextA(dialog, id);
  TruncateText(text, static_cast<size_t>(std::max(max - 1, 0)));
  string = text;
}

void SetDlgItemString(HWND dialog, int32_t id, const std::string& string) {
  SetDlgItemTextA(dialog, id, string);
}
