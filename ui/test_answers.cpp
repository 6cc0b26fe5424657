#include "ui/test_answers.h"

#include <cstdio>
#include <cstdlib>

#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "ui/dialog.h"
#include "ui/dialog_view.h"
#include "ui/modal_loop.h"
#include "ui/widget_edit.h"
#include "ui/widget_list.h"
#include "ui/widgets.h"

namespace ui {
namespace {

std::string Utf8(const std::string& cp932) { return text::Cp932ToUtf8(cp932); }

std::string Describe(const Widget& w) {
  switch (w.Kind()) {
    case ItemKind::kCheckBox:
      return (static_cast<const CheckBox&>(w).Check() != 0 ? "[x] " : "[ ] ") + Utf8(w.Text());
    case ItemKind::kRadioButton:
      return (static_cast<const CheckBox&>(w).Check() != 0 ? "(*) " : "( ) ") + Utf8(w.Text());
    case ItemKind::kEdit:
      return "\"" + Utf8(w.Text()) + "\"";
    case ItemKind::kList: {
      const auto& list = static_cast<const List&>(w);
      return "list of " + std::to_string(list.Entries().size());
    }
    default:
      return Utf8(w.Text());
  }
}

void Answer(cDialog& d, const std::string& item) {
  std::fprintf(stderr, "[dialog] %s -> %s\n", Utf8(d.GetText()).c_str(), item.c_str());
  if (item == "ok") {
    if (!PressButton(d, IDC_OK)) d.DefaultTestAnswer();
  } else if (item == "cancel") {
    if (!PressButton(d, IDC_CANCEL)) SendMessageA(d.GetHandle(), WM_CLOSE, 0, 0);
  } else if (item.rfind("press:", 0) == 0) {
    const unsigned long id = std::strtoul(item.c_str() + 6, nullptr, 10);
    if (id > 0xFFFF || !PressItem(d, static_cast<uint16_t>(id)))
      std::fprintf(stderr, "[dialog] %s: no item %s\n", Utf8(d.GetText()).c_str(), item.c_str() + 6);
  } else if (item.rfind("text:", 0) == 0 || item.rfind("file:", 0) == 0) {
    TypeIntoEdit(d, item.substr(5));
    DispatchDialogMessages(d);
    if (!d.Ended() && !PressButton(d, IDC_OK)) d.DefaultTestAnswer();
  } else {
    d.DefaultTestAnswer();
  }
  DispatchDialogMessages(d);
}

}  // namespace

std::string DescribeDialog(const cDialog& d) {
  std::string line = Utf8(d.GetText()) + ":";
  const DialogView* v = d.View();
  if (v == nullptr) return line;
  bool first = true;
  for (const auto& w : v->Items()) {
    const std::string s = Describe(*w);
    if (s.empty()) continue;
    line += first ? " " : " | ";
    line += s;
    first = false;
  }
  return line;
}

void TypeIntoEdit(cDialog& d, const std::string& utf8) {
  DialogView* v = d.View();
  if (v == nullptr) return;
  Widget* target = v->Focus();
  if (target == nullptr || target->Kind() != ItemKind::kEdit) {
    target = nullptr;
    for (const auto& w : v->Items())
      if (w->Kind() == ItemKind::kEdit && w->Enabled()) {
        target = w.get();
        break;
      }
    if (target == nullptr) return;
    v->SetFocus(target);
  }
  // The typed text takes the place of what the edit held.
  static_cast<Edit*>(target)->SetSel(0, -1);
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    std::string cp932;
    if (text::Utf8ToCp932Exact(utf8.substr(i, n), cp932)) v->HandleText(cp932);
    i += n;
  }
}

bool PressButton(cDialog& d, uint16_t id) {
  DialogView* v = d.View();
  Widget* w = v != nullptr ? v->Find(id) : nullptr;
  if (w == nullptr || w->Kind() != ItemKind::kPushButton || !w->Enabled()) return false;
  w->Activate();
  return true;
}

bool PressItem(cDialog& d, uint16_t id) {
  DialogView* v = d.View();
  Widget* w = v != nullptr ? v->Find(id) : nullptr;
  if (w == nullptr || !w->Enabled()) return false;
  const ItemKind kind = w->Kind();
  if (kind != ItemKind::kPushButton && kind != ItemKind::kCheckBox &&
      kind != ItemKind::kRadioButton)
    return false;
  w->Activate();
  return true;
}

void AnswerInTestMode(cDialog& d) {
  std::fprintf(stderr, "[dialog] %s\n", DescribeDialog(d).c_str());
  // A dialog that refuses an answer (a chooser asked for a missing file)
  // takes the next; a bounded number, then it is closed.
  for (int32_t round = 0; round < 32 && !d.Ended(); ++round) {
    std::string item;
    if (!msgbox::TakeScriptedItem(item)) break;
    Answer(d, item);
  }
  if (!d.Ended()) {
    std::fprintf(stderr, "[dialog] %s -> default\n", Utf8(d.GetText()).c_str());
    d.DefaultTestAnswer();
    DispatchDialogMessages(d);
  }
  if (!d.Ended()) SendMessageA(d.GetHandle(), WM_CLOSE, 0, 0);
  if (!d.Ended()) d.End(0);
}

}  // namespace ui
