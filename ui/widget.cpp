#include "ui/widget.h"

#include "ui/ui_theme.h"
#include "ui/widget_edit.h"
#include "ui/widget_list.h"
#include "ui/widgets.h"

namespace ui {

Widget::Widget(const DialogItemTemplate& item, const Rect& bounds)
    : id_(item.id),
      kind_(item.kind),
      style_(item.style),
      bounds_(bounds),
      text_(item.text),
      enabled_((item.style & kDisabled) == 0) {}

LRESULT Widget::Message(uint32_t, WPARAM, LPARAM) { return 0; }
bool Widget::OnKeyDown(uint32_t, const KeyMods&) { return false; }
void Widget::OnText(const std::string&) {}
void Widget::OnMouseDown(int32_t, int32_t, bool) {}
void Widget::OnMouseMove(int32_t, int32_t, bool) {}
void Widget::OnMouseUp(int32_t, int32_t) {}
void Widget::OnFocus(bool) {}
void Widget::Activate() {}

void Widget::Notify(uint16_t code) {
  if (host_ != nullptr) host_->Notify(id_, code);
}

std::unique_ptr<Widget> MakeWidget(const DialogItemTemplate& item, bool pixels) {
  const Rect r = pixels ? Rect{item.x, item.y, item.w, item.h}
                        : Rect{DluX(item.x), DluY(item.y), DluX(item.w), DluY(item.h)};
  switch (item.kind) {
    case ItemKind::kLabel:
      return std::make_unique<Label>(item, r);
    case ItemKind::kGroupBox:
      return std::make_unique<GroupBox>(item, r);
    case ItemKind::kPushButton:
      return std::make_unique<PushButton>(item, r);
    case ItemKind::kCheckBox:
      return std::make_unique<CheckBox>(item, r);
    case ItemKind::kRadioButton:
      return std::make_unique<RadioButton>(item, r);
    case ItemKind::kEdit:
      return std::make_unique<Edit>(item, r);
    case ItemKind::kPicture:
      return std::make_unique<Picture>(item, r);
    case ItemKind::kList:
      return std::make_unique<List>(item, r);
  }
  return std::make_unique<Label>(item, r);
}

}  // namespace ui
