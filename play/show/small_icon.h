#pragma once
// The 16 x 16 icon of a graphic reference (graphic kind, picture number,
// pattern): the icon of a picked-up item over the hero and the badge of a
// carried item.
#include <cstdint>

#include "content/ed_block.h"

struct DDSURFACEDATA;

// Draws the icon (kind: the graphic kinds of content/ed_block.h) with its top-left at (x, y).  An item is taken from the
// small item strip (cell n at x = 16 n) when that strip holds the cell;
// every other picture is its 32 x 32 cell (16 x 16 for a shot) shrunk to
// 16 x 16.  A reference to no sheet draws nothing.
void DrawSmallIcon(DDSURFACEDATA* dest, int32_t x, int32_t y, int32_t kind, int32_t index,
                   int32_t col);
