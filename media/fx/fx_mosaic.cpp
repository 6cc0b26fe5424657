// DDMosaic.
#include "media/fx/fx_blur.h"
#include "media/fx/fx_loops.h"

namespace {

// The colour of one block, and whether it is painted.  `cols` and `rows`
// are the block's offsets in the rectangle.
struct BlockColour {
  bool bPaint = false;
  bool bAverage = false;  // surface mode at 16 and 32 bits: value per pixel from `rgb`
  uint32_t value = 0;
  FXRGB rgb;
};

// Texture mode and 8 bits: the top-left source pixel.
BlockColour TopLeft(const FXVIEW& src, const FXRECT& r, int64_t bx, int64_t by, bool transparent,
                    const PIXELRULES& rules) {
  BlockColour c;
  const int64_t px = r.sx + bx, py = r.sy + by;
  if (!src.Inside(px, py)) return c;
  const uint32_t p = src.Get(px, py);
  if (transparent && IsTransparentPixel(rules, p)) return c;
  c.bPaint = true;
  if (rules.bTexture && rules.nBpp == 32)
    c.value = p | 0xFF000000u;
  else
    c.value = FxCopyValue(rules, p);
  return c;
}

// Surface mode at 16 and 32 bits: the average of the block's source
// pixels (16 bits: each component widened to 0..255 first, narrowed after).
BlockColour Average(const FXVIEW& src, const FXRECT& r, FXSPAN cols, FXSPAN rows, bool transparent,
                    const PIXELRULES& rules) {
  BlockColour c;
  const FXSPAN inCols = FxBoth(cols, FxWithin(r.w, r.sx, src.nWidth));
  const FXSPAN inRows = FxBoth(rows, FxWithin(r.h, r.sy, src.nHeight));
  uint64_t sr = 0, sg = 0, sb = 0, n = 0;
  const PIXELFORMATINFO& f = rules.fmtTexture;
  const bool wide = rules.nBpp == 16;
  for (int64_t y = inRows.lo; y < inRows.hi; ++y) {
    for (int64_t x = inCols.lo; x < inCols.hi; ++x) {
      const uint32_t p = src.Get(r.sx + x, r.sy + y);
      if (transparent && IsTransparentPixel(rules, p)) continue;
      const FXRGB k = FxSplit(rules, p);
      sr += wide ? FxToByte(k.r, f.nMaxR) : k.r;
      sg += wide ? FxToByte(k.g, f.nMaxG) : k.g;
      sb += wide ? FxToByte(k.b, f.nMaxB) : k.b;
      ++n;
    }
  }
  if (n == 0) return c;
  FXRGB avg{static_cast<uint32_t>(sr / n), static_cast<uint32_t>(sg / n),
            static_cast<uint32_t>(sb / n)};
  if (wide)
    avg = FXRGB{FxFromByte(avg.r, f.nMaxR), FxFromByte(avg.g, f.nMaxG), FxFromByte(avg.b, f.nMaxB)};
  if (transparent) {
    const uint32_t packed = FxCompose(rules, 0, avg);
    const uint32_t mask = wide ? 0xFFFFu : 0x00FFFFFFu;
    if ((packed & mask) == (rules.dwTransmit & mask)) return c;
  }
  c.bPaint = true;
  c.bAverage = true;
  c.rgb = avg;
  return c;
}

}  // namespace

void FxMosaicLoop(const FXVIEW& dst, const FXVIEW& src, const FXRECT& r, int64_t block,
                  bool transparent, const PIXELRULES& rules) {
  if (block < 1 || (rules.nBpp != 8 && rules.nBpp != 16 && rules.nBpp != 32)) return;
  const FXSPAN outCols = FxWithin(r.w, r.x, dst.nWidth);
  const FXSPAN outRows = FxWithin(r.h, r.y, dst.nHeight);
  if (outCols.Empty() || outRows.Empty()) return;
  const bool topLeft = rules.bTexture || rules.nBpp == 8;
  // Only the blocks that hold written pixels.
  for (int64_t by = outRows.lo / block * block; by < outRows.hi; by += block) {
    const FXSPAN rows{by, std::min(by + block, r.h)};
    const FXSPAN paintRows = FxBoth(rows, outRows);
    for (int64_t bx = outCols.lo / block * block; bx < outCols.hi; bx += block) {
      const FXSPAN cols{bx, std::min(bx + block, r.w)};
      const BlockColour c = topLeft ? TopLeft(src, r, bx, by, transparent, rules)
                                    : Average(src, r, cols, rows, transparent, rules);
      if (!c.bPaint) continue;
      const FXSPAN paintCols = FxBoth(cols, outCols);
      for (int64_t y = paintRows.lo; y < paintRows.hi; ++y) {
        for (int64_t x = paintCols.lo; x < paintCols.hi; ++x) {
          const int64_t dx = r.x + x, dy = r.y + y;
          dst.Put(dx, dy, c.bAverage ? FxCompose(rules, dst.Get(dx, dy), c.rgb) : c.value);
        }
      }
    }
  }
}

int32_t DDMosaic(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                 int32_t nBlock, DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY,
                 int32_t bTransparent) {
  if (nBlock < 1) return 1;
  cFxLocks locks(lpDst, lpSrc);
  if (!locks.Locked()) return 0;
  FxMosaicLoop(locks.dst, locks.src, FXRECT{x, y, nWidth, nHeight, nSrcX, nSrcY}, nBlock,
               bTransparent != 0, locks.rules);
  return 1;
}
