#pragma once
// Numbers drawn from a strip of digit cells: digit d is the cell at
// (strip x + cell width x d, strip y).
#include <cstdint>

#include "media/draw/dd_types.h"

// Draws the decimal digits of `value` from x on, one cell each.  A number
// shorter than `digits` is right-aligned in that many cells, or centred
// (half the shift, rounded down) with bCentre; a longer one starts at x.
// A negative value draws the digits of its magnitude.
void DDDrawNumber(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nCellWidth,
                  int32_t nCellHeight, DDSURFACEDATA* lpStrip, int32_t nStripX, int32_t nStripY,
                  int32_t bTransparent, int32_t value, int32_t digits, int32_t bCentre);
