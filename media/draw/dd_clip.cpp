// Clipping of blits and the mapping of mirrored views.
#include <algorithm>
#include <climits>

#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"

namespace {

// One axis of a blit, in 64 bits so that no sum of int32 values overflows.
struct Axis {
  int64_t d = 0;   // destination start
  int64_t dl = 0;  // destination extent
  int64_t s = 0;   // source start
  int64_t sl = 0;  // source extent (negative: mirrored)
};

int32_t To32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Equal sizes: the source is cut to the source surface without moving the
// destination; a destination before 0 moves the source start by as much;
// then the extent is cut to what fits into the destination.
void ClipEqual(Axis& a, int64_t srcSize, int64_t dstSize) {
  const int64_t lo = std::max<int64_t>(a.s, 0);
  const int64_t hi = std::min(a.s + a.sl, srcSize);
  a.s = lo;
  a.sl = hi - lo;
  if (a.d < 0) {
    a.s -= a.d;
    a.sl += a.d;
    a.d = 0;
  }
  a.sl = std::min(a.sl, dstSize - a.d);
  a.dl = a.sl;
}

// Different sizes: the source is cut to the source surface and the
// destination extent scaled by the part kept (kept x dl / sl, whole pixels).
void ClipScaled(Axis& a, int64_t srcSize, bool textureMode) {
  const int64_t sl0 = a.sl;
  const int64_t dl0 = a.dl;
  if (sl0 < 0 && textureMode) {
    // A mirrored extent: its edges swapped, its sign kept.
    const int64_t lo = std::max<int64_t>(a.s + a.sl, 0);
    const int64_t hi = std::min(a.s, srcSize);
    a.s = hi;
    a.sl = -(hi - lo);
  } else {
    const int64_t lo = std::max<int64_t>(a.s, 0);
    const int64_t hi = std::min(a.s + a.sl, srcSize);
    a.s = lo;
    a.sl = hi - lo;
  }
  a.dl = a.sl * dl0 / sl0;
}

// Surface mode after scaling: the destination cut to the destination
// surface, the source in proportion.
void ClipDestination(Axis& a, int64_t dstSize) {
  if (a.dl <= 0) return;
  if (a.d < 0) {
    const int64_t cut = -a.d;
    const int64_t move = cut * a.sl / a.dl;
    a.s += move;
    a.sl -= move;
    a.dl -= cut;
    a.d = 0;
  }
  if (a.dl > 0 && a.d + a.dl > dstSize) {
    const int64_t over = a.d + a.dl - dstSize;
    a.sl -= over * a.sl / a.dl;
    a.dl -= over;
  }
}

// An axis of one extent in both surfaces that lies inside each: what the
// equal-size clip leaves as it is.
bool AxisInside(int32_t d, int32_t dl, int32_t s, int32_t sl, int32_t srcSize, int32_t dstSize) {
  return dl == sl && d >= 0 && s >= 0 && int64_t{d} + dl <= dstSize && int64_t{s} + sl <= srcSize;
}

bool SameSign(int64_t a, int64_t b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

// The cut of a blit that hangs out of a surface, or is scaled (its
// arguments checked already); kept apart so that a blit with nothing to
// cut pays for none of it.
__attribute__((noinline)) int32_t ClipCut(DDSURFACEDATA* lpDst, int32_t* x, int32_t* y,
                                          int32_t* nWidth, int32_t* nHeight, DDSURFACEDATA* lpSrc,
                                          int32_t* nSrcX, int32_t* nSrcY, int32_t* nSrcWidth,
                                          int32_t* nSrcHeight) {
  Axis h{*x, *nWidth, *nSrcX, *nSrcWidth};
  Axis v{*y, *nHeight, *nSrcY, *nSrcHeight};
  const int64_t givenW = h.sl;
  const int64_t givenH = v.sl;
  if (h.dl == h.sl && v.dl == v.sl) {
    ClipEqual(h, lpSrc->nWidth, lpDst->nWidth);
    ClipEqual(v, lpSrc->nHeight, lpDst->nHeight);
  } else {
    const bool texture = DDIsTextureMode();
    ClipScaled(h, lpSrc->nWidth, texture);
    ClipScaled(v, lpSrc->nHeight, texture);
    if (!texture) {
      ClipDestination(h, lpDst->nWidth);
      ClipDestination(v, lpDst->nHeight);
    }
  }
  *x = To32(h.d);
  *y = To32(v.d);
  *nWidth = To32(h.dl);
  *nHeight = To32(v.dl);
  *nSrcX = To32(h.s);
  *nSrcY = To32(v.s);
  *nSrcWidth = To32(h.sl);
  *nSrcHeight = To32(v.sl);
  return SameSign(h.sl, givenW) && SameSign(v.sl, givenH) && h.dl > 0 && v.dl > 0 ? 1 : 0;
}

}  // namespace

int32_t DDClipBlt(DDSURFACEDATA* lpDst, int32_t* x, int32_t* y, int32_t* nWidth, int32_t* nHeight,
                  DDSURFACEDATA* lpSrc, int32_t* nSrcX, int32_t* nSrcY, int32_t* nSrcWidth,
                  int32_t* nSrcHeight) {
  if (lpDst == nullptr || lpSrc == nullptr || x == nullptr || y == nullptr || nWidth == nullptr ||
      nHeight == nullptr || nSrcX == nullptr || nSrcY == nullptr || nSrcWidth == nullptr ||
      nSrcHeight == nullptr)
    return 0;
  if (*nWidth <= 0 || *nHeight <= 0 || *nSrcWidth == 0 || *nSrcHeight == 0) return 0;
  // One size inside both surfaces: nothing to cut, in either mode.
  if (AxisInside(*x, *nWidth, *nSrcX, *nSrcWidth, lpSrc->nWidth, lpDst->nWidth) &&
      AxisInside(*y, *nHeight, *nSrcY, *nSrcHeight, lpSrc->nHeight, lpDst->nHeight))
    return 1;
  return ClipCut(lpDst, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nSrcWidth, nSrcHeight);
}

void DDWrapMirrorRect(DDSURFACEDATA* lpSrc, int32_t* nSrcX, int32_t* nSrcY, int32_t* nSrcWidth,
                      int32_t* nSrcHeight) {
  if (!DDIsTextureMode() || lpSrc == nullptr || lpSrc->lpAlias == nullptr) return;
  auto wrap = [](int32_t m, int32_t* at, int32_t* extent) {
    if (m <= 0 || at == nullptr || extent == nullptr) return;
    const int64_t a = *at;
    if (*extent == m) {
      *at = To32(a + m);
      *extent = To32(-int64_t{*extent});
    } else if (*extent < m) {
      *at = To32(a + m - 2 * (a % m));
      *extent = To32(-int64_t{*extent});
    }
  };
  wrap(lpSrc->nMirrorWidth, nSrcX, nSrcWidth);
  wrap(lpSrc->nMirrorHeight, nSrcY, nSrcHeight);
}
