// DDBlur.  The window sums are kept as running sums: one per column of the
// rows in the window, then a prefix sum along the row, so every pixel costs
// the same whatever the radii.  The sums are exact (64 bits), so the
// average is the one of the samples themselves.
#include "media/fx/fx_blur.h"

#include <vector>

#include "core/report.h"
#include "media/fx/fx_loops.h"
#include "platform/cp932_literal.h"

namespace {

struct Sums {
  uint64_t r = 0;
  uint64_t g = 0;
  uint64_t b = 0;
  uint64_t n = 0;
};

}  // namespace

void FxBlurLoop(const FXVIEW& dst, const FXVIEW& src, const FXRECT& r, int64_t rx, int64_t ry,
                bool transparent, const PIXELRULES& rules) {
  if ((rules.nBpp != 16 && rules.nBpp != 32) || rx < 1 || ry < 1) return;
  // Offsets of the rectangle that have a source pixel (the samples), and
  // those of them that are also written.
  const FXSPAN cols = FxWithin(r.w, r.sx, src.nWidth);
  const FXSPAN rows = FxWithin(r.h, r.sy, src.nHeight);
  const FXSPAN outCols = FxBoth(cols, FxWithin(r.w, r.x, dst.nWidth));
  const FXSPAN outRows = FxBoth(rows, FxWithin(r.h, r.y, dst.nHeight));
  if (outCols.Empty() || outRows.Empty()) return;
  const int64_t n = cols.hi - cols.lo;
  std::vector<Sums> column(static_cast<size_t>(n));
  std::vector<Sums> prefix(static_cast<size_t>(n) + 1);
  auto counts = [&](uint32_t p) { return !transparent || !IsTransparentPixel(rules, p); };
  auto addRow = [&](int64_t row, bool add) {
    for (int64_t i = 0; i < n; ++i) {
      const uint32_t p = src.Get(r.sx + cols.lo + i, r.sy + row);
      if (!counts(p)) continue;
      const FXRGB c = FxSplit(rules, p);
      Sums& s = column[static_cast<size_t>(i)];
      if (add) {
        s.r += c.r, s.g += c.g, s.b += c.b, ++s.n;
      } else {
        s.r -= c.r, s.g -= c.g, s.b -= c.b, --s.n;
      }
    }
  };
  // The rows now summed in `column`: [top, bottom).
  int64_t top = outRows.lo, bottom = outRows.lo;
  for (int64_t y = outRows.lo; y < outRows.hi; ++y) {
    const int64_t wantTop = std::max(y - ry, rows.lo);
    const int64_t wantBottom = std::min(y + ry, rows.hi);
    if (top == bottom) top = bottom = wantTop;
    for (; bottom < wantBottom; ++bottom) addRow(bottom, true);
    for (; top < wantTop; ++top) addRow(top, false);
    for (int64_t i = 0; i < n; ++i) {
      const Sums& s = column[static_cast<size_t>(i)];
      const Sums& p = prefix[static_cast<size_t>(i)];
      prefix[static_cast<size_t>(i) + 1] = Sums{p.r + s.r, p.g + s.g, p.b + s.b, p.n + s.n};
    }
    for (int64_t x = outCols.lo; x < outCols.hi; ++x) {
      if (!counts(src.Get(r.sx + x, r.sy + y))) continue;
      const Sums& a = prefix[static_cast<size_t>(std::max(x - rx, cols.lo) - cols.lo)];
      const Sums& b = prefix[static_cast<size_t>(std::min(x + rx, cols.hi) - cols.lo)];
      const uint64_t count = b.n - a.n;
      if (count == 0) continue;
      const FXRGB c{static_cast<uint32_t>((b.r - a.r) / count),
                    static_cast<uint32_t>((b.g - a.g) / count),
                    static_cast<uint32_t>((b.b - a.b) / count)};
      const int64_t dx = r.x + x, dy = r.y + y;
      dst.Put(dx, dy, FxCompose(rules, dst.Get(dx, dy), c));
    }
  }
}

int32_t DDBlur(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
               int32_t nRadiusX, int32_t nRadiusY, DDSURFACEDATA* lpSrc, int32_t nSrcX,
               int32_t nSrcY, int32_t bTransparent) {
  if (nRadiusX < 1 || nRadiusY < 1) return 1;
  cFxLocks locks(lpDst, lpSrc);
  if (!locks.Locked()) return 0;
  if (locks.rules.nBpp == 8) {
    DebugLogPrintf("%s", "8ビットぼかしは不可能！"_sj);
    return 1;
  }
  FxBlurLoop(locks.dst, locks.src, FXRECT{x, y, nWidth, nHeight, nSrcX, nSrcY}, nRadiusX, nRadiusY,
             bTransparent != 0, locks.rules);
  return 1;
}
