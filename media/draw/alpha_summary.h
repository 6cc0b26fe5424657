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
// until the next writable view of it is given out, or is carried across a
// write by the writer (HoldsAlphaSummary, KeepAlphaSummary): a surface
// drawn on and read whole every frame (the back buffer a screen effect
// copies) is then looked at once, not once a frame.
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

// Whether every pixel of a 32-bit source with alpha has alpha 255, as its
// alpha summary tells (made now when the `pixelsRead` more pixels counted
// warrant it); false while that is not known.
bool AlphaAllWhole(const cPixelSurface& source, int64_t pixelsRead);

// What a write put into the rectangle it covered, as bits: alpha 255 given
// to some pixels, alpha 0 to some, some pixels left as they were, other
// alphas (or alphas not known).
constexpr uint32_t kWroteWhole = 1;
constexpr uint32_t kWroteClear = 2;
constexpr uint32_t kWroteKept = 4;
constexpr uint32_t kWroteOther = 8;

// Whether a 32-bit surface with alpha has an alpha summary that holds now,
// for a writer to keep across its write.
bool HoldsAlphaSummary(const cPixelSurface& s);

// Brings the alpha summary of `s`, which held before a write (`held`, read
// before it), up to that write: the write changed the pixels of
// [x0, x1) x [y0, y1) (inside the surface) alone, as `wrote` tells.
void KeepAlphaSummary(const cPixelSurface& s, bool held, int32_t x0, int32_t y0, int32_t x1,
                      int32_t y1, uint32_t wrote);
