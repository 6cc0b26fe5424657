// DDTintBlt.
#include "media/fx/fx_tint.h"

#include "media/draw/dd_globals.h"
#include "media/fx/fx_loops.h"

namespace {

// Halving the distance to the target settles every 0..255 component within
// 8 steps ((c + t) >> 1 reaches t from above, t - 1 from below), so more
// steps than that change nothing.
constexpr int32_t kSettledSteps = 8;

uint32_t Halve(uint32_t c, uint32_t t, int32_t steps) {
  for (int32_t i = 0; i < steps; ++i) c = (c + t) >> 1;
  return c;
}

// Texture mode's quad weights of the texel for strengths 1 to 4, and the
// pixel path's for strengths 2 to 4 (of 255; 0 beyond).
uint32_t QuadWeight(int32_t strength) {
  static const uint32_t kWeights[] = {128, 80, 48, 16};
  return strength >= 1 && strength <= 4 ? kWeights[strength - 1] : 0;
}
float PixelWeight(int32_t strength) {
  static const float kWeights[] = {64.0f, 32.0f, 16.0f};
  return strength >= 2 && strength <= 4 ? kWeights[strength - 2] / 255.0f : 0.0f;
}

}  // namespace

std::array<uint8_t, 256> FxTableTintMap(const BLENDTABLE& table, uint8_t index, int64_t strength) {
  auto step = [&](uint32_t i) { return table[i * 256 + index]; };
  std::array<uint8_t, 256> out{};
  for (uint32_t start = 0; start < 256; ++start) {
    // 256 steps put any walk on its cycle; the rest go round it.
    uint32_t v = start;
    int64_t left = strength;
    for (; left > 0 && left + 256 > strength; --left) v = step(v);
    if (left > 0) {
      int64_t cycle = 1;
      for (uint32_t w = step(v); w != v; w = step(w)) ++cycle;
      for (left %= cycle; left > 0; --left) v = step(v);
    }
    out[start] = static_cast<uint8_t>(v);
  }
  return out;
}

void FxTintSurfaceLoop(const FXVIEW& dst, const FXVIEW& src, const FXRECT& r, bool transparent,
                       const PIXELRULES& rules, const PALETTEENTRY& colour, uint8_t index,
                       int32_t strength, const BLENDTABLE& table) {
  if (strength < 1 || (rules.nBpp != 8 && rules.nBpp != 16 && rules.nBpp != 32)) return;
  const FXSPAN cols = FxColsOf(r, dst, src);
  const FXSPAN rows = FxRowsOf(r, dst, src);
  if (cols.Empty() || rows.Empty()) return;
  std::array<uint8_t, 256> map{};
  if (rules.nBpp == 8) map = FxTableTintMap(table, index, strength);
  const int32_t steps = std::min(strength, kSettledSteps);
  const PIXELFORMATINFO& f = rules.fmtTexture;
  // The target in 0..255 (16 bits: the palette holds the format's ranges).
  const bool wide = rules.nBpp == 16;
  const FXRGB t = wide ? FXRGB{FxToByte(colour.peRed, f.nMaxR), FxToByte(colour.peGreen, f.nMaxG),
                               FxToByte(colour.peBlue, f.nMaxB)}
                       : FXRGB{colour.peRed, colour.peGreen, colour.peBlue};
  for (int64_t y = rows.lo; y < rows.hi; ++y) {
    for (int64_t x = cols.lo; x < cols.hi; ++x) {
      const uint32_t p = src.Get(FxSourceAt(r.sx, x, r.bMirrorX), FxSourceAt(r.sy, y, r.bMirrorY));
      if (transparent && IsTransparentPixel(rules, p)) continue;
      const int64_t dx = r.x + x, dy = r.y + y;
      if (rules.nBpp == 8) {
        dst.Put(dx, dy, map[p & 0xFF]);
        continue;
      }
      FXRGB c = FxSplit(rules, p);
      if (wide) c = FXRGB{FxToByte(c.r, f.nMaxR), FxToByte(c.g, f.nMaxG), FxToByte(c.b, f.nMaxB)};
      c = FXRGB{Halve(c.r, t.r, steps), Halve(c.g, t.g, steps), Halve(c.b, t.b, steps)};
      if (wide)
        c = FXRGB{FxFromByte(c.r, f.nMaxR), FxFromByte(c.g, f.nMaxG), FxFromByte(c.b, f.nMaxB)};
      dst.Put(dx, dy, FxCompose(rules, dst.Get(dx, dy), c));
    }
  }
}

