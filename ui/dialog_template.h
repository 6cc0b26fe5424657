#pragma once
// Dialog layouts as the program's resources hold them: the dialog's size and
// title and its items, each with an id, a kind, a text and a place in dialog
// units (ui/ui_theme.h turns them into pixels).
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

enum class ItemKind : int32_t {
  kLabel,
  kGroupBox,
  kPushButton,
  kCheckBox,
  kRadioButton,
  kEdit,
  kPicture,
  kList,
};

// Item style bits.
constexpr uint32_t kDefaultButton = 0x1;  // the button Enter presses
constexpr uint32_t kTabStop = 0x2;        // Tab stops on it
constexpr uint32_t kGroup = 0x4;          // the first item of a group of radio buttons
constexpr uint32_t kBorder3d = 0x8;       // a sunken frame (edits and lists)
constexpr uint32_t kAutoScroll = 0x10;    // an edit scrolls its text sideways
constexpr uint32_t kDisabled = 0x20;

struct DialogItemTemplate {
  uint16_t id = 0;
  ItemKind kind = ItemKind::kLabel;
  std::string text;  // CP932
  int32_t x = 0, y = 0, w = 0, h = 0;
  uint32_t style = 0;
};

struct DialogTemplate {
  uint16_t id = 0;
  std::string title;     // CP932; empty: an empty title bar
  int32_t w = 0, h = 0;  // the client area
  bool visible = true;   // a hidden dialog is never drawn
  bool pixels = false;   // places and sizes in frame pixels, not dialog units
  std::vector<DialogItemTemplate> items;
};

// The program's dialog layouts by id; null for an unknown id.  The ones
// built in (102, 103, 104) are there from the start; more can be added.
const DialogTemplate* FindDialogTemplate(uint16_t id);
void RegisterDialogTemplate(const DialogTemplate& dialog);

}  // namespace ui
