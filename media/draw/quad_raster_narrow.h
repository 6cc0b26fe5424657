#pragma once
// The rasteriser's entries for surfaces of fewer than 32 bits a pixel
// (quad_raster_narrow.cpp); quad_raster.cpp hands such draws on to them.
// Quads and colour quads on 16-bit surfaces go through the 32-bit
// rasteriser on widened copies of the pixels they touch
// (pixel_convert16.h); raw copies stay raw.
#include <cstdint>
#include <vector>

#include "media/draw/quad_raster.h"

namespace raster_detail {

// Source positions of destination pixels [lo, hi) of a rectangle at `d`
// of extent `dl` showing source [s, s + sl), by the rules of quad_raster.h
// (-1 for a pixel left out).
void SourcePositions(std::vector<int32_t>& out, int32_t lo, int32_t hi, int32_t d, int32_t dl,
                     int32_t s, int32_t sl, SampleRule rule, int32_t size, bool wrap);

void DrawTexturedQuadNarrow(cPixelSurface& target, int32_t clipW, int32_t clipH, const QUADRECT& q,
                            const cPixelSurface& texture, const TEXSTAGE& stage);
void DrawColorQuadNarrow(cPixelSurface& target, int32_t clipW, int32_t clipH, int32_t x, int32_t y,
                         int32_t w, int32_t h, uint32_t argb);
void CopyRectNarrow(cPixelSurface& target, int32_t clipW, int32_t clipH, const QUADRECT& q,
                    const cPixelSurface& source, int32_t srcW, int32_t srcH, SampleRule rule,
                    const COPYKEY& key);

}  // namespace raster_detail
