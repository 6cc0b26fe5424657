#include "media/draw/plain_copy.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "media/draw/row_kernels.h"

namespace {

// Source columns of a stretched row, kept from copy to copy.
thread_local std::vector<int32_t> g_plainCols;
// A source that is the target itself, as it was.
thread_local std::vector<uint32_t> g_plainSnapshot;

struct PlainSpan {
  int32_t lo = 0;
  int32_t hi = 0;
};
PlainSpan PlainVisible(int32_t start, int32_t extent, int32_t limit) {
  const int64_t lo = std::max<int64_t>(start, 0);
  const int64_t hi = std::min<int64_t>(int64_t{start} + extent, limit);
  return PlainSpan{static_cast<int32_t>(lo), static_cast<int32_t>(std::max(lo, hi))};
}

// Source position of destination pixel `at` of an extent starting at `d`:
// one to one for equal extents, else the pixel centre's rule; -1 outside
// the source.
int32_t PlainSource(int32_t at, int32_t d, int32_t dl, int32_t s, int32_t sl, int32_t size) {
  const int64_t i = int64_t{at} - d;
  const int64_t pos = sl == dl ? s + i : s + (2 * i + 1) * sl / (2 * int64_t{dl});
  return pos < 0 || pos >= size ? -1 : static_cast<int32_t>(pos);
}

// One copy's rows: where they are and where they read.
struct PLAINDRAW {
  void* dst = nullptr;  // pixel (0, 0) of the target
  int32_t dstPitch = 0;
  const void* src = nullptr;  // pixel (0, 0) of the source
  int32_t srcPitch = 0;
  PlainSpan xs, ys;
  QUADRECT q;
  int32_t srcH = 0;
  bool straight = false;  // columns one to one from firstCol, else g_plainCols
  int32_t firstCol = 0;
  bool keyed = false;
  uint32_t key = 0;
};

// The rows of pixels of type T, keyed or not.  A keyed pixel is chosen by
// a select, not a branch, so that the loop becomes vector code.
template <typename T, bool Keyed>
ROW_BODY void PlainRowsOf(const PLAINDRAW& c) {
  const int32_t n = c.xs.hi - c.xs.lo;
  const int32_t* cols = g_plainCols.data();
  const T key = static_cast<T>(c.key);
  for (int32_t y = c.ys.lo; y < c.ys.hi; ++y) {
    const int32_t sy = PlainSource(y, c.q.y, c.q.h, c.q.sy, c.q.sh, c.srcH);
    if (sy < 0) continue;
    T* __restrict d = static_cast<T*>(c.dst) + static_cast<size_t>(y) * c.dstPitch + c.xs.lo;
    const T* __restrict row = static_cast<const T*>(c.src) + static_cast<size_t>(sy) * c.srcPitch;
    if (c.straight) {
      const T* __restrict s = row + c.firstCol;
      if constexpr (Keyed) {
        for (int32_t k = 0; k < n; ++k) d[k] = s[k] == key ? d[k] : s[k];
      } else {
        std::memcpy(d, s, static_cast<size_t>(n) * sizeof(T));
      }
    } else {
      for (int32_t k = 0; k < n; ++k) {
        const int32_t sx = cols[k];
        if (sx < 0) continue;
        const T v = row[sx];
        if (!Keyed || v != key) d[k] = v;
      }
    }
  }
}

ROW_KERNEL void PlainRows8(const PLAINDRAW& draw) {
  const PLAINDRAW c = draw;
  if (c.keyed)
    PlainRowsOf<uint8_t, true>(c);
  else
    PlainRowsOf<uint8_t, false>(c);
}

ROW_KERNEL void PlainRows16(const PLAINDRAW& draw) {
  const PLAINDRAW c = draw;
  if (c.keyed)
    PlainRowsOf<uint16_t, true>(c);
  else
    PlainRowsOf<uint16_t, false>(c);
}

template <typename T>
void PlainCopyOf(cPixelSurface& target, PlainSpan xs, PlainSpan ys, const QUADRECT& q,
                 const cPixelSurface& source, int32_t srcW, int32_t srcH, bool bKeyed,
                 uint32_t dwKey) {
  const T* src = static_cast<const T*>(source.Bits());
  if (&source == &target) {
    const size_t bytes = static_cast<size_t>(source.Pitch()) * static_cast<size_t>(source.Height()) *
                         sizeof(T);
    g_plainSnapshot.resize((bytes + 3) / 4);
    std::memcpy(g_plainSnapshot.data(), source.Bits(), bytes);
    src = reinterpret_cast<const T*>(g_plainSnapshot.data());
  }
  // Columns are one to one when the extents agree and every column read
  // lies inside the source.
  const int64_t firstCol = int64_t{q.sx} + (xs.lo - q.x);
  const bool straight =
      q.sw == q.w && firstCol >= 0 && firstCol + (xs.hi - xs.lo) <= int64_t{srcW};
  if (!straight) {
    g_plainCols.resize(static_cast<size_t>(xs.hi - xs.lo));
    for (int32_t x = xs.lo; x < xs.hi; ++x)
      g_plainCols[static_cast<size_t>(x - xs.lo)] = PlainSource(x, q.x, q.w, q.sx, q.sw, srcW);
  }
  PLAINDRAW c;
  c.dst = target.Bits();
  c.dstPitch = target.Pitch();
  c.src = src;
  c.srcPitch = source.Pitch();
  c.xs = xs;
  c.ys = ys;
  c.q = q;
  c.srcH = srcH;
  c.straight = straight;
  c.firstCol = static_cast<int32_t>(straight ? firstCol : 0);
  c.keyed = bKeyed;
  c.key = dwKey;
  if (sizeof(T) == 1)
    PlainRows8(c);
  else
    PlainRows16(c);
}

}  // namespace

bool CopyPlainRect(cPixelSurface& target, int32_t clipW, int32_t clipH, const QUADRECT& q,
                   const cPixelSurface& source, int32_t srcW, int32_t srcH, bool bKeyed,
                   uint32_t dwKey) {
  const int32_t bytes = target.Bytes();
  if ((bytes != 1 && bytes != 2) || source.Bytes() != bytes) return false;
  if (q.w <= 0 || q.h <= 0 || q.sw <= 0 || q.sh <= 0) return true;
  const PlainSpan xs = PlainVisible(q.x, q.w, std::min(clipW, target.Width()));
  const PlainSpan ys = PlainVisible(q.y, q.h, std::min(clipH, target.Height()));
  if (xs.hi <= xs.lo || ys.hi <= ys.lo) return true;
  srcW = std::min(srcW, source.Width());
  srcH = std::min(srcH, source.Height());
  if (bytes == 1)
    PlainCopyOf<uint8_t>(target, xs, ys, q, source, srcW, srcH, bKeyed, dwKey);
  else
    PlainCopyOf<uint16_t>(target, xs, ys, q, source, srcW, srcH, bKeyed, dwKey);
  return true;
}
