#pragma once
// The program's entry and its two loops: the window thread's message loop
// and the game thread's GameLoop.
#include <cstdint>

#include "shell/player_options.h"

// Runs the game as the options say; the program's exit status (ExitStatus,
// core/run_end.h): 0 after the user's close, --frames, a cancelled start-up
// dialog or No to a second start; 1 when start-up failed, a failure closed
// the program or a fatal error was met (or a replay or frame to save was
// not saved).
int32_t RunPlayer(const PlayerOptions& options);

// The game thread's procedure: runs the scene manager's frames while the
// application is active; returns 1 on WM_QUIT.
uint32_t GameLoop(void* argument);

// Frames the game loop has run.
extern uint32_t g_nGameLoopFrames;

// What comes before the run report: headless drivers and test-mode boxes,
// the game folder and the user's folder.  kNoGame when the game folder
// holds no game (neither `data` nor `default`; not asked for the test
// screen): nothing is written then, the user's folder is not made either.
// kFoldersUnusable when a folder cannot be used.
enum class PreparedRun { kReady, kNoGame, kFoldersUnusable };
PreparedRun PreparePlayerRun(const PlayerOptions& options);
