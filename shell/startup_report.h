#pragma once
#include <cstdint>
#include <string>

// The first steps of every run: the debug log switched off, the run report
// created with the version line and the system lines.  Both files go into
// `userDataDir` (a host path, UTF-8) when the command line names one, so
// that nothing is written into the game folder; beside the game otherwise
// ("Report_Game.txt", made absolute against the game folder).  0 when the
// report cannot be created; the program then ends.
int32_t OpenRunReport(const std::string& userDataDir = std::string());

// The text of the error box shown when the run report cannot be created
// (CP932): the folder that cannot be written, and for the game folder the
// option that keeps the user's files elsewhere.
std::string UnwritableFolderText(const std::string& userDataDir);

// The line said on standard error (UTF-8) when the game folder holds no
// game: the folder, and how to name a game's folder.
std::string NoGameText();

// The same said on standard error (UTF-8), as the other failed starts are.
std::string UnwritableFolderLine(const std::string& userDataDir);

// The run report opened as above, and the temporaries an earlier run left
// removed; when the report cannot be created, the box of
// UnwritableFolderText and false (the program then ends with status 1).
bool StartRunReport(const std::string& userDataDir);