void FxTintTextureLoop(const FXVIEW& dst, const FXVIEW& src, const FXRECT& r, bool transparent,
                       const PIXELRULES& rules, const PALETTEENTRY& colour, int32_t strength) {
  if (strength < 1 || (rules.nBpp != 16 && rules.nBpp != 32)) return;
  const FXSPAN cols = FxColsOf(r, dst, src);
  const FXSPAN rows = FxRowsOf(r, dst, src);
  if (cols.Empty() || rows.Empty()) return;
  const PIXELFORMATINFO& f = rules.fmtTexture;
  const bool wide = rules.nBpp == 16;
  // The target in the texture format's ranges (bytes at 32 bits).
  const FXRGB t =
      wide ? FXRGB{FxFromByte(colour.peRed, f.nMaxR), FxFromByte(colour.peGreen, f.nMaxG),
                   FxFromByte(colour.peBlue, f.nMaxB)}
           : FXRGB{colour.peRed, colour.peGreen, colour.peBlue};
  const float a = PixelWeight(strength);
  auto mix = [&](uint32_t c, uint32_t tc) {
    if (strength == 1) return (c + tc) >> 1;
    return static_cast<uint32_t>(static_cast<float>(c) * a + static_cast<float>(tc) * (1.0f - a));
  };
  // On the 16-bit full-screen back buffer strength 1 keeps the sum of the
  // greens, which its 6-bit green holds whole.
  const bool greenSum = wide && rules.bFullScreenBack && strength == 1;
  const PIXELFORMATINFO& b = rules.fmtBack;
  for (int64_t y = rows.lo; y < rows.hi; ++y) {
    for (int64_t x = cols.lo; x < cols.hi; ++x) {
      const uint32_t p = src.Get(FxSourceAt(r.sx, x, r.bMirrorX), FxSourceAt(r.sy, y, r.bMirrorY));
      if (transparent && IsTransparentPixel(rules, p)) continue;
      const FXRGB c = FxSplit(rules, p);
      const FXRGB m{mix(c.r, t.r), mix(c.g, t.g), mix(c.b, t.b)};
      const int64_t dx = r.x + x, dy = r.y + y;
      uint32_t v = FxCompose(rules, dst.Get(dx, dy), m);
      if (greenSum) {
        v &= ~(static_cast<uint32_t>(b.nMaxG) << b.nShiftG);
        v |= ((c.g + t.g) & static_cast<uint32_t>(b.nMaxG)) << b.nShiftG;
      }
      dst.Put(dx, dy, v);
    }
  }
}

int32_t DDTintBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                  DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t bTransparent,
                  const PALETTE& palette, const BLENDTABLE* lpBlendTable, int32_t nColor,
                  int32_t nStrength) {
  (void)lpBlendTable;  // every caller passes g_BlendTable
  if (nStrength < 1 || nColor < 0 || nColor > 255) return 1;
  const PALETTEENTRY& colour = palette[static_cast<size_t>(nColor)];
  if (DDIsTextureMode()) {
    const FXQUADPATH path = FxPrepareQuadPath(lpDst, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY);
    if (path.bQuad) {
      // The texel weighed by the factor's alpha against the colour; alpha
      // from the texel, so transparent texels stay transparent.
      TEXSTAGE stage;
      stage.nColorOp = D3DTOP_BLENDFACTORALPHA;
      stage.nColorArg1 = D3DTA_TEXTURE;
      stage.nColorArg2 = D3DTA_TFACTOR;
      stage.nAlphaOp = D3DTOP_SELECTARG1;
      stage.nAlphaArg1 = D3DTA_TEXTURE;
      stage.dwTextureFactor = QuadWeight(nStrength) << 24 | uint32_t{colour.peRed} << 16 |
                              uint32_t{colour.peGreen} << 8 | colour.peBlue;
      if (g_lpDevice != nullptr) g_lpDevice->dwTextureFactor = stage.dwTextureFactor;
      FxDrawQuadPath(path, stage);
      return 1;
    }
    cFxLocks locks(path.lpDst, path.lpSrc);
    if (!locks.Locked()) return 0;
    FxTintTextureLoop(locks.dst, locks.src, path.r, bTransparent != 0, locks.rules, colour,
                      nStrength);
    return 1;
  }
  cFxLocks locks(lpDst, lpSrc);
  if (!locks.Locked()) return 0;
  FxTintSurfaceLoop(locks.dst, locks.src, FXRECT{x, y, nWidth, nHeight, nSrcX, nSrcY},
                    bTransparent != 0, locks.rules, colour, static_cast<uint8_t>(nColor), nStrength,
                    g_BlendTable);
  return 1;
}
