#include "ui/widgets.h"

#include "platform/virtual_keys.h"
#include "ui/ui_text.h"
#include "ui/ui_theme.h"

namespace ui {

std::vector<std::string> BreakLines(const std::string& t, int32_t width) {
  std::vector<std::string> lines;
  std::string line;
  int32_t w = 0;
  for (size_t i = 0; i < t.size();) {
    const int32_t n = CharBytes(t, i);
    const std::string ch = t.substr(i, static_cast<size_t>(n));
    i += static_cast<size_t>(n);
    if (ch == "\r") continue;
    if (ch == "\n") {
      lines.push_back(line);
      line.clear();
      w = 0;
      continue;
    }
    const int32_t cw = TextWidth(ch);
    if (w + cw > width && !line.empty()) {
      lines.push_back(line);
      line.clear();
      w = 0;
    }
    line += ch;
    w += cw;
  }
  lines.push_back(line);
  return lines;
}

void Label::Draw(Canvas& c, int32_t ox, int32_t oy, bool, bool) const {
  const Rect r = Bounds().Moved(ox, oy);
  const Rect saved = c.Clip();
  c.SetClip(Intersect(r, saved));
  int32_t y = r.y;
  for (const std::string& line : BreakLines(Text(), r.w)) {
    DrawText(c, r.x, y, line, Enabled() ? kText : kGrayText);
    y += LineHeight();
  }
  c.SetClip(saved);
}

void GroupBox::Draw(Canvas& c, int32_t ox, int32_t oy, bool, bool) const {
  const Rect r = Bounds().Moved(ox, oy);
  const int32_t top = r.y + LineHeight() / 2;
  const Rect box{r.x, top, r.w, r.h - (top - r.y)};
  // An etched frame: a shaded line with a lit one inside it.
  c.Frame(Rect{box.x + 1, box.y + 1, box.w - 1, box.h - 1}, kHighlight);
  c.Frame(Rect{box.x, box.y, box.w - 1, box.h - 1}, kShadow);
  if (Text().empty()) return;
  const int32_t tw = TextWidth(Text());
  c.Fill(Rect{r.x + 6, r.y, tw + 4, LineHeight()}, kFace);
  DrawText(c, r.x + 8, r.y, Text(), Enabled() ? kText : kGrayText);
}

void Picture::SetPixels(std::vector<uint32_t> argb, int32_t width, int32_t height) {
  pixels_ = std::move(argb);
  width_ = width;
  height_ = height;
}

namespace {

void Disc(Canvas& c, int32_t cx, int32_t cy, int32_t radius, uint32_t fill, uint32_t edge) {
  for (int32_t y = -radius; y <= radius; ++y)
    for (int32_t x = -radius; x <= radius; ++x) {
      const int32_t d = x * x + y * y;
      if (d > radius * radius) continue;
      c.Put(cx + x, cy + y, d > (radius - 1) * (radius - 1) ? edge : fill);
    }
}

void Triangle(Canvas& c, int32_t cx, int32_t top, int32_t size, uint32_t fill, uint32_t edge) {
  for (int32_t row = 0; row < size; ++row) {
    const int32_t half = row / 2;
    for (int32_t x = -half; x <= half; ++x) {
      const bool border = row == size - 1 || x == -half || x == half;
      c.Put(cx + x, top + row, border ? edge : fill);
    }
  }
}

}  // namespace

void Picture::Draw(Canvas& c, int32_t ox, int32_t oy, bool, bool) const {
  const Rect r = Bounds().Moved(ox, oy);
  if (!pixels_.empty()) {
    for (int32_t y = 0; y < height_ && y < r.h; ++y)
      for (int32_t x = 0; x < width_ && x < r.w; ++x)
        c.Put(r.x + x, r.y + y, pixels_[static_cast<size_t>(y * width_ + x)]);
    return;
  }
  const int32_t size = r.w < r.h ? r.w : r.h;
  const int32_t cx = r.x + r.w / 2, cy = r.y + r.h / 2, radius = size / 2 - 1;
  const Rect mark{cx - radius, cy - radius, 2 * radius + 1, 2 * radius + 1};
  switch (icon_) {
    case Icon::kNone:
      return;
    case Icon::kError:
      Disc(c, cx, cy, radius, 0xFFE03020u, 0xFF801008u);
      for (int32_t d = -radius / 2; d <= radius / 2; ++d)
        for (int32_t t = 0; t < 2; ++t) {
          c.Put(cx + d + t, cy + d, 0xFFFFFFFFu);
          c.Put(cx + d + t, cy - d, 0xFFFFFFFFu);
        }
      return;
    case Icon::kQuestion:
      Disc(c, cx, cy, radius, 0xFF2060D0u, 0xFF103070u);
      DrawTextCentred(c, mark, "?", 0xFFFFFFFFu, 2 * radius);
      return;
    case Icon::kInformation:
      Disc(c, cx, cy, radius, 0xFF2060D0u, 0xFF103070u);
      DrawTextCentred(c, mark, "i", 0xFFFFFFFFu, 2 * radius);
      return;
    case Icon::kWarning:
      Triangle(c, cx, r.y + (r.h - size) / 2, size, 0xFFF8D020u, 0xFF806000u);
      DrawTextCentred(c, Rect{mark.x, mark.y + 4, mark.w, mark.h}, "!", kText, radius * 3 / 2);
      return;
  }
}

// Buttons.

void PushButton::Draw(Canvas& c, int32_t ox, int32_t oy, bool focused, bool isDefault) const {
  const Rect r = Bounds().Moved(ox, oy);
  c.Fill(r, kFace);
  Rect edge = r;
  if (isDefault) {
    c.Frame(edge, kDarkShadow);
    edge = edge.Inset(1);
  }
  const bool down = pressed_;
  if (down) {
    c.Frame(edge, kShadow);
  } else {
    c.Bevel(edge, kHighlight, kDarkShadow);
    c.Bevel(edge.Inset(1), kLight, kShadow);
  }
  const int32_t shift = down ? 1 : 0;
  DrawTextCentred(c, r.Moved(shift, shift), Text(), Enabled() ? kText : kGrayText);
  if (focused) c.DottedFrame(r.Inset(4), kText);
}

bool PushButton::OnKeyDown(uint32_t vk, const KeyMods&) {
  if (vk != VK_SPACE) return false;
  Activate();
  return true;
}

void PushButton::OnMouseDown(int32_t x, int32_t y, bool) {
  tracking_ = true;
  pressed_ = Bounds().Contains(x, y);
}

void PushButton::OnMouseMove(int32_t x, int32_t y, bool held) {
  if (tracking_) pressed_ = held && Bounds().Contains(x, y);
}

void PushButton::OnMouseUp(int32_t x, int32_t y) {
  const bool inside = tracking_ && Bounds().Contains(x, y);
  tracking_ = false;
  pressed_ = false;
  if (inside) Activate();
}

void PushButton::Activate() {
  if (Enabled()) Notify(BN_CLICKED);
}

LRESULT CheckBox::Message(uint32_t message, WPARAM wParam, LPARAM) {
  if (message == BM_GETCHECK) return check_;
  if (message == BM_SETCHECK) check_ = static_cast<int32_t>(wParam);
  return 0;
}

namespace {

void DrawMarkLabel(Canvas& c, const Rect& r, const std::string& text, bool enabled, bool focused) {
  const int32_t tx = r.x + 17;
  const int32_t ty = r.y + (r.h - LineHeight()) / 2;
  DrawText(c, tx, ty, text, enabled ? kText : kGrayText);
  if (focused && !text.empty())
    c.DottedFrame(Rect{tx - 2, ty - 1, TextWidth(text) + 4, LineHeight() + 2}, kText);
}

}  // namespace

void CheckBox::Draw(Canvas& c, int32_t ox, int32_t oy, bool focused, bool) const {
  const Rect r = Bounds().Moved(ox, oy);
  const Rect box{r.x + 1, r.y + (r.h - 13) / 2, 13, 13};
  c.Fill(box, pressed_ ? kFace : kWindow);
  c.Bevel(box, kShadow, kHighlight);
  c.Bevel(box.Inset(1), kDarkShadow, kLight);
  if (check_ != 0) {
    // A tick of three-pixel strokes.
    const int32_t x0 = box.x + 3, y0 = box.y + 5;
    for (int32_t i = 0; i < 7; ++i) {
      const int32_t y = i < 3 ? y0 + i : y0 + 4 - i;
      for (int32_t t = 0; t < 3; ++t) c.Put(x0 + i, y + t, kText);
    }
  }
  DrawMarkLabel(c, r, Text(), Enabled(), focused);
}

void CheckBox::Activate() {
  if (!Enabled()) return;
  check_ = check_ == 0 ? 1 : 0;
  Notify(BN_CLICKED);
}

void RadioButton::Draw(Canvas& c, int32_t ox, int32_t oy, bool focused, bool) const {
  const Rect r = Bounds().Moved(ox, oy);
  const int32_t cx = r.x + 7, cy = r.y + r.h / 2;
  for (int32_t y = -6; y <= 6; ++y)
    for (int32_t x = -6; x <= 6; ++x) {
      const int32_t d = x * x + y * y;
      if (d > 36) continue;
      uint32_t colour = pressed_ ? kFace : kWindow;
      if (d > 25) colour = (x + y < 0) ? kShadow : kHighlight;
      if (check_ != 0 && d <= 5) colour = kText;
      c.Put(cx + x, cy + y, colour);
    }
  DrawMarkLabel(c, r, Text(), Enabled(), focused);
}

void RadioButton::Activate() {
  if (!Enabled()) return;
  check_ = 1;
  if (host_ != nullptr) host_->RadioChecked(this);
  Notify(BN_CLICKED);
}

}  // namespace ui
