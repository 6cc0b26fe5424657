#pragma once
// Filling rectangles, pixels and circles.
//
// Texture mode draws fills on a render target as a quad of the colour over
// the pixels (source alpha over the target), so a transparent colour
// changes nothing; a colour-keyed render target filled with its own
// transparent value is cleared to it instead.  Plain textures and surface
// mode take the value as it stands.  Every fill is clipped to the
// surface's logical size.
#include <cstdint>

#include "media/draw/dd_types.h"

// Palette-number fills.
void DDFillRect(DDSURFACEDATA* surface, int32_t x, int32_t y, int32_t width, int32_t height,
                uint32_t palNum);
void DDFillSurface(DDSURFACEDATA* surface, uint32_t palNum);
// Pixel-value fills.
void DDFillRectColor(DDSURFACEDATA* surface, int32_t x, int32_t y, int32_t width, int32_t height,
                     uint32_t color);
void DDFillSurfaceColor(DDSURFACEDATA* surface, uint32_t color);
// Fills with what the surface's own transparent blits leave out, so that
// only what is drawn there afterwards is carried over by them: in surface
// mode a colour-keyed surface's own key (the transparent value when it was
// made; an index at 8 bits), whatever palette entry 0 holds; otherwise
// (texture mode, where palette number 0 is the transparent value, or a
// surface without a key) palette number 0.
void DDFillRectTransparent(DDSURFACEDATA* surface, int32_t x, int32_t y, int32_t width,
                           int32_t height);
void DDFillSurfaceTransparent(DDSURFACEDATA* surface);
void DDPutPixel(DDSURFACEDATA* surface, int32_t x, int32_t y, uint32_t palNum);
// A midpoint circle of 1 x 1 fills; a radius below 1 draws nothing.
void DDCircle(DDSURFACEDATA* surface, int32_t cx, int32_t cy, int32_t radius, uint32_t palNum);
