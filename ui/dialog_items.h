#pragma once
// A dialog's items reached by the dialog's window and the item's id, as the
// dialogs' code asks for them.  Every call on a window that is not a shown
// dialog, or an id that names no item, does nothing (and reads as empty).
#include <cstdint>
#include <string>

#include "core/winmsg.h"

bool SetDlgItemTextA(HWND dialog, int32_t id, const std::string& text);
std::string GetDlgItemTextA(HWND dialog, int32_t id);
// BM_, EM_ and LB_ messages to an item (ui/widget.h).
LRESULT SendDlgItemMessageA(HWND dialog, int32_t id, uint32_t message, WPARAM wParam,
                            LPARAM lParam);
bool CheckDlgButton(HWND dialog, int32_t id, uint32_t check);
uint32_t IsDlgButtonChecked(HWND dialog, int32_t id);
bool EnableDlgItem(HWND dialog, int32_t id, bool enable);
// Gives the item the keyboard focus.
bool SetDlgItemFocus(HWND dialog, int32_t id);

// Reads an item's text into `string`: at most `max` bytes with the
// terminator (so max - 1 of text, never half a character); `max` is at
// most 5120.
void GetDlgItemString(HWND dialog, int32_t id, std::string& string, int32_t max);
void SetDlgItemString(HWND dialog, int32_t id, const std::string& string);
