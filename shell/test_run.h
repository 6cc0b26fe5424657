#pragma once
// The player's run until the game's scenes exist: the game window showing
// the test frame (shell/test_screen.h) at 60 frames per second.
//
// It runs as the game will: the window context creates the window and
// starts the game thread, whose loop runs paced frames while the window is
// active; Escape and the close button post WM_CLOSE, whose handling ends the
// game thread and destroys the window; WM_DESTROY ends the window loop.
// With --frames N the game loop posts WM_CLOSE after N frames.
#include <cstdint>

#include "shell/player_options.h"

struct TestRunResult {
  uint32_t nFramesShown = 0;
  bool bDumpWritten = false;
};

// Returns the program's exit code: 0 after a normal close; 1 when the window
// cannot be opened, or the frame to save was not shown or not written.
int32_t RunTestScreen(const PlayerOptions& options, TestRunResult* result);
