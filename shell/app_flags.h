#pragma once
// Program-wide flags of the entry, the loops and start-up.  Plain values:
// one context writes them, the others read them.
#include <cstdint>

#include "engine/state/program_flags.h"

// 1 from just before the game thread starts: the repaint and the saving of
// the window placement act only then.
extern uint8_t g_bMainLoopRunning;

// 1 when start-up found Window.dat but could not read it: the close then
// keeps that file as it is rather than writing the placement over it.
extern uint8_t g_bKeepWindowFile;

// Start-up's choices of window, depth and presenting are the drawing
// layer's own: g_DDConfig.bWindowed and nBpp, and DDSetPresentByCopy.

// Every flag back to its value at program start (tests).
void ResetAppFlags();
