#pragma once
// The one modal loop of the in-window dialogs, in the window context.
//
// It takes the window's events while it runs (core/event_pump.h), one at a
// time, hands each to the dialog on top (ui/key_router.h), dispatches the
// messages posted to that dialog, and draws at 60 frames a second: the
// last presented frame, with every shown dialog over it, bottom first.  It
// runs no game frame.  When the last dialog ends, the frame as it was is
// shown again.  A quit posted to the window context while the loop runs
// closes the dialog, and so does a fatal error (core/report.h) met while it
// runs, whose close request stays for the main window; after the program's
// own loop has ended (a quit posted before), dialogs still run.  Once a
// request from outside to end the program has come (platform/
// close_signal.h), every dialog closes at once as by its close box.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/ui_canvas.h"

class cDialog;

namespace ui {

// Opens the game window when no window is open yet (the start-up dialog
// comes before the main window), or shows it while it is hidden; false when
// it cannot be opened.
bool EnsureWindow(const std::string& title);

// Runs the loop until the dialog ends.
void RunModalLoop(cDialog& dialog);

// Dialogs being shown, bottom first.
void PushShown(cDialog* dialog);
void PopShown(cDialog* dialog);
const std::vector<cDialog*>& Shown();

// Draws the shown dialogs over `canvas` (which holds the picture behind).
void DrawShown(Canvas& canvas);
// The picture a present of the loop shows: the frame behind the dialogs
// (the last presented one, or a plain background) with the dialogs.
Canvas ComposeFrame();

// Sees every picture the loop presents (tests and tools).
using FrameObserver = void (*)(const Canvas& frame);
void SetFrameObserver(FrameObserver observer);

// Hands the messages waiting for the dialog's window to it, in order.
void DispatchDialogMessages(cDialog& dialog);

}  // namespace ui
