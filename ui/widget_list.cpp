#include "ui/widget_list.h"

#include <algorithm>

#include "platform/virtual_keys.h"
#include "ui/ui_text.h"
#include "ui/ui_theme.h"

namespace ui {
namespace {
constexpr int32_t kRowGap = 2;
constexpr int32_t kThumbWidth = 6;

int32_t RowHeight() { return LineHeight() + kRowGap; }

// ASCII letters compared without case; other bytes as they are.
unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

void FolderMark(Canvas& c, int32_t x, int32_t y) {
  c.Fill(Rect{x, y + 1, 5, 2}, 0xFFC8A020u);
  c.Fill(Rect{x, y + 3, 11, 7}, 0xFFF0D060u);
  c.Frame(Rect{x, y + 3, 11, 7}, 0xFF806010u);
}
}  // namespace

Rect List::Inner() const { return Bounds().Inset(HasStyle(kBorder3d) ? 2 : 1); }

int32_t List::VisibleRows() const { return std::max(1, Inner().h / RowHeight()); }

void List::SetEntries(std::vector<ListEntry> entries) {
  entries_ = std::move(entries);
  selection_ = entries_.empty() ? -1 : 0;
  top_ = 0;
}

void List::Select(int32_t index) {
  if (entries_.empty()) {
    selection_ = -1;
    return;
  }
  selection_ = std::clamp(index, -1, static_cast<int32_t>(entries_.size()) - 1);
  KeepInView();
}

void List::Choose(int32_t index) {
  const int32_t before = selection_;
  Select(index);
  if (selection_ != before) Notify(LBN_SELCHANGE);
}

void List::KeepInView() {
  const int32_t rows = VisibleRows();
  if (selection_ >= 0 && selection_ < top_) top_ = selection_;
  if (selection_ >= top_ + rows) top_ = selection_ - rows + 1;
  top_ = std::clamp(top_, 0, std::max(0, static_cast<int32_t>(entries_.size()) - rows));
}

LRESULT List::Message(uint32_t message, WPARAM wParam, LPARAM) {
  switch (message) {
    case LB_GETCURSEL:
      return selection_;
    case LB_SETCURSEL:
      Select(static_cast<int32_t>(wParam));
      return selection_;
    case LB_GETCOUNT:
      return static_cast<LRESULT>(entries_.size());
    default:
      return 0;
  }
}

bool List::OnKeyDown(uint32_t vk, const KeyMods&) {
  const int32_t last = static_cast<int32_t>(entries_.size()) - 1;
  const int32_t page = std::max(1, VisibleRows() - 1);
  const int32_t at = std::max(selection_, 0);
  switch (vk) {
    case VK_UP:
      Choose(std::max(selection_ - 1, 0));
      return true;
    case VK_DOWN:
      Choose(std::min(selection_ + 1, last));
      return true;
    case VK_PRIOR:
      Choose(std::max(at - page, 0));
      return true;
    case VK_NEXT:
      Choose(std::min(at + page, last));
      return true;
    case VK_HOME:
      Choose(0);
      return true;
    case VK_END:
      Choose(last);
      return true;
    default:
      break;
  }
  // Letters and digits jump to the next entry that begins with them.
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
    OnText(std::string(1, static_cast<char>(Fold(static_cast<unsigned char>(vk)))));
    return true;
  }
  return false;
}

void List::OnText(const std::string& cp932) {
  if (cp932.empty() || entries_.empty() || static_cast<unsigned char>(cp932[0]) < 0x20) return;
  const auto n = static_cast<int32_t>(entries_.size());
  for (int32_t step = 1; step <= n; ++step) {
    const int32_t i = (selection_ + step + n) % n;
    const std::string& t = entries_[static_cast<size_t>(i)].text;
    if (t.size() >= cp932.size() &&
        std::equal(cp932.begin(), cp932.end(), t.begin(), [](char a, char b) {
          return Fold(static_cast<unsigned char>(a)) == Fold(static_cast<unsigned char>(b));
        })) {
      Choose(i);
      return;
    }
  }
}

void List::OnMouseDown(int32_t x, int32_t y, bool twice) {
  const Rect in = Inner();
  const int32_t rows = VisibleRows();
  if (x >= in.Right() - kThumbWidth && static_cast<int32_t>(entries_.size()) > rows) {
    // The bar at the right pages through the list.
    const int32_t page = std::max(1, rows - 1);
    const int32_t last = static_cast<int32_t>(entries_.size()) - 1;
    const int32_t thumbMid =
        in.y + in.h * (top_ * 2 + rows) / (2 * static_cast<int32_t>(entries_.size()));
    Choose(y < thumbMid ? std::max(std::max(selection_, 0) - page, 0)
                        : std::min(std::max(selection_, 0) + page, last));
    return;
  }
  const int32_t row = (y - in.y) / RowHeight();
  const int32_t index = top_ + row;
  if (row < 0 || index >= static_cast<int32_t>(entries_.size())) return;
  const bool same = index == selection_;
  Choose(index);
  if (twice && same) Notify(LBN_DBLCLK);
}

void List::OnFocus(bool gained) { Notify(gained ? LBN_SETFOCUS : LBN_KILLFOCUS); }

void List::Draw(Canvas& c, int32_t ox, int32_t oy, bool focused, bool) const {
  const Rect r = Bounds().Moved(ox, oy);
  c.Fill(r, kWindow);
  if (HasStyle(kBorder3d)) {
    c.Bevel(r, kShadow, kHighlight);
    c.Bevel(r.Inset(1), kDarkShadow, kLight);
  }
  const Rect in = Inner().Moved(ox, oy);
  const Rect saved = c.Clip();
  c.SetClip(Intersect(in, saved));
  const int32_t rows = VisibleRows();
  const int32_t count = static_cast<int32_t>(entries_.size());
  const bool bar = count > rows;
  const int32_t textRight = in.Right() - (bar ? kThumbWidth + 1 : 0);
  for (int32_t row = 0; row <= rows && top_ + row < count; ++row) {
    const int32_t i = top_ + row;
    const ListEntry& e = entries_[static_cast<size_t>(i)];
    const Rect line{in.x, in.y + row * RowHeight(), textRight - in.x, RowHeight()};
    const bool selected = i == selection_;
    if (selected) c.Fill(line, focused ? kSelection : kFace);
    int32_t x = line.x + 2;
    if (e.folder) {
      FolderMark(c, x, line.y + (line.h - 12) / 2);
      x += 14;
    }
    DrawText(c, x, line.y + kRowGap / 2, e.text, selected && focused ? kSelectionText : kText);
    if (selected && focused) c.DottedFrame(line, kSelectionText);
  }
  if (bar) {
    const Rect track{in.Right() - kThumbWidth, in.y, kThumbWidth, in.h};
    c.Fill(track, kLight);
    const int32_t thumbH = std::max(8, in.h * rows / count);
    const int32_t thumbY = in.y + (in.h - thumbH) * top_ / std::max(1, count - rows);
    c.Fill(Rect{track.x, thumbY, kThumbWidth, thumbH}, kShadow);
  }
  c.SetClip(saved);
}

}  // namespace ui
