#pragma once
// The rasteriser under every blit, fill and clear of both modes: rectangles
// of 32-bit pixels drawn into a target surface.  Quads and colour quads on
// 16-bit surfaces are drawn by the same 32-bit rules on widened copies of
// the pixels they touch, narrowed back after the draw (pixel_convert16.h);
// copies of 8-bit and 16-bit pixels stay raw.
//
// Only target pixels inside [0, clipW) x [0, clipH) (the target's logical
// size, never more than its pixels) are written; a rectangle may hang out on
// any side.  Source positions along each axis come from one of two rules:
//   centre      point sampling at pixel centres: destination pixel i of an
//               extent dw reads source s + floor((2i + 1) sw / 2dw); a
//               negative source extent reads the rectangle backwards,
//               starting at s - 1 (texture mode's quads and surface mode's
//               stretches)
//   truncated   s + trunc(i x sw / dw); a negative extent likewise reads
//               backwards from s - 1 (texture mode's pixel-by-pixel path)
// With `wrap` a position outside the source wraps around it (the texture
// address mode); otherwise such pixels are skipped.  A source that is the
// target itself is read as it was before the draw.
#include <cstdint>

#include "media/draw/pixel_surface.h"
#include "media/draw/texture_stage.h"

// A destination rectangle and the source rectangle it shows.
struct QUADRECT {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
  int32_t sx = 0;
  int32_t sy = 0;
  int32_t sw = 0;
  int32_t sh = 0;
};

enum class SampleRule { kCentre, kTruncated };

// Texture mode's textured quad: each texel goes through the stage and is
// blended over the target by its alpha.  Sources without alpha (the back
// buffer) read as opaque.
void DrawTexturedQuad(cPixelSurface& target, int32_t clipW, int32_t clipH, const QUADRECT& q,
                      const cPixelSurface& texture, const TEXSTAGE& stage);

// A quad of one colour blended over the target by the colour's alpha.
void DrawColorQuad(cPixelSurface& target, int32_t clipW, int32_t clipH, int32_t x, int32_t y,
                   int32_t w, int32_t h, uint32_t argb);

// Writes `value`, a pixel of the target's format, into the rectangle.
void ClearRect(cPixelSurface& target, int32_t clipW, int32_t clipH, int32_t x, int32_t y, int32_t w,
               int32_t h, uint32_t value);

// Which source pixels a copy leaves out.
struct COPYKEY {
  enum Kind { kNone, kAlphaZero, kValue } nKind = kNone;
  uint32_t dwValue = 0;  // kValue: pixels whose bits under dwMask equal this
  uint32_t dwMask = 0xFFFFFFFFu;
};

// Raw copies: source pixels are written as they are (ORed with `orMask`),
// skipping those the key leaves out and positions outside
// [0, srcW) x [0, srcH) of the source.  Both surfaces have one depth.  At
// 16 bits kAlphaZero leaves out pixels with bits 15 and 13 both 0, and an
// A1R5G5B5 pixel copied onto R5G6B5 has its green doubled into the 6 bits
// (R5G6B5 onto A1R5G5B5: halved, opaque); `orMask` is for 32 bits only.
void CopyRect(cPixelSurface& target, int32_t clipW, int32_t clipH, const QUADRECT& q,
              const cPixelSurface& source, int32_t srcW, int32_t srcH, SampleRule rule,
              const COPYKEY& key, uint32_t orMask);
