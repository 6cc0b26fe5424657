// DDLensBlt.
#include <cmath>

#include "media/fx/fx_geometry.h"
#include "media/fx/fx_loops.h"

namespace {

// The whole part of v, when it is a number a position can be.
bool Whole(double v, int64_t* out) {
  if (!(std::fabs(v) < 4.0e15)) return false;
  *out = static_cast<int64_t>(v);
  return true;
}

// Whether a source pixel is copied, by mode and depth.
bool Copies(const PIXELRULES& rules, bool transparent, uint32_t p) {
  if (!rules.bTexture) return p != rules.dwTransmit;
  if (rules.nBpp == 32) return (p >> 24) != 0;
  return !transparent || !IsTransparentPixel(rules, p);
}

// R = trunc(sqrt(radius^2 + depth^2)).
double LensReach(int64_t radius, int64_t depth) {
  const double r = static_cast<double>(radius), d = static_cast<double>(depth);
  return std::floor(std::sqrt(r * r + d * d));
}

}  // namespace

void FxLensLoop(const FXVIEW& dst, const FXVIEW& src, int64_t cx, int64_t cy, int64_t radius,
                int64_t depth, int64_t scx, int64_t scy, bool transparent, bool clear,
                const PIXELRULES& rules) {
  if (rules.nBpp != 8 && rules.nBpp != 16 && rules.nBpp != 32) return;
  const double reach = LensReach(radius, depth);
  const double e = reach * reach;
  const int64_t r2 = radius * radius;
  const bool clearing = clear && rules.bTexture && rules.nBpp == 32;
  // The square about the centre, as far as it lies on the destination.
  const int64_t top = std::max(-radius, -cy), bottom = std::min(radius, dst.nHeight - 1 - cy);
  const int64_t left = std::max(-radius, -cx), right = std::min(radius, dst.nWidth - 1 - cx);
  for (int64_t dy = top; dy <= bottom; ++dy) {
    for (int64_t dx = left; dx <= right; ++dx) {
      const int64_t d2 = dx * dx + dy * dy;
      bool copied = false;
      if (d2 <= r2) {
        const double s = std::sqrt(e - static_cast<double>(d2));
        int64_t ox = dx, oy = dy;
        bool ok = true;
        if (s != 0) {
          ok = Whole(static_cast<double>(dx) * static_cast<double>(depth) / s + 0.5, &ox) &&
               Whole(static_cast<double>(dy) * static_cast<double>(depth) / s + 0.5, &oy);
        }
        if (ok && src.Inside(scx + ox, scy + oy)) {
          const uint32_t p = src.Get(scx + ox, scy + oy);
          if (Copies(rules, transparent, p)) {
            dst.Put(cx + dx, cy + dy, FxCopyValue(rules, p));
            copied = true;
          }
        }
      }
      if (!copied && clearing) dst.Put(cx + dx, cy + dy, 0);
    }
  }
}

int32_t DDLensBlt(DDSURFACEDATA* lpDst, int32_t cx, int32_t cy, int32_t nRadius, int32_t nDepth,
                  DDSURFACEDATA* lpSrc, int32_t nSrcCX, int32_t nSrcCY, int32_t bTransparent,
                  int32_t bClear) {
  if (nDepth < 0 || nRadius < 0 || !(nDepth < LensReach(nRadius, nDepth))) return 0;
  cFxLocks locks(lpDst, lpSrc);
  if (!locks.Locked()) return 0;
  FxLensLoop(locks.dst, locks.src, cx, cy, nRadius, nDepth, nSrcCX, nSrcCY, bTransparent != 0,
             bClear != 0, locks.rules);
  return 1;
}
