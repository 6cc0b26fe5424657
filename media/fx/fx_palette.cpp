// DDBlendPalette, DDRotatePalette, DDFade_UnPal.
#include "media/fx/fx_palette.h"

#include <algorithm>

#include "core/report.h"
#include "media/draw/dd_globals.h"
#include "media/fx/fx_loops.h"
#include "platform/cp932_literal.h"

void DDBlendPalette(PALETTE& destination, int32_t nFirst, int32_t nLast, int32_t nFactor,
                    uint8_t bRed, uint8_t bGreen, uint8_t bBlue, const PALETTE& source) {
  const uint32_t f = static_cast<uint32_t>(FxClamp(nFactor, 0, 256));
  auto mix = [f](uint32_t colour, uint32_t from) {
    return static_cast<uint8_t>((colour * (256 - f) + f * from) >> 8);
  };
  for (int32_t i = std::max(nFirst, 0); i <= std::min(nLast, 255); ++i) {
    const PALETTEENTRY from = source[static_cast<size_t>(i)];
    destination[static_cast<size_t>(i)] =
        PALETTEENTRY{mix(bRed, from.peRed), mix(bGreen, from.peGreen), mix(bBlue, from.peBlue), 1};
  }
}

void DDRotatePalette(PALETTE& destination, int32_t nFirst, int32_t nLast, int32_t nCount,
                     int32_t nDirection, const PALETTE& source) {
  const int32_t bpp = g_DDConfig.nBpp;
  if (bpp != 8 && bpp != 16 && bpp != 32) return;
  destination = source;
  const int64_t first = std::max(nFirst, 0), last = std::min(nLast, 255);
  if (first > last || (nDirection != 0 && nDirection != 1)) return;
  const int64_t length = last - first + 1;
  int64_t shift = nCount % length;  // toward lower numbers, as std::rotate turns
  if (nDirection == 0) shift = -shift;
  if (shift < 0) shift += length;
  std::rotate(destination.begin() + first, destination.begin() + first + shift,
              destination.begin() + last + 1);
}

// The row loop is built for the baseline processor and for one with AVX2
// (whose vector multiply it needs), chosen when the program loads.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define FADE_ROW_KERNEL \
  __attribute__((target_clones("avx2", "default"), optimize("vect-cost-model=cheap")))
#else
#define FADE_ROW_KERNEL
#endif

namespace {

// One row at 32 bits.  Red and blue, then green, two 16-bit lanes at a
// time: colour x (256 - f) + f x source is at most 255 x 256, so no lane
// spills.  (The rows of the two surfaces never overlap: a source that is
// the destination is read from a copy.)
FADE_ROW_KERNEL void FadeRow32(uint32_t* __restrict d, const uint32_t* __restrict s, int64_t n,
                               uint32_t f, uint32_t red, uint32_t green, uint32_t blue) {
  const uint32_t colourRB = (red << 16 | blue) * (256 - f);
  const uint32_t colourG = green * (256 - f);
  for (int64_t x = 0; x < n; ++x) {
    const uint32_t p = s[x];
    const uint32_t rb = ((colourRB + (p & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const uint32_t g = (colourG + ((p >> 8) & 0xFF) * f) & 0xFF00u;
    d[x] = (d[x] & 0xFF000000u) | rb | g;
  }
}

}  // namespace

void FxFadeLoop(const FXVIEW& dst, const FXVIEW& src, int32_t factor, uint8_t red, uint8_t green,
                uint8_t blue, const PIXELRULES& rules) {
  const uint32_t f = static_cast<uint32_t>(FxClamp(factor, 0, 256));
  const int64_t w = std::min(dst.nWidth, src.nWidth), h = std::min(dst.nHeight, src.nHeight);
  if (rules.nBpp == 32) {
    for (int64_t y = 0; y < h; ++y)
      FadeRow32(dst.Row<uint32_t>(y), src.Row<uint32_t>(y), w, f, red, green, blue);
    return;
  }
  if (rules.nBpp != 16) return;
  const PIXELFORMATINFO& fmt = rules.fmtTexture;
  auto mix = [f](uint32_t colour, uint32_t c, int32_t max) {
    return FxFromByte((colour * (256 - f) + f * FxToByte(c, max)) >> 8, max);
  };
  for (int64_t y = 0; y < h; ++y) {
    for (int64_t x = 0; x < w; ++x) {
      const FXRGB c = FxSplit(rules, src.Get(x, y));
      dst.Put(x, y,
              FxCompose(rules, dst.Get(x, y),
                        FXRGB{mix(red, c.r, fmt.nMaxR), mix(green, c.g, fmt.nMaxG),
                              mix(blue, c.b, fmt.nMaxB)}));
    }
  }
}

int32_t DDFade_UnPal(DDSURFACEDATA* lpDst, int32_t nFactor, uint8_t bRed, uint8_t bGreen,
                     uint8_t bBlue, DDSURFACEDATA* lpSrc) {
  if (DDIsTextureMode()) {
    DebugLogPrintf("%s", "D3DではDDFade_UnPalは未対応"_sj);
    return 1;
  }
  cFxLocks locks(lpDst, lpSrc);
  if (locks.Locked() && !locks.rules.bTexture)
    FxFadeLoop(locks.dst, locks.src, nFactor, bRed, bGreen, bBlue, locks.rules);
  return 1;
}
