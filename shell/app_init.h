#pragma once
// Start-up and shutdown of the whole program, on the window thread.
#include <cstdint>
#include <string>

// Brings the program up after the main window exists and before the game
// thread starts: the data folders and files, the databases, the project
// settings, System.ini, the screen mode, the drawing layer, palettes,
// fonts, input, options, music, sound, the world map and common palette,
// and a stage given at start.  `stagePath` is a program path (the command
// line's stage) or empty.  False when the program cannot run (the failing
// step has shown or written its message).
bool AppInit(const std::string& stagePath, int32_t showCommand);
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
