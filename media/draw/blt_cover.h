#pragma once
// Whether a blit hides what was under it, so that whatever is drawn
// beneath it first may leave out the pixels it reaches.
#include <cstdint>

#include "media/draw/dd_types.h"

// True when a transparent blit of the nWidth x nHeight rectangle at
// (nSrcX, nSrcY) of lpSrc onto lpDst, at the same size and with the blend
// state as it is now, gives every destination pixel it reaches a value of
// the source alone: no pixel of the rectangle is left out (colour key,
// alpha 0) and none is blended or coloured.  False whenever that is not
// sure: an alias, a rectangle outside the source, a surface lost or of
// another depth, texture mode below 32 bits, a stage that is not the
// identity, a destination drawn pixel by pixel.  The answer for a source
// rectangle is kept until the source is written to.
bool DDBltHides(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY,
                int32_t nWidth, int32_t nHeight);
