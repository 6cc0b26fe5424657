#pragma once
// The first-run copy: a project ships its data in `default\`, and the
// player works on its own copy in `data\`.
#include <cstdint>

#include "core/winmsg.h"

// The folder the copy is made in before it is renamed to `data`, so that a
// copy cut short never leaves a `data\` behind.
constexpr const char* kDefaultDataTempFolder = "data.tmp-copy";

// Makes sure that `data\` exists: when it is missing and `default\` is a
// folder, asks the user and copies `default\` to `data\`.  Returns 1 when
// `data\` exists afterwards, 0 when not (no `default\`, the answer No, or
// the copy failed).  `window` is the main window, owner of the question.
int32_t CreateDefaultData(HWND window);

// True when the game folder holds a game: an entry named `data` or
// `default` of any kind (a broken one is the first-run copy's to tell).  A
// folder with neither is none, and nothing is written into it.
bool HoldsGameData();
