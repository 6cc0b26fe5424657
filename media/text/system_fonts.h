#pragma once
// The three system fonts (0 small, 1 the 16-pixel font of messages and
// menus, 2 the large one) and the built-in table they are made from.
// Start-up puts the project's font name into every row's face and turns
// an nFast of 2 into the active mode's font-cache setting before it
// creates them with CreateFonts, then makes the digit sheets from them.
#include <cstdint>

#include "media/text/font.h"

constexpr int32_t kSystemFontCount = 3;

// Not created until start-up: every handle, pointer, sheet and flag 0.
extern cFont g_SystemFont[kSystemFontCount];
extern FONTDESC g_SystemFontDesc[kSystemFontCount];
