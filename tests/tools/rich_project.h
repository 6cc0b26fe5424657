#pragma once
// A project of other than default content, written by the program's own
// record classes into the game folder (which must already hold the
// program's defaults, as data_dump write-defaults makes them): databases
// with more entries than the defaults, a System.dat that keeps test-play
// flows and has its own challenge count, a world map with icons, a common
// palette and a stage whose characters have flows (test-play ones too) and
// refer to the extra database entries, texts holding carriage returns, save
// slots, options and a replay.
//
// Every file is written as the player would read it back: the project's
// databases, settings and world map are in place before the files that are
// checked against them are written.  The globals of those files are left
// holding what was written.
#include <string>

// The stage and the replay it writes (program paths).
constexpr const char* kRichStagePath = "data\\stg4\\rich.stg4_809";
std::string RichReplayPath();

// Writes every file; false (each failure named on stderr) when one cannot
// be written.
bool WriteRichProject();
