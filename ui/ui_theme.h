#pragma once
// How the dialogs look: colours and sizes, all in frame pixels.
#include <cstdint>

namespace ui {

// Dialog units: one fixed scale for every dialog, that of a dialog font whose
// average character is 8 x 14 pixels: a horizontal unit is a quarter of the
// width (2 pixels), a vertical one an eighth of the height (1.75 pixels).
// The 12-pixel text of a 9-point font fits every layout's items at it.
constexpr int32_t DluX(int32_t dlu) { return dlu * 2; }
constexpr int32_t DluY(int32_t dlu) { return dlu * 7 / 4; }

constexpr int32_t kBorder = 3;          // the frame on each side of a dialog
constexpr int32_t kCaptionHeight = 20;  // the title bar
constexpr int32_t kCloseBoxSize = 16;   // the close box in the title bar

// Points measured in Windows dialog pixels from a dialog's outer corner
// (where the pointer goes when a dialog opens): there a fixed dialog frame
// of 3 pixels and a 19-pixel caption surround a client area whose dialog
// units are 1.5 x 1.5 pixels (the 6 x 12 base units of the 9-point dialog
// font).  The same point of our layout, from our dialog's corner: the
// client part in dialog units, times our 2 x 1.75 pixels (so 4/3 and 7/6
// of the Windows pixels), truncated.
constexpr int32_t kWindowsBorder = 3;
constexpr int32_t kWindowsCaption = 19;
constexpr int32_t FromWindowsDialogX(int32_t px) {
  return kBorder + (px - kWindowsBorder) * 4 / 3;
}
constexpr int32_t FromWindowsDialogY(int32_t py) {
  return kBorder + kCaptionHeight + (py - kWindowsBorder - kWindowsCaption) * 7 / 6;
}

constexpr uint32_t kFace = 0xFFD4D0C8u;        // dialog and button face
constexpr uint32_t kHighlight = 0xFFFFFFFFu;   // lit edge
constexpr uint32_t kLight = 0xFFE8E6E1u;       // inner lit edge
constexpr uint32_t kShadow = 0xFF808080u;      // shaded edge
constexpr uint32_t kDarkShadow = 0xFF404040u;  // outer shaded edge
constexpr uint32_t kText = 0xFF000000u;
constexpr uint32_t kGrayText = 0xFF808080u;
constexpr uint32_t kWindow = 0xFFFFFFFFu;     // edit and list background
constexpr uint32_t kSelection = 0xFF0A246Au;  // selected text and entries
constexpr uint32_t kSelectionText = 0xFFFFFFFFu;
constexpr uint32_t kCaption = 0xFF0A246Au;     // title bar, left end
constexpr uint32_t kCaptionEnd = 0xFFA6CAF0u;  // title bar, right end
constexpr uint32_t kCaptionText = 0xFFFFFFFFu;
constexpr uint32_t kBackground = 0xFF3A6EA5u;  // behind a dialog with no frame to show

}  // namespace ui
