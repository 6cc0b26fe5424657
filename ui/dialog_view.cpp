#include "ui/dialog_view.h"

#include "platform/virtual_keys.h"
#include "ui/ui_text.h"
#include "ui/ui_theme.h"
#include "ui/widget_edit.h"
#include "ui/widgets.h"

namespace ui {
namespace {

constexpr int32_t IDOK = 1;

bool IsRadio(const Widget& w) { return w.Kind() == ItemKind::kRadioButton; }
bool IsPush(const Widget* w) { return w != nullptr && w->Kind() == ItemKind::kPushButton; }

uint32_t Blend(uint32_t a, uint32_t b, int32_t i, int32_t n) {
  auto ch = [&](int32_t shift) {
    const int32_t ca = static_cast<int32_t>((a >> shift) & 0xFF);
    const int32_t cb = static_cast<int32_t>((b >> shift) & 0xFF);
    return static_cast<uint32_t>(ca + (cb - ca) * i / (n > 0 ? n : 1)) << shift;
  };
  return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

}  // namespace

DialogView::DialogView(HWND hwnd, const DialogTemplate& layout)
    : hwnd_(hwnd), caption_(layout.title), visible_(layout.visible) {
  for (const DialogItemTemplate& item : layout.items) {
    items_.push_back(MakeWidget(item, layout.pixels));
    items_.back()->SetHost(this);
    if ((item.style & kDefaultButton) != 0 && defaultId_ == 0) defaultId_ = item.id;
  }
}

void DialogView::SetFrame(const Rect& window, const Rect& client) {
  window_ = window;
  client_ = client;
}

Widget* DialogView::Find(uint16_t id) const {
  for (const auto& w : items_)
    if (w->Id() == id) return w.get();
  return nullptr;
}

size_t DialogView::IndexOf(const Widget* w) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == w) return i;
  return items_.size();
}

void DialogView::GroupOf(size_t index, size_t& first, size_t& last) const {
  first = index;
  while (first > 0 && !items_[first]->HasStyle(kGroup)) --first;
  last = index;
  while (last + 1 < items_.size() && !items_[last + 1]->HasStyle(kGroup)) ++last;
}

bool DialogView::IsTabStop(const Widget& w) const {
  if (!w.Focusable()) return false;
  if (!IsRadio(w)) return w.HasStyle(kTabStop);
  // A group of radio buttons is one stop: its checked button, or its first.
  if (static_cast<const CheckBox&>(w).Check() != 0) return true;
  size_t first = 0, last = 0;
  GroupOf(IndexOf(&w), first, last);
  for (size_t i = first; i <= last; ++i)
    if (IsRadio(*items_[i]) && static_cast<const CheckBox&>(*items_[i]).Check() != 0) return false;
  for (size_t i = first; i <= last; ++i)
    if (IsRadio(*items_[i]) && items_[i]->Focusable()) return items_[i].get() == &w;
  return false;
}

Widget* DialogView::FirstTabStop() const {
  for (const auto& w : items_)
    if (IsTabStop(*w)) return w.get();
  return nullptr;
}

void DialogView::SetFocus(Widget* widget, bool selectAll) {
  if (widget != nullptr && selectAll && widget->Kind() == ItemKind::kEdit)
    static_cast<Edit*>(widget)->SetSel(0, -1);
  if (widget == focus_) return;
  Widget* old = focus_;
  focus_ = widget;
  if (old != nullptr) old->OnFocus(false);
  if (widget != nullptr && focus_ == widget) widget->OnFocus(true);
}

void DialogView::MoveFocus(bool backward) {
  const size_t n = items_.size();
  if (n == 0) return;
  size_t at = focus_ != nullptr ? IndexOf(focus_) : (backward ? 0 : n - 1);
  for (size_t step = 0; step < n; ++step) {
    at = backward ? (at + n - 1) % n : (at + 1) % n;
    if (IsTabStop(*items_[at])) {
      SetFocus(items_[at].get(), true);
      return;
    }
  }
}

bool DialogView::MoveInGroup(bool backward) {
  if (focus_ == nullptr) return false;
  const size_t n = items_.size();
  const size_t at = IndexOf(focus_);
  if (IsRadio(*focus_)) {
    size_t first = 0, last = 0;
    GroupOf(at, first, last);
    const size_t span = last - first + 1;
    for (size_t step = 1; step < span; ++step) {
      const size_t i = first + (at - first + (backward ? span - step : step)) % span;
      Widget* w = items_[i].get();
      if (IsRadio(*w) && w->Focusable()) {
        SetFocus(w);
        w->Activate();
        return true;
      }
    }
    return true;
  }
  if (!IsPush(focus_)) return false;
  for (size_t step = 1; step < n; ++step) {
    const size_t i = backward ? (at + n - step) % n : (at + step) % n;
    if (IsPush(items_[i].get()) && items_[i]->Focusable()) {
      SetFocus(items_[i].get());
      return true;
    }
  }
  return true;
}

bool DialogView::PressMnemonic(uint32_t vk) {
  if (vk < 'A' || vk > 'Z') return false;
  for (const auto& w : items_) {
    if (w->Kind() != ItemKind::kPushButton && w->Kind() != ItemKind::kCheckBox &&
        w->Kind() != ItemKind::kRadioButton)
      continue;
    const std::string& t = w->Text();
    for (const char c : {static_cast<char>(vk), static_cast<char>(vk - 'A' + 'a')}) {
      if (t.find(std::string("(") + c + ")") == std::string::npos) continue;
      if (!w->Focusable()) return true;
      SetFocus(w.get());
      w->Activate();
      return true;
    }
  }
  return false;
}

