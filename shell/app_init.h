#pragma once
// Start-up and shutdown of the whole program, on the window thread.
#include <cstdint>
#include <string>

#include "core/run_end.h"

// The command line's display choices, over System.ini's for one run and
// stored nowhere: full screen (WindowMode 0), the surface mode (Direct3D 0,
// so the start-up dialog is not asked and Boot.dat is left as it is) and
// vertical sync (VSync 1).
struct DisplayOverrides {
  bool bFullScreen = false;
  bool bSurfaceMode = false;
  bool bVSync = false;
};

// Brings the program up after the main window exists and before the game
// thread starts: the data folders and files, the databases, the project
// settings, System.ini (with `display` over it), the screen mode, the
// drawing layer, palettes, fonts, input, options, music, sound, the world
// map and common palette, and a stage given at start.  `stagePath` is a
// program path (the command line's stage) or empty; `typedStage` is that
// stage as the user typed it (UTF-8; empty: the program path), for what
// standard error says of it when it cannot be started.  False when the
// program cannot run, with why in `notStarted` (may be null):
// kStartCancelled when the player cancelled the start-up dialog, the
// user's choice (no box); kFailure when a step failed, having named the
// file or the step in a box and in the run report; the close's reason when
// a close asked for while the game's files loaded stopped them (no box:
// core/load_stop.h).
bool AppInit(const std::string& stagePath, int32_t showCommand,
             const DisplayOverrides& display = {}, RunEnd* notStarted = nullptr,
             const std::string& typedStage = std::string());
// The first steps of AppInit, before any data is read: the data version,
// the reading rules, the command parameter ranges, and the view of the
// databases that loaded records check their database numbers against.
void PrepareDataReading();
// The drawing mode of System.ini's Direct3D: 0 and 1 as they are, below 0
// texture mode, 2 or more the mode of Boot.dat, asked in the start-up
// dialog unless Boot.dat says not to ask.  False when the player cancelled
// the dialog (nothing is shown: the start ends there).
bool ChooseDrawingMode();
// Releases everything; safe after a partial AppInit.
void AppExit();
