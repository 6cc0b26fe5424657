#pragma once
// The message box drawn inside the game window: its caption, an icon for
// the MB_ICON kinds, the text broken into lines, and the buttons of its
// MB_ type, the default one (MB_DEFBUTTON2, 3) focused.  Enter presses the
// focused button, the arrows and Tab move along the buttons, a button's
// letter (Y, N, A, R, I) presses it; Escape and the close box answer Cancel
// or No (OK when it is alone, Abort for abort, retry and ignore); the
// window's close button answers the same, then asks the program to close.
//
// When no game window is open (before it opens, after it has closed) the
// same box is drawn in a window of its own size, borderless, in the middle
// of the display; where that cannot be shown it takes its safe answer
// (msgbox::NotShown).  Either way a request from outside to end the program
// closes it with that answer at once (ui/modal_loop.h).  In test mode the
// box answers as platform/message_box.h says, when the window is open after
// a line "[window] TITLE" with the window's title; the script's "wait"
// holds it open as outside test mode.
#include <cstdint>
#include <string>

#include "ui/dialog_template.h"

namespace ui {

int32_t MessageBoxInWindow(const std::string& text, const std::string& caption, uint32_t type);
// Makes this box the one behind AppMesBox (core/msgbox.h).
void InstallMessageBox();

// The answer of Escape and of closing.
int32_t EscapeAnswer(uint32_t type);
// A button's label (CP932).
std::string ButtonLabel(int32_t id);
// The box's layout, in pixels, centred by its window.
DialogTemplate MessageBoxLayout(const std::string& text, const std::string& caption, uint32_t type);

}  // namespace ui
