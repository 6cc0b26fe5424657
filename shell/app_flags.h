#pragma once
// Program-wide flags of the entry, the loops and start-up.  Plain values:
// one context writes them, the others read them.
#include <cstdint>

#include "engine/state/program_flags.h"

// 1 from just before the game thread starts: the repaint and the saving of
// the window placement act only then.
extern uint8_t g_bMainLoopRunning;

// Start-up's choices.
extern int32_t g_bWindowed;      // WindowMode is not 0
extern int32_t g_nScreenBpp;     // depth chosen for the drawing layer: 8, 16 or 32
extern int32_t g_bPresentByBlt;  // surface mode: copy the back buffer (1) or flip (0)

// Every flag back to its value at program start (tests).
void ResetAppFlags();