bool DialogView::HandleKey(uint32_t vk, const KeyMods& mods) {
  switch (vk) {
    case VK_TAB:
      MoveFocus(mods.shift);
      return true;
    case VK_ESCAPE:
      PostMessageA(hwnd_, WM_CLOSE, 0, 0);
      return true;
    case VK_RETURN: {
      if (IsPush(focus_)) {
        focus_->Activate();
        return true;
      }
      Widget* def = defaultId_ != 0 ? Find(defaultId_) : nullptr;
      if (def != nullptr) {
        if (def->Enabled()) def->Activate();
      } else {
        Notify(IDOK, BN_CLICKED);
      }
      return true;
    }
    default:
      break;
  }
  if (focus_ != nullptr && focus_->Enabled() && focus_->OnKeyDown(vk, mods)) return true;
  switch (vk) {
    case VK_LEFT:
    case VK_UP:
      return MoveInGroup(true);
    case VK_RIGHT:
    case VK_DOWN:
      return MoveInGroup(false);
    default:
      break;
  }
  const bool takesText =
      focus_ != nullptr && (focus_->Kind() == ItemKind::kEdit || focus_->Kind() == ItemKind::kList);
  return !takesText && !mods.ctrl && PressMnemonic(vk);
}

void DialogView::HandleText(const std::string& cp932) {
  if (focus_ != nullptr && focus_->Enabled()) focus_->OnText(cp932);
}

Rect DialogView::CloseBox() const {
  return Rect{window_.Right() - kBorder - kCloseBoxSize - 2,
              window_.y + kBorder + (kCaptionHeight - kCloseBoxSize) / 2, kCloseBoxSize,
              kCloseBoxSize - 2};
}

Widget* DialogView::ItemAt(int32_t x, int32_t y) const {
  const int32_t cx = x - client_.x, cy = y - client_.y;
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if ((*it)->Focusable() && (*it)->Bounds().Contains(cx, cy)) return it->get();
  return nullptr;
}

void DialogView::MouseDown(int32_t x, int32_t y, int32_t button, bool twice) {
  if (button != 1) return;
  if (CloseBox().Contains(x, y)) {
    closePressed_ = true;
    return;
  }
  Widget* w = ItemAt(x, y);
  if (w == nullptr || !w->Enabled()) return;
  SetFocus(w);
  mouseTarget_ = w;
  w->OnMouseDown(x - client_.x, y - client_.y, twice);
}

void DialogView::MouseMove(int32_t x, int32_t y, bool held) {
  if (mouseTarget_ != nullptr) mouseTarget_->OnMouseMove(x - client_.x, y - client_.y, held);
}

void DialogView::MouseUp(int32_t x, int32_t y, int32_t button) {
  if (button != 1) return;
  if (closePressed_) {
    closePressed_ = false;
    if (CloseBox().Contains(x, y)) PostMessageA(hwnd_, WM_CLOSE, 0, 0);
    return;
  }
  Widget* w = mouseTarget_;
  mouseTarget_ = nullptr;
  if (w != nullptr) w->OnMouseUp(x - client_.x, y - client_.y);
}

void DialogView::Notify(uint16_t id, uint16_t code) {
  SendMessageA(hwnd_, WM_COMMAND, static_cast<WPARAM>(id) | (static_cast<WPARAM>(code) << 16), 0);
}

void DialogView::RadioChecked(Widget* radio) {
  size_t first = 0, last = 0;
  GroupOf(IndexOf(radio), first, last);
  for (size_t i = first; i <= last && i < items_.size(); ++i)
    if (items_[i].get() != radio && IsRadio(*items_[i]))
      static_cast<CheckBox&>(*items_[i]).SetCheck(0);
}

void DialogView::Draw(Canvas& c) const {
  if (!visible_) return;
  const Rect w = window_;
  c.Fill(w, kFace);
  c.Bevel(w, kLight, kDarkShadow);
  c.Bevel(w.Inset(1), kHighlight, kShadow);
  const Rect bar{w.x + kBorder, w.y + kBorder, w.w - 2 * kBorder, kCaptionHeight - 1};
  for (int32_t x = 0; x < bar.w; ++x)
    c.VLine(bar.x + x, bar.y, bar.h, Blend(kCaption, kCaptionEnd, x, bar.w));
  const Rect saved = c.Clip();
  c.SetClip(Intersect(Rect{bar.x + 4, bar.y, bar.w - kCloseBoxSize - 10, bar.h}, saved));
  DrawText(c, bar.x + 4, bar.y + (bar.h - LineHeight()) / 2, caption_, kCaptionText);
  c.SetClip(saved);
  const Rect box = CloseBox();
  c.Fill(box, kFace);
  if (closePressed_) {
    c.Frame(box, kShadow);
  } else {
    c.Bevel(box, kHighlight, kDarkShadow);
    c.Bevel(box.Inset(1), kLight, kShadow);
  }
  // The cross of the close box.
  const int32_t cx = box.x + box.w / 2, cy = box.y + box.h / 2;
  for (int32_t d = -3; d <= 3; ++d)
    for (int32_t t = -1; t <= 0; ++t) {
      c.Put(cx + d + t, cy + d, kText);
      c.Put(cx + d + t, cy - d, kText);
    }

  c.SetClip(Intersect(client_, saved));
  const Widget* def = IsPush(focus_) ? focus_ : Find(defaultId_);
  for (const auto& item : items_)
    item->Draw(c, client_.x, client_.y, item.get() == focus_, item.get() == def);
  c.SetClip(saved);
}

}  // namespace ui
