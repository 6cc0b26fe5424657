#include "media/fx/dd_distort.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/numeric.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_queue_scope.h"

namespace {


// One piece; nothing when a coordinate leaves int32.
void Piece(DDSURFACEDATA* dst, int64_t x, int64_t y, int64_t w, int64_t h, DDSURFACEDATA* src,
           int64_t sx, int64_t sy, int32_t bTransparent) {
  if (FitsInt32(x) && FitsInt32(y) && FitsInt32(w) && FitsInt32(h) && FitsInt32(sx) && FitsInt32(sy))
    DDBlt(dst, static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(w),
          static_cast<int32_t>(h), src, static_cast<int32_t>(sx), static_cast<int32_t>(sy),
          bTransparent);
}

}  // namespace

void DDWaveBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
               int32_t nWaves, double dAmplitude, int32_t nPhase, int32_t nBand,
               DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t bTransparent,
               int32_t bPerColumn) {
  if (nBand <= 0 || lpDst == nullptr || lpSrc == nullptr) return;
  const int32_t length = bPerColumn ? nWidth : nHeight;  // the size cut into pieces
  if (length <= 0) return;
  cQueueScope queue(0);
  const double k = nWaves * kRadiansPerDegree;
  const double step = 360.0 / length * nBand;
  double s = 0;
  for (int64_t t = 0; t < length; t += nBand) {
    s += step;
    const int64_t offset = DoubleToInt32(dAmplitude * std::sin(k * (nPhase + s)));
    const int64_t size = std::min<int64_t>(nBand, length - t);
    if (bPerColumn)
      Piece(lpDst, x + t, y + offset, size, nHeight, lpSrc, nSrcX + t, nSrcY, bTransparent);
    else
      Piece(lpDst, x + offset, y + t, nWidth, size, lpSrc, nSrcX, nSrcY + t, bTransparent);
  }
}

void DDStripeBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                 int32_t nSize, int32_t nOffset, DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY,
                 int32_t bTransparent, int32_t bVertical) {
  if (lpDst == nullptr || lpSrc == nullptr || nSize < 0) return;
  if (nSize == 0) {
    DDBlt(lpDst, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, bTransparent);
    return;
  }
  const int32_t n = (bVertical ? nWidth : nHeight) / nSize;
  if (n <= 0) return;
  cQueueScope queue(0);
  // Odd strips first, moved back; then even strips, moved on.
  for (int32_t first : {1, 0}) {
    const int64_t shift = first == 1 ? -int64_t{nOffset} : int64_t{nOffset};
    for (int64_t k = first; k < n; k += 2) {
      const int64_t at = k * nSize;
      if (bVertical)
        Piece(lpDst, x + at, y + shift, nSize, nHeight, lpSrc, nSrcX + at, nSrcY, bTransparent);
      else
        Piece(lpDst, x + shift, y + at, nWidth, nSize, lpSrc, nSrcX, nSrcY + at, bTransparent);
    }
  }
}

void DDFlipCardBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                   DDSURFACEDATA* lpSrc1, int32_t nSrcX1, int32_t nSrcY1, DDSURFACEDATA* lpSrc2,
                   int32_t nSrcX2, int32_t nSrcY2, int32_t nSrcWidth, int32_t nSrcHeight,
                   int32_t bTransparent, int32_t nFrame, int32_t nDirection) {
  if (nDirection != 0 && nDirection != 1) return;
  const int64_t across = nDirection == 1 ? nHeight : nWidth;
  const int64_t u = across / 2;
  const int64_t frame = std::max(nFrame, 0);
  int64_t v = 0;
  bool second = false;
  if (u >= 1) {
    v = (frame / u) % 2 == 1 ? u - 1 - frame % u : frame % u;
    second = ((frame + u) / across) % 2 == 1;
  }
  DDSURFACEDATA* src = second ? lpSrc2 : lpSrc1;
  const int32_t sx = second ? nSrcX2 : nSrcX1;
  const int32_t sy = second ? nSrcY2 : nSrcY1;
  const int32_t inset = static_cast<int32_t>(v);  // below half of an int32 extent
  if (nDirection == 1)
    DDStretchBlt(lpDst, x, y + inset, nWidth, nHeight - 2 * inset, src, sx, sy, nSrcWidth,
                 nSrcHeight, bTransparent);
  else
    DDStretchBlt(lpDst, x + inset, y, nWidth - 2 * inset, nHeight, src, sx, sy, nSrcWidth,
                 nSrcHeight, bTransparent);
}

void DDQuarterBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                  DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t nDistance,
                  int32_t bTransparent) {
  if (lpDst == nullptr || lpSrc == nullptr) return;
  const int64_t h = nWidth / 2;
  const int64_t k = nHeight / 2;
  const int64_t d = nDistance;
  cQueueScope queue(0);
  Piece(lpDst, x - d, y - d, h, k, lpSrc, nSrcX, nSrcY, bTransparent);
  Piece(lpDst, x + h + d, y - d, h, k, lpSrc, nSrcX + h, nSrcY, bTransparent);
  Piece(lpDst, x - d, y + k + d, h, k, lpSrc, nSrcX, nSrcY + k, bTransparent);
  Piece(lpDst, x + h + d, y + k + d, h, k, lpSrc, nSrcX + h, nSrcY + k, bTransparent);
}
