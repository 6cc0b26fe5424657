#pragma once
// What a dialog does with the window's events while it is on top: the
// in-window form of a thread keyboard hook.
//
// Keys: Enter goes to an open input-method composition (nothing else sees
// it) or else reaches the dialog as WM_KEYDOWN; Tab moves the focus and is
// never posted; the special keys (Space, the arrows, Delete, F1 to F8)
// reach it as WM_USER+1000, which the dialog turns into WM_KEYDOWN, unless
// a composition is open; every other key as WM_KEYDOWN, and each release as
// WM_KEYUP.  After the post the dialog manager gets the key (focus, default
// button, the focused item's own keys), unless a composition is open.
// Typed text goes to the focused item character by character; a character
// without a CP932 form is refused.  The window's close button closes the
// dialog and then asks the main window to close; activation and exposure
// still reach the main window.
#include <cstdint>

#include "platform/window.h"

class cDialog;

namespace ui {

constexpr uint32_t WM_HOOKKEY = 0x0400 + 1000;  // WM_USER+1000

bool IsSpecialKey(uint32_t vk);
// Whether Ctrl is held, as the routed keys said.
bool CtrlHeld();
void ResetKeyRouter();
}  // namespace ui

// Shutdown's call: nothing is installed to remove; the held keys are
// forgotten.
void UnhookKeyboardHooks();

namespace ui {

void RouteEvent(cDialog& dialog, const hostwin::Event& event);

}  // namespace ui
