#pragma once
// The in-window side of a dialog: its items made from the layout, the
// focus, the default button, the input method's composition, drawing, and
// what the dialog manager does with keys and the mouse (Tab moves the
// focus, Enter presses the default button, arrows move within a group of
// radio buttons or along the buttons, Space presses the focused button,
// Escape and the close box close the dialog).
#include <memory>
#include <string>
#include <vector>

#include "ui/dialog_template.h"
#include "ui/widget.h"

namespace ui {

class DialogView : public WidgetHost {
 public:
  DialogView(HWND hwnd, const DialogTemplate& layout);

  HWND Handle() const { return hwnd_; }
  bool Visible() const { return visible_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& cp932) { caption_ = cp932; }

  // The window in the frame and its client area in the frame.
  void SetFrame(const Rect& window, const Rect& client);
  const Rect& WindowRect() const { return window_; }
  const Rect& ClientRect() const { return client_; }

  Widget* Find(uint16_t id) const;
  const std::vector<std::unique_ptr<Widget>>& Items() const { return items_; }
  Widget* Focus() const { return focus_; }
  // Moves the focus (null: none).  `selectAll` selects an edit's text, as
  // moving there by Tab does.
  void SetFocus(Widget* widget, bool selectAll = false);
  uint16_t DefaultId() const { return defaultId_; }
  void SetDefaultId(uint16_t id) { defaultId_ = id; }
  // The first item Tab stops on (null for none).
  Widget* FirstTabStop() const;

  // The dialog manager's share of a key: true when it used the key.
  bool HandleKey(uint32_t vk, const KeyMods& mods);
  void HandleText(const std::string& cp932);
  // The mouse, in frame pixels; `twice` marks the second click of a pair.
  void MouseDown(int32_t x, int32_t y, int32_t button, bool twice);
  void MouseMove(int32_t x, int32_t y, bool held);
  void MouseUp(int32_t x, int32_t y, int32_t button);
  // Whether the point lies on an item (client pixels of the frame).
  Widget* ItemAt(int32_t x, int32_t y) const;

  void SetComposition(const std::string& cp932) { composition_ = cp932; }
  const std::string& Composition() const override { return composition_; }
  bool CompositionOpen() const { return !composition_.empty(); }

  void Draw(Canvas& canvas) const;

  // WidgetHost.
  void Notify(uint16_t id, uint16_t code) override;
  void RadioChecked(Widget* radio) override;

 private:
  Rect CloseBox() const;
  void MoveFocus(bool backward);
  bool MoveInGroup(bool backward);
  bool PressMnemonic(uint32_t vk);
  bool IsTabStop(const Widget& w) const;
  size_t IndexOf(const Widget* w) const;
  // The radio buttons grouped with the one at `index`: [first, last].
  void GroupOf(size_t index, size_t& first, size_t& last) const;

  HWND hwnd_;
  std::string caption_;
  bool visible_;
  Rect window_;
  Rect client_;
  std::vector<std::unique_ptr<Widget>> items_;
  Widget* focus_ = nullptr;
  Widget* mouseTarget_ = nullptr;  // the item a held button went down on
  bool closePressed_ = false;
  uint16_t defaultId_ = 0;
  std::string composition_;
};

}  // namespace ui
