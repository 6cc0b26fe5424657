#pragma once
// What the rasteriser keeps about a 32-bit source it draws from again and
// again (pictures, sprite sheets, background layers):
//   the alpha summary   the alpha class (row_kernels.h) of every block of
//                       kAlphaBlock pixels of every row
//   a key summary       for one colour key (the pixels whose bits under a
//                       mask equal a value), every block of kKeyBlock
//                       pixels of every row as kClear (every pixel keyed
//                       out), kWhole (none) or kMixed
// A block's class is a promise about each of its pixels, so it holds for
// any part of the block too.  A summary is made once the draws have read
// as many pixels of the source as it has since its last write, and holds
// until the next writable view of it is given out.
#include <cstdint>

#include "media/draw/pixel_surface.h"

constexpr int32_t kAlphaBlock = 64;
constexpr int32_t kKeyBlock = 16;

// Blocks a row of the summary of `source`.
inline int32_t AlphaBlocksPerRow(const cPixelSurface& source) {
  return (source.Width() + kAlphaBlock - 1) / kAlphaBlock;
}
inline int32_t KeyBlocksPerRow(const cPixelSurface& source) {
  return (source.Width() + kKeyBlock - 1) / kKeyBlock;
}

// The classes of a 32-bit source's blocks, row after row, counting
// `pixelsRead` more pixels read from it; null while it has none.
const uint8_t* AlphaSummaryOf(const cPixelSurface& source, int64_t pixelsRead);
const uint8_t* KeySummaryOf(const cPixelSurface& source, uint32_t mask, uint32_t value,
                            int64_t pixelsRead);
