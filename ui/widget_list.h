#pragma once
// A list of one-line entries with one selected entry, scrolled to keep the
// selection in view.  Up, Down, Page Up, Page Down, Home and End move the
// selection; a typed character jumps to the next entry that begins with it;
// a click selects and a second click on the same entry opens it.
#include <string>
#include <vector>

#include "ui/widget.h"

namespace ui {

struct ListEntry {
  std::string text;     // CP932
  bool folder = false;  // drawn with a folder mark
};

class List : public Widget {
 public:
  using Widget::Widget;

  bool Focusable() const override { return Enabled(); }
  LRESULT Message(uint32_t message, WPARAM wParam, LPARAM lParam) override;

  void SetEntries(std::vector<ListEntry> entries);
  const std::vector<ListEntry>& Entries() const { return entries_; }
  int32_t Selection() const { return selection_; }
  // Selects an entry (-1 none) without telling the dialog.
  void Select(int32_t index);
  int32_t Top() const { return top_; }
  int32_t VisibleRows() const;

  void Draw(Canvas& canvas, int32_t ox, int32_t oy, bool focused, bool isDefault) const override;
  bool OnKeyDown(uint32_t vk, const KeyMods& mods) override;
  void OnText(const std::string& cp932) override;
  void OnMouseDown(int32_t x, int32_t y, bool twice) override;
  void OnFocus(bool gained) override;

 private:
  void Choose(int32_t index);  // selects and tells the dialog
  void KeepInView();
  Rect Inner() const;

  std::vector<ListEntry> entries_;
  int32_t selection_ = -1;
  int32_t top_ = 0;
};

}  // namespace ui
