#include "media/draw/plain_copy.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "media/draw/raw_rows.h"

namespace {

// Source rows and the columns of a stretched row, kept from copy to copy.
thread_local std::vector<int32_t> g_plainRows;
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

template <typename T>
void PlainCopyOf(cPixelSurface& target, PlainSpan xs, PlainSpan ys, const QUADRECT& q,
                 const cPixelSurface& source, int32_t srcW, int32_t srcH, bool bKeyed,
                 uint32_t dwKey) {
  const T* src = static_cast<const T*>(source.Bits());
  if (&source == &target) {
    const size_t bytes =
        static_cast<size_t>(source.Pitch()) * static_cast<size_t>(source.Height()) * sizeof(T);
    g_plainSnapshot.resize((bytes + 3) / 4);
    std::memcpy(g_plainSnapshot.data(), source.Bits(), bytes);
    src = reinterpret_cast<const T*>(g_plainSnapshot.data());
  }
  // Rows, and columns, are one to one when the extents agree and every
  // one read lies inside the source.
  const int64_t firstRow = int64_t{q.sy} + (ys.lo - q.y);
  const bool straightRows =
      q.sh == q.h && firstRow >= 0 && firstRow + (ys.hi - ys.lo) <= int64_t{srcH};
  if (!straightRows) {
    g_plainRows.resize(static_cast<size_t>(ys.hi - ys.lo));
    for (int32_t y = ys.lo; y < ys.hi; ++y)
      g_plainRows[static_cast<size_t>(y - ys.lo)] = PlainSource(y, q.y, q.h, q.sy, q.sh, srcH);
  }
  const int64_t firstCol = int64_t{q.sx} + (xs.lo - q.x);
  const bool straight = q.sw == q.w && firstCol >= 0 && firstCol + (xs.hi - xs.lo) <= int64_t{srcW};
  if (!straight) {
    g_plainCols.resize(static_cast<size_t>(xs.hi - xs.lo));
    for (int32_t x = xs.lo; x < xs.hi; ++x)
      g_plainCols[static_cast<size_t>(x - xs.lo)] = PlainSource(x, q.x, q.w, q.sx, q.sw, srcW);
  }
  RAWROWS c;
  c.dst = static_cast<T*>(target.Bits()) + static_cast<size_t>(ys.lo) * target.Pitch() + xs.lo;
  c.dstPitch = target.Pitch();
  c.src = src;
  c.srcPitch = source.Pitch();
  c.w = xs.hi - xs.lo;
  c.h = ys.hi - ys.lo;
  c.rows = straightRows ? nullptr : g_plainRows.data();
  c.firstRow = static_cast<int32_t>(straightRows ? firstRow : 0);
  c.straight = straight;
  c.firstCol = static_cast<int32_t>(straight ? firstCol : 0);
  c.cols = straight ? nullptr : g_plainCols.data();
  c.key = bKeyed ? RawKey::kEqual : RawKey::kNone;
  c.value = dwKey;
  if (sizeof(T) == 1)
    CopyRawRows8(c);
  else
    CopyRawRows16(c);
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
