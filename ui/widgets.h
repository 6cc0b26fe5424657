#pragma once
// The simple items: text, frames, pictures and the three kinds of button.
#include <vector>

#include "ui/widget.h"

namespace ui {

// Static text, broken into lines at line feeds and where a line would pass
// the item's width; what does not fit below is cut.
class Label : public Widget {
 public:
  using Widget::Widget;
  void Draw(Canvas& canvas, int32_t ox, int32_t oy, bool focused, bool isDefault) const override;
};

// Lines of a text broken to a width (CP932; "\r\n" and "\n" end lines).
std::vector<std::string> BreakLines(const std::string& cp932, int32_t width);

class GroupBox : public Widget {
 public:
  using Widget::Widget;
  void Draw(Canvas& canvas, int32_t ox, int32_t oy, bool focused, bool isDefault) const override;
};

// A picture: empty, one of the message box's icons, or pixels of its own.
class Picture : public Widget {
 public:
  enum class Icon { kNone, kError, kQuestion, kWarning, kInformation };
  using Widget::Widget;
  void SetIcon(Icon icon) { icon_ = icon; }
  Icon GetIcon() const { return icon_; }
  void SetPixels(std::vector<uint32_t> argb, int32_t width, int32_t height);
  void Draw(Canvas& canvas, int32_t ox, int32_t oy, bool focused, bool isDefault) const override;

 private:
  Icon icon_ = Icon::kNone;
  std::vector<uint32_t> pixels_;
  int32_t width_ = 0;
  int32_t height_ = 0;
};

class PushButton : public Widget {
 public:
  using Widget::Widget;
  bool Focusable() const override { return Enabled(); }
  void Draw(Canvas& canvas, int32_t ox, int32_t oy, bool focused, bool isDefault) const override;
  bool OnKeyDown(uint32_t vk, const KeyMods& mods) override;
  void OnMouseDown(int32_t x, int32_t y, bool twice) override;
  void OnMouseMove(int32_t x, int32_t y, bool held) override;
  void OnMouseUp(int32_t x, int32_t y) override;
  void Activate() override;

 protected:
  bool pressed_ = false;  // the mouse holds it down
  bool tracking_ = false;
};

class CheckBox : public PushButton {
 public:
  using PushButton::PushButton;
  LRESULT Message(uint32_t message, WPARAM wParam, LPARAM lParam) override;
  void Draw(Canvas& canvas, int32_t ox, int32_t oy, bool focused, bool isDefault) const override;
  void Activate() override;
  int32_t Check() const { return check_; }
  void SetCheck(int32_t check) { check_ = check; }

 protected:
  int32_t check_ = 0;
};

class RadioButton : public CheckBox {
 public:
  using CheckBox::CheckBox;
  void Draw(Canvas& canvas, int32_t ox, int32_t oy, bool focused, bool isDefault) const override;
  void Activate() override;
};

}  // namespace ui
