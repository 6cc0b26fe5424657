#pragma once
// The player's run with --test-screen, in place of the game: the game
// window showing the test frame (shell/test_screen.h) at 60 frames per
// second, drawn and presented through the drawing layer in texture mode,
// or in surface mode with --surface-mode.
//
// It runs as the game does: the window context creates the window and
// starts the game thread, whose loop runs paced frames while the window is
// active (each frame begins with the frame wait WaitFrameDD and ends with
// the present); Escape and the close button post WM_CLOSE, whose handling
// ends the game thread and destroys the window; WM_DESTROY ends the window
// loop.
// With --frames N the game loop posts WM_CLOSE after N frames.  The window
// procedure answers the drawing layer's restore request (WM_USER + 100) as
// the main window does; --lose-device makes the display get lost.
#include <cstdint>

#include "shell/player_options.h"

struct TestRunResult {
  uint32_t nFramesShown = 0;  // frames drawn (a lost display shows none of them)
  bool bDumpWritten = false;
  uint32_t nRestoreRequests = 0;  // restore requests the window answered
  uint32_t nRestored = 0;         // of them, those that brought the display back
};

// Returns the program's exit code: 0 after a normal close; 1 when the window
// or the drawing layer cannot be opened, or the frame to save was not shown
// or not written.
int32_t RunTestScreen(const PlayerOptions& options, TestRunResult* result);
