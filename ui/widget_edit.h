#pragma once
// A single-line edit: CP932 text, a selection from an anchor to the caret,
// sideways scrolling that keeps the caret in view, and the input method's
// open composition shown at the caret (not yet part of the text).
#include "ui/widget.h"

namespace ui {

class Edit : public Widget {
 public:
  using Widget::Widget;

  bool Focusable() const override { return Enabled(); }
  LRESULT Message(uint32_t message, WPARAM wParam, LPARAM lParam) override;

  // Setting the text puts the caret at its start and tells the dialog
  // (EN_UPDATE, then EN_CHANGE), as typing does.
  void SetText(const std::string& cp932) override;
  // The selection as [start, end), start <= end.
  int32_t SelStart() const;
  int32_t SelEnd() const;
  // EM_SETSEL: start -1 removes the selection; an end of -1 or past the
  // text means its end.  Ends that split a double-byte character move on.
  void SetSel(int32_t start, int32_t end);
  // Replaces the selection with typed text.
  void ReplaceSelection(const std::string& cp932);

  void Draw(Canvas& canvas, int32_t ox, int32_t oy, bool focused, bool isDefault) const override;
  bool OnKeyDown(uint32_t vk, const KeyMods& mods) override;
  void OnText(const std::string& cp932) override;
  void OnMouseDown(int32_t x, int32_t y, bool twice) override;
  void OnMouseMove(int32_t x, int32_t y, bool held) override;
  void OnFocus(bool gained) override;

  // Where the caret is in the frame, for the input method's candidates.
  Rect CaretRect(int32_t ox, int32_t oy) const;

 private:
  size_t Fit(int32_t pos) const;  // a byte position moved onto a character boundary
  void Changed();
  void MoveCaret(size_t to, bool extend);
  void ScrollToCaret();
  Rect TextArea() const;

  size_t anchor_ = 0;
  size_t caret_ = 0;
  int32_t scroll_ = 0;  // pixels of text scrolled off to the left
  bool dragging_ = false;
};

}  // namespace ui
