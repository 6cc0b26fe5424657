#include "media/draw/quad_raster_narrow.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "media/draw/pixel_convert16.h"
#include "media/draw/raw_rows.h"
#include "media/draw/row_kernels.h"

namespace raster_detail {

namespace {

// The part of [start, start + extent) inside [0, limit).
struct NarrowSpan {
  int32_t lo = 0;
  int32_t hi = 0;
  int32_t Size() const { return hi - lo; }
};
NarrowSpan VisibleNarrow(int32_t start, int32_t extent, int32_t limit) {
  const int64_t lo = std::max<int64_t>(start, 0);
  const int64_t hi = std::min<int64_t>(int64_t{start} + extent, limit);
  return NarrowSpan{static_cast<int32_t>(lo), static_cast<int32_t>(std::max(lo, hi))};
}

// How a 16-bit source's pixels widen for a target of `target` format.
Wide16 WideKindOf(D3DFORMAT source, D3DFORMAT target) {
  if (source == FMT_R5G6B5) return Wide16::kR5G6B5;
  return target == FMT_R5G6B5 ? Wide16::kA1R5G5B5ToR5G6B5 : Wide16::kA1R5G5B5;
}

// Rows widened and narrowed, the conversion chosen once for the rows.
template <Wide16 K>
ROW_BODY void WidenRowsOf(uint32_t* d, int32_t dPitch, const uint16_t* s, int32_t sPitch, int32_t w,
                          int32_t h) {
  for (int32_t row = 0; row < h; ++row, d += dPitch, s += sPitch) WidenRow<K>(d, s, w);
}
ROW_KERNEL void WidenRows(Wide16 kind, uint32_t* d, int32_t dPitch, const uint16_t* s,
                          int32_t sPitch, int32_t w, int32_t h) {
  switch (kind) {
    case Wide16::kA1R5G5B5:
      WidenRowsOf<Wide16::kA1R5G5B5>(d, dPitch, s, sPitch, w, h);
      break;
    case Wide16::kR5G6B5:
      WidenRowsOf<Wide16::kR5G6B5>(d, dPitch, s, sPitch, w, h);
      break;
    case Wide16::kA1R5G5B5ToR5G6B5:
      WidenRowsOf<Wide16::kA1R5G5B5ToR5G6B5>(d, dPitch, s, sPitch, w, h);
      break;
  }
}
template <D3DFORMAT F>
ROW_BODY void NarrowRowsOf(uint16_t* d, int32_t dPitch, const uint32_t* s, int32_t sPitch,
                           int32_t w, int32_t h) {
  for (int32_t row = 0; row < h; ++row, d += dPitch, s += sPitch) NarrowRow<F>(d, s, w);
}
ROW_KERNEL void NarrowRows(D3DFORMAT format, uint16_t* d, int32_t dPitch, const uint32_t* s,
                           int32_t sPitch, int32_t w, int32_t h) {
  if (format == FMT_R5G6B5)
    NarrowRowsOf<FMT_R5G6B5>(d, dPitch, s, sPitch, w, h);
  else
    NarrowRowsOf<FMT_A1R5G5B5>(d, dPitch, s, sPitch, w, h);
}

// Widened pixels kept from draw to draw (one for targets, one for
// sources), growing to the largest size asked, so that draws allocate
// only when they are larger than every draw before.
enum ScratchSlot { kTargetScratch, kSourceScratch };
cPixelSurface* Scratch(ScratchSlot slot, int32_t w, int32_t h, D3DFORMAT format) {
  thread_local std::shared_ptr<cPixelSurface> kept[2];
  std::shared_ptr<cPixelSurface>& s = kept[slot];
  if (!s || s->Format() != format || s->Width() < w || s->Height() < h)
    s = cPixelSurface::Make(s && s->Format() == format ? std::max(w, s->Width()) : w,
                            s && s->Format() == format ? std::max(h, s->Height()) : h, format);
  return s.get();
}

// The rectangle (x, y, w, h) of a 16-bit surface widened into the
// top-left corner of a scratch surface; null when there is no memory.
cPixelSurface* WidenRect(ScratchSlot slot, const cPixelSurface& s, int32_t x, int32_t y, int32_t w,
                         int32_t h, Wide16 kind) {
  cPixelSurface* wide = Scratch(slot, w, h, WideFormatOf(s.Format()));
  if (wide == nullptr) return nullptr;
  WidenRows(kind, wide->Row32(0), wide->Pitch(), s.Row16(y) + x, s.Pitch(), w, h);
  return wide;
}

// The top-left w x h of widened pixels narrowed back into the target at
// (x, y).
void NarrowBack(cPixelSurface& target, const cPixelSurface& wide, int32_t x, int32_t y, int32_t w,
                int32_t h) {
  NarrowRows(target.Format(), target.Row16(y) + x, target.Pitch(), wide.Row32(0), wide.Pitch(), w,
             h);
}

// The source positions an axis of a quad reads: [s, s + sl) or, read
// backwards, [s + sl, s).  When they all lie inside the source only they
// are widened (no position can then wrap: true); otherwise the whole
// axis (false).
bool ReadSpan(int32_t s, int32_t sl, int32_t size, int32_t* lo, int32_t* n) {
  const int64_t a = std::min<int64_t>(s, int64_t{s} + sl);
  const int64_t b = std::max<int64_t>(s, int64_t{s} + sl);
  if (a >= 0 && b <= size && b > a) {
    *lo = static_cast<int32_t>(a);
    *n = static_cast<int32_t>(b - a);
    return true;
  }
  *lo = 0;
  *n = size;
  return false;
}

// The target of a narrow draw: the visible part of a 16-bit target
// widened, or a 32-bit target as it is.
struct WideTarget {
  cPixelSurface* wide = nullptr;
  cPixelSurface* pixels = nullptr;
  int32_t x0 = 0;
  int32_t y0 = 0;
  int32_t clipW = 0;
  int32_t clipH = 0;

