#pragma once
// The keyboard as the game asks for it: which Windows virtual keys are held.
//
// The event pump hands every key event of the game window to this table
// (core/event_pump.h).  Letters and digits are taken by SDL keycode, so that
// they follow the keyboard layout as virtual keys do; every other key by
// scancode, its place on the keyboard: the arrows, Enter, Escape, Space,
// Shift, Ctrl, Alt, F1 to F12, the keypad (always as digits) and the
// punctuation keys, named by their places on a US keyboard.  A key stays
// held until its own scancode comes up, whatever the layout did meanwhile.
// Shift, Ctrl and Alt are held as their side (VK_LSHIFT ...) and as the
// key of both sides (VK_SHIFT ...).
#include <cstdint>

namespace hostkeys {

// The virtual key an SDL key stands for; 0 for keys the table leaves out.
uint32_t TableKeyOf(int32_t scancode, int32_t keycode);

// A key went down (a repeat changes nothing) or came up.
void KeyDown(int32_t scancode, int32_t keycode);
void KeyUp(int32_t scancode);
// Every key up: the window lost the keyboard.
void ReleaseAll();

// Whether a virtual key is held; false for codes above 255.
bool IsDown(uint32_t virtualKey);

// For tests: puts a key event into SDL's queue as the keyboard would; the
// window must be open for the pump to take it.
bool PushKeyEvent(bool down, int32_t scancode, int32_t keycode);

}  // namespace hostkeys
