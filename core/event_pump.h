#pragma once
// The event pump: the game window's events become window messages.
//
// Every pump takes the waiting events and posts their messages to the main
// window (g_hMainWindow; without one they are dropped):
//   activation    WM_ACTIVATEAPP (1), WM_ACTIVATE (WA_ACTIVE), WM_SETFOCUS
//   deactivation  WM_ACTIVATE (WA_INACTIVE), WM_ACTIVATEAPP (0), WM_KILLFOCUS
//   close button  WM_CLOSE (posted: the close is never handled on the spot)
//   a close request from outside (platform/close_signal.h): WM_CLOSE, once
//                 the main window exists
//   expose        WM_PAINT (one at a time)
//   keys          WM_KEYDOWN / WM_KEYUP, WM_SYSKEYDOWN / WM_SYSKEYUP with Alt
//                 held or for F10; wParam the virtual key, lParam repeat
//                 count 1, bit 29 Alt, bit 30 the key was down, bit 31 up
//   mouse         WM_MOUSEMOVE, WM_[LMR]BUTTONDOWN / UP; wParam the MK_
//                 flags, lParam x | y << 16 in frame pixels
// Key events also keep the table of held keys (platform/key_state.h), with or
// without a main window; deactivation releases every key there.  In a
// context other than the window's the pump then serves the window context
// (ServeWindowContext, core/winmsg.h).  Peeks, sleeps and waits pump.
#include <cstdint>

#include "core/winmsg.h"
#include "platform/window.h"

// Where events come from: the game window, or a test's script.
struct EventSource {
  bool (*poll)(hostwin::Event& event);
  bool (*wait)(uint32_t timeoutMs);  // an event is waiting (not taken)
};
// nullptr puts the game window back.
void SetEventSource(const EventSource* source);

// Sees every key event as it came, after the key table and before it
// becomes a message.
using KeyEventHook = void (*)(const hostwin::Event& event);
void SetKeyEventHook(KeyEventHook hook);

// While a modal dialog runs, its loop takes the events: every pump hands
// each event, after the key table and the key hook, to the capture instead
// of the main window.  The capture returns false to end the pump after that
// event; the events behind it wait for the next pump.  nullptr ends the
// capture.  Returns the capture that was set before.
using EventCapture = bool (*)(const hostwin::Event& event);
EventCapture SetEventCapture(EventCapture capture);

// The messages of one event, to `window`; returns how many (0 to 3).
// Typed text and compositions give none.
int32_t EventToMessages(const hostwin::Event& event, HWND window, MSG out[3]);
// Posts the messages of one event to the main window, as a pump does.
void PostEventToMainWindow(const hostwin::Event& event);

void PumpEvents();
// The close request from outside alone, as every pump posts it.
void PostOutsideCloseRequest();
// Waits up to `timeoutMs` for an event; true when one is waiting.
bool WaitForWindowEvent(uint32_t timeoutMs);
