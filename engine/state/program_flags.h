#pragma once
// Program-wide flags that the game reads and start-up sets.
#include <cstdint>

#include "content/editor_switches.h"

// The game started straight in a stage (command line or FreeStage).
extern int32_t g_bDirectStart;

// The application is active; 0 until the first activation.  The game
// loop and the nested frame loops idle while it is 0.
extern int32_t g_bAppActive;
