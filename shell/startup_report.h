#pragma once
#include <cstdint>

// The first steps of every run: the debug log switched off, the run report
// created beside the game ("Report_Game.txt", made absolute against the game
// folder) with the version line and the system lines.  0 when the report
// cannot be created; the program then ends.
int32_t OpenRunReport();
