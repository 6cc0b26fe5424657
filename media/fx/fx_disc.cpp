// DDBltDisc: a disc copied as a stack of horizontal strips, from the
// bottom up.  Strip offsets count rows from the centre (negative above); a
// strip of h rows starting at offset i takes its half span at row offset
// i + h / 2.
#include <cmath>

#include "media/draw/dd_blit.h"
#include "media/draw/dd_queue.h"
#include "media/fx/fx_geometry.h"
#include "media/draw/surface_lock.h"

namespace {

// The half span of the disc at row offset k: trunc(sqrt(radius^2 - k^2)),
// at most radius - 1.
int64_t HalfSpan(int64_t radius, int64_t k) {
  const double rest = static_cast<double>(radius) * static_cast<double>(radius) -
                      static_cast<double>(k) * static_cast<double>(k);
  if (rest <= 0) return 0;
  return std::min(static_cast<int64_t>(std::sqrt(rest)), radius - 1);
}

// a / b rounded up, for a >= 0 and b > 0.
int64_t CeilDiv(int64_t a, int64_t b) { return (a + b - 1) / b; }

}  // namespace

int32_t DDBltDisc(DDSURFACEDATA* lpDst, int32_t cx, int32_t cy, int32_t nHalfWidth,
                  int32_t nHalfHeight, int32_t nRadius, int32_t nStrip, DDSURFACEDATA* lpSrc,
                  int32_t nSrcCX, int32_t nSrcCY, int32_t bTransparent) {
  if (nRadius < 1 || nStrip < 1) return 0;
  DDResolveAlias(&lpDst);
  DDResolveAlias(&lpSrc);
  const int64_t radius = nRadius, h = nStrip, hh = nHalfHeight;
  const int64_t srcW = lpSrc != nullptr ? lpSrc->nWidth : 0;
  const int64_t srcH = lpSrc != nullptr ? lpSrc->nHeight : 0;
  const int64_t dstW = lpDst != nullptr ? lpDst->nWidth : 0;
  const int64_t dstH = lpDst != nullptr ? lpDst->nHeight : 0;
  const int64_t left = std::max<int64_t>(int64_t{nSrcCX} - nHalfWidth, 0);
  const int64_t right = std::min<int64_t>(int64_t{nSrcCX} + nHalfWidth, srcW);
  DDBeginQueue(0);
  int64_t i = radius - h;
  // Strips starting at or below the band's bottom (+half height) are
  // passed over.
  if (i >= hh) i -= CeilDiv(i - hh + 1, h) * h;
  while (i >= -radius) {
    if (i + h <= -hh) break;  // wholly above the band: the end
    // A strip reaching past the band's bottom moves up onto it (only the
    // first can), one starting above its top moves down onto it (and is
    // the last).
    int64_t top = i;
    if (top + h > hh) top = hh - h;
    if (top < -hh) top = -hh;
    // A strip wholly above the destination leaves only strips above it;
    // strips wholly below it that stay where they are draw nothing: skip to
    // the first that might.
    if (cy + top + h <= 0) break;
    if (top == i && cy + i >= dstH) {
      i -= CeilDiv(cy + i - dstH + 1, h) * h;
      continue;
    }
    const int64_t span = HalfSpan(radius, top + h / 2);
    int64_t start = nSrcCX - span, dstX = cx - span, width = 2 * span;
    if (start < left) {
      dstX += left - start;
      width -= left - start;
      start = left;
    }
    width = std::min(width, right - start);
    const int64_t row = cy + top, srcRow = nSrcCY + top;
    // Strips that show nothing are not blitted (so every value the blit
    // sees is a 32-bit one).
    const bool shows = width > 0 && dstX < dstW && dstX + width > 0 && row < dstH && row + h > 0 &&
                       srcRow < srcH && srcRow + h > 0;
    if (shows)
      DDBlt(lpDst, static_cast<int32_t>(dstX), static_cast<int32_t>(row),
            static_cast<int32_t>(width), static_cast<int32_t>(h), lpSrc,
            static_cast<int32_t>(start), static_cast<int32_t>(srcRow), bTransparent);
    i = top - h;
  }
  DDFlushQueue();
  return 1;
}
