#pragma once
// --project: the data of one project that the player reads before any
// stage, palette, save or replay, read as the player reads it, so that the
// other files are shown and saved against it rather than against the
// program's defaults.
#include <string>

// Makes `folder` (a host path) the game folder and reads, in the player's
// order, the ten databases, System.dat (LoadSystemDataFile, which also
// decides whether test-play flows are kept), WorldMap.dat and the common
// palette.  On failure names the file on stderr and returns false.
bool LoadProject(const std::string& folder);
// True once LoadProject succeeded.
bool ProjectLoaded();
