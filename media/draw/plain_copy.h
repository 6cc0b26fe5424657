#pragma once
// Surface mode's raw copies of palette indices (8 bits) and 16-bit pixels:
// the source's values written as they are, leaving out those equal to the
// colour key.  (32-bit surfaces go through CopyRect.)
//
// Only target pixels inside [0, clipW) x [0, clipH) (never more than its
// pixels) are written.  The source rectangle has positive extents; when its
// size differs from the destination's, destination pixel i of an extent dw
// reads source s + floor((2i + 1) sw / 2dw), the pixel centre's rule of the
// 32-bit copies.  Positions outside [0, srcW) x [0, srcH) are skipped.  A
// source that is the target itself is read as it was before the copy.
#include <cstdint>

#include "media/draw/pixel_surface.h"
#include "media/draw/quad_raster.h"

// False (nothing drawn) unless both surfaces hold pixels of 1 byte, or
// both of 2 bytes.  With `bKeyed`, source pixels equal to `dwKey` (its low
// bits of the pixel size) are left out.
bool CopyPlainRect(cPixelSurface& target, int32_t clipW, int32_t clipH, const QUADRECT& q,
                   const cPixelSurface& source, int32_t srcW, int32_t srcH, bool bKeyed,
                   uint32_t dwKey);
