#pragma once
// The program's entry and its two loops: the window thread's message loop
// and the game thread's GameLoop.
#include <cstdint>

#include "shell/player_options.h"

// Runs the game as the options say; the program's exit status: the close's
// code after a normal run, 1 when start-up failed or a fatal error closed
// the program (or a frame to save was not saved).
int32_t RunPlayer(const PlayerOptions& options);

// The game thread's procedure: runs the scene manager's frames while the
// application is active; returns 1 on WM_QUIT.
uint32_t GameLoop(void* argument);

// Frames the game loop has run.
extern uint32_t g_nGameLoopFrames;

// What comes before the run report: headless drivers and test-mode boxes,
// the game folder and the user's folder.  0 when a folder cannot be used.
int32_t PreparePlayerRun(const PlayerOptions& options);
