#pragma once
// The pixel loops of the per-pixel effects, on views of locked surfaces
// (fx_frame.h); not for callers.  The effects lock their surfaces and call
// these; each loop handles the depths of the mode its rules name and does
// nothing at a depth it has no rule for.
#include <array>
#include <cstdint>

#include "media/fx/fx_frame.h"
#include "media/fx/fx_tint.h"

// DDBlur at 16 and 32 bits (radii of at least 1).
void FxBlurLoop(const FXVIEW& dst, const FXVIEW& src, const FXRECT& r, int64_t rx, int64_t ry,
                bool transparent, const PIXELRULES& rules);
// DDMosaic at 8 (surface mode), 16 and 32 bits (block size of at least 1).
void FxMosaicLoop(const FXVIEW& dst, const FXVIEW& src, const FXRECT& r, int64_t block,
                  bool transparent, const PIXELRULES& rules);

// DDTintBlt in surface mode (strength of at least 1): `colour` is the
// palette entry, `index` its number (8 bits, through the table).
void FxTintSurfaceLoop(const FXVIEW& dst, const FXVIEW& src, const FXRECT& r, bool transparent,
                       const PIXELRULES& rules, const PALETTEENTRY& colour, uint8_t index,
                       int32_t strength, const BLENDTABLE& table);
// DDTintBlt's pixel path in texture mode.
void FxTintTextureLoop(const FXVIEW& dst, const FXVIEW& src, const FXRECT& r, bool transparent,
                       const PIXELRULES& rules, const PALETTEENTRY& colour, int32_t strength);
// The 256 results of `strength` steps of the 8-bit tint toward `index`:
// entry i is i after index := table[index x 256 + colour] that many times.
std::array<uint8_t, 256> FxTableTintMap(const BLENDTABLE& table, uint8_t index, int64_t strength);
// DDAlphaBlt's pixel path in either mode (the mode is the rules').
void FxAlphaLoop(const FXVIEW& dst, const FXVIEW& src, const FXRECT& r, bool transparent,
                 const PIXELRULES& rules, const BLENDTABLE& table);

// DDLensBlt (radius and depth already checked).
void FxLensLoop(const FXVIEW& dst, const FXVIEW& src, int64_t cx, int64_t cy, int64_t radius,
                int64_t depth, int64_t scx, int64_t scy, bool transparent, bool clear,
                const PIXELRULES& rules);
// DDRotateBlt's pixel path: the rectangle (sx, sy, w, h) of the source
// turned by `angle` degrees about (cx, cy) of it, that point landing on
// (x, y) of the destination.
void FxRotateLoop(const FXVIEW& dst, const FXVIEW& src, const FXRECT& r, int64_t cx, int64_t cy,
                  int32_t angle, bool transparent, const PIXELRULES& rules);

// DDFade_UnPal's loop (surface mode): every pixel of both views toward the
// colour, the source's weight `factor` (0..256).
void FxFadeLoop(const FXVIEW& dst, const FXVIEW& src, int32_t factor, uint8_t red, uint8_t green,
                uint8_t blue, const PIXELRULES& rules);
