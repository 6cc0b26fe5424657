#pragma once
// Palette effects and the screen fades.
//
// g_Palette and g_PaletteSaved (dd_globals.h) are 256 entries {red, green,
// blue, flag} at every depth: at 8 bits they are the screen palette, above
// that the colours palette numbers stand for.  (Reading a palette from a
// picture is DDSetPalette_UnPal, dd_palette.h.)
#include <cstdint>

#include "media/draw/dd_types.h"

// Entries nFirst..nLast copied from `source` to `destination` and blended
// toward the colour: each component (colour x (256 - factor) + factor x
// source) >> 8, the flag 1.  nFactor (kept to 0..256) is the source's
// weight: 256 the source itself, 0 the colour.  Entries outside 0..255 or
// outside the range are left alone.
void DDBlendPalette(PALETTE& destination, int32_t nFirst, int32_t nLast, int32_t nFactor,
                    uint8_t bRed, uint8_t bGreen, uint8_t bBlue, const PALETTE& source);

// `source` copied whole to `destination`, then entries nFirst..nLast turned
// by nCount places: direction 0 toward higher numbers (the top entries wrap
// to the bottom of the range), 1 toward lower numbers; any other direction
// leaves the copy as it is.  A count of the range's length or more turns
// by what is left over (a negative count turns the other way).  Only at 8,
// 16 and 32 bits per pixel; at any other depth nothing happens.
void DDRotatePalette(PALETTE& destination, int32_t nFirst, int32_t nLast, int32_t nCount,
                     int32_t nDirection, const PALETTE& source);

// Surface mode: every pixel of the destination (as far as the source
// reaches) becomes the source pixel at the same place blended toward the
// colour, the source's weight nFactor (kept to 0..256); 32 bits keep the
// destination's fourth byte.  Texture mode has no such drawing: the debug
// log says so.  Always 1.
int32_t DDFade_UnPal(DDSURFACEDATA* lpDst, int32_t nFactor, uint8_t bRed, uint8_t bGreen,
                     uint8_t bBlue, DDSURFACEDATA* lpSrc);

// One step of the screen fades, once a frame: the picture's weight is the
// sine of an angle that runs from 90 to 0 degrees (out) or 0 to 90 (in) by
// nStep a call.  Texture mode darkens the back buffer with black of alpha
// 255 - trunc(sin x 255); surface mode at 8 bits blends the palette
// entries nFirst..nLast from the saved palette toward the colour and sets
// them on the screen, at other depths it fades the picture kept in the
// off-screen surface (taken from the back buffer at the fade's first step)
// onto the back buffer.  The low byte of the result is 1 on the call that
// draws the last step (the angles are then back at their starts), 0 while
// the fade runs.  bFinish (or a step below 1) draws the last step at once.
// Each mode keeps its own angles for the whole run: a fade left unfinished
// goes on where it stopped.
int32_t DDFadeOut(PALETTE& palette, int32_t nFirst, int32_t nLast, uint8_t bRed, uint8_t bGreen,
                  uint8_t bBlue, int32_t nStep, const PALETTE& saved, int32_t bFinish);
int32_t DDFadeIn(PALETTE& palette, int32_t nFirst, int32_t nLast, uint8_t bRed, uint8_t bGreen,
                 uint8_t bBlue, int32_t nStep, const PALETTE& saved, int32_t bFinish);
// Both modes' fades back at their starts, as at program start (a run that
// must not depend on a fade left unfinished before it).
void DDResetFades();
