#pragma once
// What the rasteriser keeps about the alphas of a 32-bit source it draws
// from again and again (pictures, sprite sheets, background layers): the
// alpha class (row_kernels.h) of every block of kAlphaBlock pixels of
// every row.  A block's class is a promise about each of its pixels, so it
// holds for any part of the block too.  The summary is made once the
// draws have read as many pixels of the source as it has since its last
// write, and holds until the next writable view of it is given out.
#include <cstdint>

#include "media/draw/pixel_surface.h"

constexpr int32_t kAlphaBlock = 64;

// Blocks a row of the summary of `source`.
inline int32_t AlphaBlocksPerRow(const cPixelSurface& source) {
  return (source.Width() + kAlphaBlock - 1) / kAlphaBlock;
}

// The classes of a 32-bit source's blocks, row after row, counting
// `pixelsRead` more pixels read from it; null while it has none.
const uint8_t* AlphaSummaryOf(const cPixelSurface& source, int64_t pixelsRead);
