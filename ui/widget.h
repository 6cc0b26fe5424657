#pragma once
// The items of an in-window dialog: labels, group boxes, buttons, check
// boxes, radio buttons, single-line edits, pictures and lists.  Each is
// made from its layout entry, draws itself, and reacts to the keys, text
// and mouse that the dialog hands it while it has the focus.  What it has
// to tell the dialog goes through its host as a command notification.
#include <cstdint>
#include <memory>
#include <string>

#include "core/winmsg.h"
#include "ui/dialog_template.h"
#include "ui/ui_canvas.h"

namespace ui {

// Notification codes (the high word of a command's wParam).
constexpr uint16_t BN_CLICKED = 0;
constexpr uint16_t LBN_SELCHANGE = 1;
constexpr uint16_t LBN_DBLCLK = 2;
constexpr uint16_t LBN_SETFOCUS = 4;
constexpr uint16_t LBN_KILLFOCUS = 5;
constexpr uint16_t EN_SETFOCUS = 0x100;
constexpr uint16_t EN_KILLFOCUS = 0x200;
constexpr uint16_t EN_CHANGE = 0x300;
constexpr uint16_t EN_UPDATE = 0x400;

// Item messages.
constexpr uint32_t WM_SETTEXT = 0x000C;
constexpr uint32_t WM_GETTEXTLENGTH = 0x000E;
constexpr uint32_t EM_GETSEL = 0x00B0;
constexpr uint32_t EM_SETSEL = 0x00B1;
constexpr uint32_t BM_GETCHECK = 0x00F0;
constexpr uint32_t BM_SETCHECK = 0x00F1;
constexpr uint32_t LB_GETCURSEL = 0x0188;
constexpr uint32_t LB_SETCURSEL = 0x0186;
constexpr uint32_t LB_GETCOUNT = 0x018B;
constexpr uint32_t BST_UNCHECKED = 0;
constexpr uint32_t BST_CHECKED = 1;

class Widget;

// What a widget needs of its dialog.
class WidgetHost {
 public:
  virtual ~WidgetHost() = default;
  // Sends the dialog WM_COMMAND (id, code).
  virtual void Notify(uint16_t id, uint16_t code) = 0;
  // A radio button was switched on: the others of its group go off.
  virtual void RadioChecked(Widget* radio) = 0;
  // The input method's open composition (CP932), shown at an edit's caret.
  virtual const std::string& Composition() const = 0;
};

struct KeyMods {
  bool shift = false;
  bool ctrl = false;
};

class Widget {
 public:
  Widget(const DialogItemTemplate& item, const Rect& bounds);
  virtual ~Widget() = default;
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  uint16_t Id() const { return id_; }
  ItemKind Kind() const { return kind_; }
  uint32_t Style() const { return style_; }
  bool HasStyle(uint32_t bits) const { return (style_ & bits) != 0; }
  void SetStyle(uint32_t style) { style_ = style; }
  // The place in the dialog's client area.
  const Rect& Bounds() const { return bounds_; }
  void SetBounds(const Rect& bounds) { bounds_ = bounds; }
  const std::string& Text() const { return text_; }
  virtual void SetText(const std::string& cp932) { text_ = cp932; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  void SetHost(WidgetHost* host) { host_ = host; }

  // Whether Tab and clicks give it the focus.
  virtual bool Focusable() const { return false; }
  // The item messages it answers (BM_, EM_, LB_); 0 for others.
  virtual LRESULT Message(uint32_t message, WPARAM wParam, LPARAM lParam);

  // `origin` is the client area's top-left corner in the frame.
  virtual void Draw(Canvas& canvas, int32_t ox, int32_t oy, bool focused, bool isDefault) const = 0;

  // Keys, text and the mouse while it has the focus (mouse positions in
  // client coordinates).  OnKeyDown returns true when it used the key.
  virtual bool OnKeyDown(uint32_t vk, const KeyMods& mods);
  virtual void OnText(const std::string& cp932);
  virtual void OnMouseDown(int32_t x, int32_t y, bool twice);
  virtual void OnMouseMove(int32_t x, int32_t y, bool held);
  virtual void OnMouseUp(int32_t x, int32_t y);
  virtual void OnFocus(bool gained);
  // What Space or a click does (buttons): the widget's own action.
  virtual void Activate();

 protected:
  void Notify(uint16_t code);
  WidgetHost* host_ = nullptr;

 private:
  uint16_t id_;
  ItemKind kind_;
  uint32_t style_;
  Rect bounds_;
  std::string text_;
  bool enabled_;
};

// Makes the widget of a layout entry, placed in dialog units (or pixels).
std::unique_ptr<Widget> MakeWidget(const DialogItemTemplate& item, bool pixels);

}  // namespace ui
