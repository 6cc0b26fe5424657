#include "ui/widget_edit.h"

#include <algorithm>
#include <climits>

#include "platform/virtual_keys.h"
#include "ui/ui_text.h"
#include "ui/ui_theme.h"

namespace ui {

Rect Edit::TextArea() const {
  const Rect r = Bounds();
  const int32_t inset = HasStyle(kBorder3d) ? 3 : 1;
  return Rect{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
}

size_t Edit::Fit(int32_t pos) const {
  const std::string& t = Text();
  if (pos < 0) return 0;
  size_t p = std::min(static_cast<size_t>(pos), t.size());
  // A position inside a double-byte character moves to its end.
  size_t i = 0;
  while (i < p) i += static_cast<size_t>(CharBytes(t, i));
  return i;
}

int32_t Edit::SelStart() const { return static_cast<int32_t>(std::min(anchor_, caret_)); }
int32_t Edit::SelEnd() const { return static_cast<int32_t>(std::max(anchor_, caret_)); }

void Edit::SetSel(int32_t start, int32_t end) {
  if (start < 0) {
    anchor_ = caret_;
    return;
  }
  anchor_ = Fit(start);
  caret_ = end < 0 ? Text().size() : Fit(end);
  ScrollToCaret();
}

LRESULT Edit::Message(uint32_t message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case EM_GETSEL:
      return static_cast<LRESULT>((static_cast<uint32_t>(SelStart()) & 0xFFFF) |
                                  (static_cast<uint32_t>(SelEnd()) << 16));
    case EM_SETSEL:
      SetSel(static_cast<int32_t>(wParam), lParam);
      return 0;
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(Text().size());
    default:
      return 0;
  }
}

void Edit::SetText(const std::string& cp932) {
  Widget::SetText(cp932);
  anchor_ = caret_ = 0;
  scroll_ = 0;
  Changed();
}

void Edit::Changed() {
  Notify(EN_UPDATE);
  Notify(EN_CHANGE);
}

void Edit::ReplaceSelection(const std::string& cp932) {
  const size_t s = static_cast<size_t>(SelStart()), e = static_cast<size_t>(SelEnd());
  std::string t = Text();
  t.replace(s, e - s, cp932);
  Widget::SetText(t);
  anchor_ = caret_ = s + cp932.size();
  ScrollToCaret();
  Changed();
}

void Edit::MoveCaret(size_t to, bool extend) {
  caret_ = to;
  if (!extend) anchor_ = to;
  ScrollToCaret();
}

void Edit::ScrollToCaret() {
  const int32_t width = TextArea().w;
  const int32_t x = TextWidth(Text(), caret_) + TextWidth(host_ ? host_->Composition() : "");
  if (x - scroll_ > width - 1) scroll_ = x - width + 1;
  if (x < scroll_) scroll_ = x;
  if (scroll_ < 0) scroll_ = 0;
}

bool Edit::OnKeyDown(uint32_t vk, const KeyMods& mods) {
  const std::string& t = Text();
  switch (vk) {
    case VK_LEFT:
      if (!mods.shift && anchor_ != caret_)
        MoveCaret(static_cast<size_t>(SelStart()), false);
      else
        MoveCaret(PrevCharStart(t, caret_), mods.shift);
      return true;
    case VK_RIGHT:
      if (!mods.shift && anchor_ != caret_)
        MoveCaret(static_cast<size_t>(SelEnd()), false);
      else
        MoveCaret(caret_ + static_cast<size_t>(CharBytes(t, caret_)), mods.shift);
      return true;
    case VK_HOME:
      MoveCaret(0, mods.shift);
      return true;
    case VK_END:
      MoveCaret(t.size(), mods.shift);
      return true;
    case VK_BACK:
      if (anchor_ == caret_) {
        if (caret_ == 0) return true;
        anchor_ = PrevCharStart(t, caret_);
      }
      ReplaceSelection("");
      return true;
    case VK_DELETE:
      if (anchor_ == caret_) {
        if (caret_ >= t.size()) return true;
        anchor_ = caret_ + static_cast<size_t>(CharBytes(t, caret_));
      }
      ReplaceSelection("");
      return true;
    default:
      return false;
  }
}

void Edit::OnText(const std::string& cp932) {
  if (Enabled()) ReplaceSelection(cp932);
}

void Edit::OnMouseDown(int32_t x, int32_t, bool twice) {
  if (twice) {
    SetSel(0, -1);
    return;
  }
  dragging_ = true;
  MoveCaret(OffsetAtX(Text(), x - TextArea().x + scroll_), false);
}

void Edit::OnMouseMove(int32_t x, int32_t, bool held) {
  if (!held) dragging_ = false;
  if (dragging_) MoveCaret(OffsetAtX(Text(), x - TextArea().x + scroll_), true);
}

void Edit::OnFocus(bool gained) {
  if (gained) return;
  dragging_ = false;
  Notify(EN_KILLFOCUS);
}

Rect Edit::CaretRect(int32_t ox, int32_t oy) const {
  const Rect a = TextArea().Moved(ox, oy);
  return Rect{a.x + TextWidth(Text(), caret_) - scroll_, a.y, 1, a.h};
}

void Edit::Draw(Canvas& c, int32_t ox, int32_t oy, bool focused, bool) const {
  const Rect r = Bounds().Moved(ox, oy);
  c.Fill(r, Enabled() ? kWindow : kFace);
  if (HasStyle(kBorder3d)) {
    c.Bevel(r, kShadow, kHighlight);
    c.Bevel(r.Inset(1), kDarkShadow, kLight);
  }
  const Rect area = TextArea().Moved(ox, oy);
  const Rect saved = c.Clip();
  c.SetClip(Intersect(area, saved));
  const std::string& t = Text();
  const std::string composition = focused && host_ != nullptr ? host_->Composition() : "";
  const std::string shown = t.substr(0, caret_) + composition + t.substr(caret_);
  const int32_t x0 = area.x - scroll_;
  const int32_t y0 = area.y + (area.h - LineHeight()) / 2;
  DrawText(c, x0, y0, shown, Enabled() ? kText : kGrayText);
  if (focused && anchor_ != caret_ && composition.empty()) {
    const size_t s = static_cast<size_t>(SelStart()), e = static_cast<size_t>(SelEnd());
    const int32_t sx = x0 + TextWidth(t, s);
    c.Fill(Rect{sx, area.y, TextWidth(t, e) - TextWidth(t, s), area.h}, kSelection);
    DrawText(c, sx, y0, t.substr(s, e - s), kSelectionText);
  }
  const int32_t cx = x0 + TextWidth(t, caret_);
  if (!composition.empty()) {
    // The composition is underlined with a dotted line.
    const int32_t w = TextWidth(composition);
    for (int32_t x = 0; x < w; x += 2) c.Put(cx + x, y0 + LineHeight() - 1, kText);
  }
  if (focused) c.VLine(cx + TextWidth(composition), area.y + 1, area.h - 2, kText);
  c.SetClip(saved);
}

}  // namespace ui