  bool Open(cPixelSurface& target, int32_t clipW_, int32_t clipH_, int32_t x, int32_t y, int32_t w,
            int32_t h) {
    const NarrowSpan xs = VisibleNarrow(x, w, std::min(clipW_, target.Width()));
    const NarrowSpan ys = VisibleNarrow(y, h, std::min(clipH_, target.Height()));
    if (xs.Size() <= 0 || ys.Size() <= 0) return false;
    if (target.Bytes() == 4) {
      pixels = &target;
      clipW = clipW_;
      clipH = clipH_;
      return true;
    }
    if (target.Bytes() != 2) return false;
    wide = WidenRect(kTargetScratch, target, xs.lo, ys.lo, xs.Size(), ys.Size(),
                     WideKindOf(target.Format(), target.Format()));
    if (wide == nullptr) return false;
    pixels = wide;
    x0 = xs.lo;
    y0 = ys.lo;
    clipW = xs.Size();
    clipH = ys.Size();
    return true;
  }
  void Close(cPixelSurface& target) {
    if (wide != nullptr) NarrowBack(target, *wide, x0, y0, clipW, clipH);
  }
};

// The copy's rows, through the raw copies' row loop.  Columns that read
// the source one to one take its loop without branches.
void CopyMapped(cPixelSurface& target, const cPixelSurface& source, NarrowSpan xs, NarrowSpan ys,
                const std::vector<int32_t>& cols, const std::vector<int32_t>& rows,
                const COPYKEY& key, RawConv conv) {
  const int32_t n = xs.Size();
  RAWROWS c;
  c.dstPitch = target.Pitch();
  c.src = source.Bits();
  c.srcPitch = source.Pitch();
  c.w = n;
  c.h = ys.Size();
  c.rows = rows.data();
  c.straight = cols[0] >= 0 && cols[static_cast<size_t>(n - 1)] == cols[0] + n - 1 &&
               std::adjacent_find(cols.begin(), cols.begin() + n, [](int32_t a, int32_t b) {
                 return b != a + 1;
               }) == cols.begin() + n;
  c.firstCol = c.straight ? cols[0] : 0;
  c.cols = cols.data();
  c.conv = conv;
  c.key = key.nKind == COPYKEY::kAlphaZero ? RawKey::kAlphaZero
          : key.nKind == COPYKEY::kValue   ? RawKey::kMasked
                                           : RawKey::kNone;
  c.mask = key.dwMask;
  c.value = key.dwValue;
  if (target.Bytes() == 1) {
    c.dst = target.Row8(ys.lo) + xs.lo;
    CopyRawRows8(c);
  } else {
    c.dst = target.Row16(ys.lo) + xs.lo;
    CopyRawRows16(c);
  }
}

// The source, or a copy of it as it was when it is the target itself.
const cPixelSurface* Unaliased(const cPixelSurface& source, const cPixelSurface& target,
                               std::shared_ptr<cPixelSurface>& keep) {
  if (&source != &target) return &source;
  keep = cPixelSurface::Make(source.Width(), source.Height(), source.Format());
  if (!keep) return nullptr;
  std::memcpy(keep->Bits(), source.Bits(),
              static_cast<size_t>(source.Pitch()) * static_cast<size_t>(source.Height()) *
                  static_cast<size_t>(source.Bytes()));
  return keep.get();
}

// A quad of an A1R5G5B5 texture on a 16-bit target through a stage that
// passes the texels on (or makes them opaque): each texel has alpha 0 or
// 255 once widened, so it is left out or written as widening and
// narrowing would give it, which is the texel itself (green doubled on
// R5G6B5).  The same pixels as the widened draw, with no widening.
void DrawTexelCopy(cPixelSurface& target, int32_t clipW, int32_t clipH, const QUADRECT& q,
                   const cPixelSurface& texture, bool opaque) {
  const NarrowSpan xs = VisibleNarrow(q.x, q.w, std::min(clipW, target.Width()));
  const NarrowSpan ys = VisibleNarrow(q.y, q.h, std::min(clipH, target.Height()));
  if (xs.Size() <= 0 || ys.Size() <= 0) return;
  std::shared_ptr<cPixelSurface> keep;
  const cPixelSurface* src = Unaliased(texture, target, keep);
  if (src == nullptr) return;
  thread_local std::vector<int32_t> cols, rows;
  SourcePositions(cols, xs.lo, xs.hi, q.x, q.w, q.sx, q.sw, SampleRule::kCentre, src->Width(),
                  true);
  SourcePositions(rows, ys.lo, ys.hi, q.y, q.h, q.sy, q.sh, SampleRule::kCentre, src->Height(),
                  true);
  COPYKEY key;
  if (!opaque) {
    key.nKind = COPYKEY::kValue;  // alpha bit clear: left out
    key.dwMask = 0x8000u;
    key.dwValue = 0;
  }
  const RawConv conv = target.Format() == FMT_R5G6B5 ? RawConv::kDoubleGreen
                       : opaque                      ? RawConv::kSetAlpha
                                                     : RawConv::kNone;
  CopyMapped(target, *src, xs, ys, cols, rows, key, conv);
}

}  // namespace

void DrawTexturedQuadNarrow(cPixelSurface& target, int32_t clipW, int32_t clipH, const QUADRECT& q,
                            const cPixelSurface& texture, const TEXSTAGE& stage) {
  if (texture.Bytes() != 2 && texture.Bytes() != 4) return;
  if (texture.Format() == FMT_A1R5G5B5 && target.Bytes() == 2) {
    const StageKind kind = ClassifyStage(stage);
    if (kind == StageKind::kIdentity || kind == StageKind::kOpaque) {
      DrawTexelCopy(target, clipW, clipH, q, texture, kind == StageKind::kOpaque);
      return;
    }
  }
  WideTarget t;
  if (!t.Open(target, clipW, clipH, q.x, q.y, q.w, q.h)) return;
  QUADRECT wq = q;
  wq.x -= t.x0;
  wq.y -= t.y0;
  std::shared_ptr<cPixelSurface> wholeSource;
  const cPixelSurface* source = &texture;
  if (texture.Bytes() == 2) {
    int32_t bx = 0, bw = 0, by = 0, bh = 0;
    const bool insideX = ReadSpan(q.sx, q.sw, texture.Width(), &bx, &bw);
    const bool insideY = ReadSpan(q.sy, q.sh, texture.Height(), &by, &bh);
    const Wide16 kind = WideKindOf(texture.Format(), target.Format());
    if (!insideX || !insideY) {
      // Positions may wrap around the source: it is widened at its size.
      wholeSource = cPixelSurface::Make(bw, bh, WideFormatOf(texture.Format()));
      if (!wholeSource) return;
      WidenRows(kind, wholeSource->Row32(0), wholeSource->Pitch(), texture.Row16(0),
                texture.Pitch(), bw, bh);
      source = wholeSource.get();
    } else {
      // Every position read lies inside the part widened: a larger
      // scratch surface reads the same.
      source = WidenRect(kSourceScratch, texture, bx, by, bw, bh, kind);
      if (source == nullptr) return;
      wq.sx -= bx;
      wq.sy -= by;
    }
  }
  DrawTexturedQuad(*t.pixels, t.clipW, t.clipH, wq, *source, stage);
  t.Close(target);
}

void DrawColorQuadNarrow(cPixelSurface& target, int32_t clipW, int32_t clipH, int32_t x, int32_t y,
                         int32_t w, int32_t h, uint32_t argb) {
  if (target.Bytes() != 2) return;
  const uint32_t a = argb >> 24;
  if (a == 0) return;
  if (a == 255) {
    ClearRect(target, clipW, clipH, x, y, w, h, Narrow16(argb, target.Format()));
    return;
  }
  WideTarget t;
  if (!t.Open(target, clipW, clipH, x, y, w, h)) return;
  DrawColorQuad(*t.pixels, t.clipW, t.clipH, x - t.x0, y - t.y0, w, h, argb);
  t.Close(target);
}

void CopyRectNarrow(cPixelSurface& target, int32_t clipW, int32_t clipH, const QUADRECT& q,
                    const cPixelSurface& source, int32_t srcW, int32_t srcH, SampleRule rule,
                    const COPYKEY& key) {
  if (target.Bytes() != source.Bytes() || (target.Bytes() != 1 && target.Bytes() != 2)) return;
  const NarrowSpan xs = VisibleNarrow(q.x, q.w, std::min(clipW, target.Width()));
  const NarrowSpan ys = VisibleNarrow(q.y, q.h, std::min(clipH, target.Height()));
  const int32_t w = std::min(srcW, source.Width());
  const int32_t h = std::min(srcH, source.Height());
  if (xs.Size() <= 0 || ys.Size() <= 0 || w <= 0 || h <= 0) return;
  // A source that is the target is read as it was before the copy.
  std::shared_ptr<cPixelSurface> keep;
  const cPixelSurface* src = Unaliased(source, target, keep);
  if (src == nullptr) return;
  thread_local std::vector<int32_t> cols, rows;
  SourcePositions(cols, xs.lo, xs.hi, q.x, q.w, q.sx, q.sw, rule, w, false);
  SourcePositions(rows, ys.lo, ys.hi, q.y, q.h, q.sy, q.sh, rule, h, false);
  if (target.Bytes() == 1) {
    COPYKEY raw = key;
    if (raw.nKind == COPYKEY::kAlphaZero) raw.nKind = COPYKEY::kNone;  // indices have no alpha
    CopyMapped(target, *src, xs, ys, cols, rows, raw, RawConv::kNone);
    return;
  }
  // 16 bits: A1R5G5B5 onto R5G6B5 has its green doubled; R5G6B5 onto
  // A1R5G5B5 halved and opaque; nothing of an R5G6B5 source is transparent
  // by alpha.
  COPYKEY k = key;
  if (k.nKind == COPYKEY::kAlphaZero && source.Format() == FMT_R5G6B5) k.nKind = COPYKEY::kNone;
  const D3DFORMAT from = source.Format(), to = target.Format();
  const RawConv conv = from == FMT_A1R5G5B5 && to == FMT_R5G6B5   ? RawConv::kDoubleGreen
                       : from == FMT_R5G6B5 && to == FMT_A1R5G5B5 ? RawConv::kHalveGreen
                                                                  : RawConv::kNone;
  CopyMapped(target, *src, xs, ys, cols, rows, k, conv);
}

}  // namespace raster_detail
