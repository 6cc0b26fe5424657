#pragma once
// Blocks of lines from the project's interface texts, as the game's menus
// show their two-line choices: 16 pixels per character and per line.
#include <cstdint>
#include <string>

#include "project/system_data.h"

struct DDSURFACEDATA;

// A block of `count` texts from index `first`, each line followed by a line
// feed and, with `indent`, preceded by a space (room for the cursor).  Its
// box is the widest line in characters, plus 1 with the indent, times 16
// wide, and 16 per line high.  A count of 0 or below gives the empty block;
// an index beyond the texts is reported through the checked access and
// ends the block there.
struct TEXTBLOCK {
  std::string text;
  int32_t nWidth = 0;
  int32_t nHeight = 0;
};
TEXTBLOCK MakeTextBlock(const cSystemData& data, int32_t first, int32_t count, int32_t indent);

// The left edge of such a block of g_SystemData's texts centred on
// `centreX`: centreX - width / 2, halved with integer division.
int32_t GetTextBlockLeft(int32_t centreX, int32_t first, int32_t count, int32_t indent);

// Such a block of g_SystemData's texts drawn boxed with the 16-pixel
// system font at (x, y) on `target` (the screen's back buffer); nothing
// for a count of 0 or below.
void DrawTextBlock(DDSURFACEDATA* target, int32_t x, int32_t y, int32_t first, int32_t count,
                   int32_t indent);
