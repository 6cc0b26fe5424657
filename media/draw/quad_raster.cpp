#include "media/draw/quad_raster.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "media/draw/alpha_summary.h"
#include "media/draw/quad_raster_narrow.h"
#include "media/draw/raster_walk.h"
#include "media/draw/row_kernels.h"
#include "media/draw/sprite_rows.h"

using namespace raster_detail;

namespace {

// Source positions of the columns and rows of the draw at hand, kept from
// draw to draw so that small sprites cost no allocation.
thread_local std::vector<int32_t> g_cols;
thread_local std::vector<int32_t> g_rows;
thread_local std::vector<uint32_t> g_texels;  // a row of gathered texels

// The part of [start, start + extent) inside [0, limit).
struct QuadRasterSpan {
  int32_t lo = 0;
  int32_t hi = 0;
  bool Empty() const { return hi <= lo; }
};
QuadRasterSpan Visible(int32_t start, int32_t extent, int32_t limit) {
  const int64_t lo = std::max<int64_t>(start, 0);
  const int64_t hi = std::min<int64_t>(int64_t{start} + extent, limit);
  return QuadRasterSpan{static_cast<int32_t>(lo), static_cast<int32_t>(std::max(lo, hi))};
}

int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Source positions of the visible destination pixels [span.lo, span.hi)
// of a rectangle starting at `d` with extent `dl` (> 0) that shows source
// [s, s + sl) (read backwards when sl < 0); -1 for a pixel that is skipped.
// The quotients are carried from pixel to pixel, so the walk needs no
// division after its start.
void AxisMap(std::vector<int32_t>& out, QuadRasterSpan span, int32_t d, int32_t dl, int32_t s, int32_t sl,
             SampleRule rule, int32_t size, bool wrap) {
  out.resize(static_cast<size_t>(span.hi - span.lo));
  // Position = base + sign x floor(num / den), num growing by `step`.
  int64_t base, sign, num, step, den;
  const int64_t i0 = int64_t{span.lo} - d;
  if (rule == SampleRule::kCentre) {
    base = s;
    sign = 1;
    num = (2 * i0 + 1) * sl;
    step = 2 * int64_t{sl};
    den = 2 * int64_t{dl};
  } else {
    base = sl >= 0 ? s : int64_t{s} - 1;
    sign = sl >= 0 ? 1 : -1;
    num = i0 * (sl >= 0 ? sl : -int64_t{sl});
    step = sl >= 0 ? sl : -int64_t{sl};
    den = dl;
  }
  int64_t q = FloorDiv(num, den);
  int64_t r = num - q * den;
  const int64_t qStep = FloorDiv(step, den);
  const int64_t rStep = step - qStep * den;
  for (size_t k = 0; k < out.size(); ++k) {
    int64_t at = base + sign * q;
    if (at < 0 || at >= size) {
      if (wrap) {
        at %= size;
        if (at < 0) at += size;
      } else {
        at = -1;
      }
    }
    out[k] = static_cast<int32_t>(at);
    q += qStep;
    r += rStep;
    if (r >= den) {
      r -= den;
      ++q;
    }
  }
}

// An axis whose source runs one to one with the destination, forward and
// inside the source: position = destination + offset.
bool Straight(QuadRasterSpan span, int32_t d, int32_t dl, int32_t s, int32_t sl, int32_t size,
              int32_t* offset) {
  if (sl != dl) return false;
  const int64_t first = int64_t{s} + (span.lo - d);
  const int64_t last = first + (span.hi - span.lo) - 1;
  if (first < 0 || last >= size) return false;
  *offset = static_cast<int32_t>(int64_t{s} - d);
  return true;
}

// Where the rows and columns of a draw read: straight, or through a map.
struct Axes {
  bool rowsStraight = false;
  bool colsStraight = false;
  int32_t rowOffset = 0;
  int32_t colOffset = 0;
};

Axes PlanAxes(QuadRasterSpan xs, QuadRasterSpan ys, const QUADRECT& q, int32_t srcW, int32_t srcH, SampleRule rule,
              bool wrap) {
  Axes a;
  a.colsStraight = Straight(xs, q.x, q.w, q.sx, q.sw, srcW, &a.colOffset);
  a.rowsStraight = Straight(ys, q.y, q.h, q.sy, q.sh, srcH, &a.rowOffset);
  if (!a.colsStraight) AxisMap(g_cols, xs, q.x, q.w, q.sx, q.sw, rule, srcW, wrap);
  if (!a.rowsStraight) AxisMap(g_rows, ys, q.y, q.h, q.sy, q.sh, rule, srcH, wrap);
  return a;
}

// The source as it was, when it is the target itself.
const cPixelSurface& Snapshot(const cPixelSurface& source, const cPixelSurface& target,
                              std::shared_ptr<cPixelSurface>& keep) {
  if (&source != &target) return source;
  keep = cPixelSurface::Make(source.Width(), source.Height(), source.Format());
  if (!keep) return source;
  std::memcpy(keep->Bits(), source.Bits(),
              static_cast<size_t>(source.Pitch()) * static_cast<size_t>(source.Height()) *
                  static_cast<size_t>(source.Bytes()));
  return *keep;
}

// Whether the columns of a map count down by one.
bool Reversed(const int32_t* cols, int32_t n) {
  for (int32_t k = 1; k < n; ++k)
    if (cols[k] != cols[k - 1] - 1) return false;
  return true;
}

RowWalk Walk(cPixelSurface& target, QuadRasterSpan xs, QuadRasterSpan ys, const cPixelSurface& source,
             const Axes& axes) {
  RowWalk w;
  w.dst = target.Row32(ys.lo) + xs.lo;
  w.dstPitch = target.Pitch();
  w.n = xs.hi - xs.lo;
  w.rows = ys.hi - ys.lo;
  w.src = source.Row32(0);
  w.srcPitch = source.Pitch();
  if (axes.rowsStraight)
    w.firstRow = ys.lo + axes.rowOffset;
  else
    w.rowMap = g_rows.data();
  if (axes.colsStraight) {
    w.firstCol = xs.lo + axes.colOffset;
  } else {
    w.colMap = g_cols.data();
    const auto [lo, hi] = std::minmax_element(g_cols.begin(), g_cols.end());
    w.colLo = *lo;
    w.colHi = *hi + 1;
    w.reversed = w.colHi - w.colLo == w.n && Reversed(g_cols.data(), w.n);
    g_texels.resize(static_cast<size_t>(w.n));
    w.texels = g_texels.data();
  }
  return w;
}

// A rectangle whose rows follow one another in both surfaces (both as wide
// as it is, read and written straight) is walked as fewer, longer rows of
// at most about `most` pixels: k rows as one, k dividing the rows.  Each
// loop works pixel by pixel, so the rows may be cut anywhere; fewer calls
// of the copies pay, and rows of some thousands of pixels stay in cache
// between the passes over them.
constexpr int32_t kFoldedRow = 8192;
void FoldRows(RowWalk& w, int32_t most) {
  if (w.rowMap != nullptr || w.colMap != nullptr || w.dstPitch != w.n || w.srcPitch != w.n) return;
  int32_t k = std::max(1, most / w.n);
  while (w.rows % k != 0) --k;
  w.src = w.Row(w.firstRow) + w.firstCol;
  w.firstRow = 0;
  w.firstCol = 0;
  w.n *= k;
  w.rows /= k;
  w.dstPitch = w.n;
  w.srcPitch = w.n;
}

// The alpha class of a gathered row: a promise about the source columns
// it was gathered from holds for it too, and there are fewer of them when
// the draw stretches.
ROW_BODY AlphaClass GatheredClass(const RowWalk& w, const uint32_t* row) {
  if (w.colHi - w.colLo <= w.n) return ClassifyAlpha(row + w.colLo, w.colHi - w.colLo);
  return ClassifyAlpha(w.texels, w.n);
}

// Texels of one alpha class put on their pixels by the stage.
template <StageKind K>
ROW_BODY void TexturedRun(uint32_t* d, const uint32_t* s, int32_t n, AlphaClass cls,
                          const TEXDRAW& t) {
  if constexpr (K == StageKind::kIdentity) IdentityRow(d, s, n, cls, t.dstAlpha);
  if constexpr (K == StageKind::kScaledAlpha) {
    if (cls == AlphaClass::kWhole)
      UniformRow(d, s, n, t.dstAlpha, MulByteLanes(255, t.scale));
    else if (cls != AlphaClass::kClear)
      ScaledRow(d, s, n, t.dstAlpha, t.scale);
  }
}

// The rows of a textured quad, for one kind of stage and one kind of
// column walk.  A mapped row (and, for stages that read alpha, a row of a
// source without alpha) is gathered first, once for rows that show the
// same source row.  Gives what the draw wrote.
template <StageKind K, bool Mapped>
ROW_BODY uint32_t TexturedRowsOf(const TEXDRAW& t) {
  const RowWalk& w = t.walk;
  const int32_t n = w.n;
  constexpr bool kClassify = K == StageKind::kIdentity || K == StageKind::kScaledAlpha;
  // kOpaque sets alpha 255 itself, so an unmapped row needs no fill.
  const bool gather = Mapped || (t.fill != 0 && K != StageKind::kOpaque);
  int32_t gatheredRow = -1;
  AlphaClass cls = t.fill != 0 ? AlphaClass::kWhole : AlphaClass::kMixed;
  uint32_t wrote = 0;
  for (int32_t i = 0; i < w.rows; ++i) {
    const int32_t sy = w.SourceRow(i);
    const uint32_t* row = w.Row(sy);
    const uint32_t* s = w.texels;
    if (!gather) {
      s = row + w.firstCol;
      if (kClassify) cls = ClassifyAlpha(s, n);
    } else if (sy != gatheredRow) {
      if (Mapped) {
        GatherRow(w, row, t.fill);
        if (kClassify && t.fill == 0) cls = GatheredClass(w, row);
      } else {
        OpaqueRow(w.texels, row + w.firstCol, n);
      }
      gatheredRow = sy;
    }
    uint32_t* d = w.Dst(i);
    if constexpr (K == StageKind::kOpaque) {
      if (!Mapped && t.wholeSource)
        std::memcpy(d, s, static_cast<size_t>(n) * 4);
      else
        OpaqueRow(d, s, n);
    }
    if constexpr (K == StageKind::kIdentity || K == StageKind::kScaledAlpha)
      TexturedRun<K>(d, s, n, cls, t);
    if constexpr (K == StageKind::kGeneral) GeneralRow(d, s, n, t.dstAlpha, *t.stage);
    if constexpr (K == StageKind::kIdentity) wrote |= kWroteByClass[static_cast<uint8_t>(cls)];
  }
  if constexpr (K == StageKind::kOpaque) return kWroteWhole;
  if constexpr (K == StageKind::kIdentity) return wrote;
  return kWroteOther;
}

// The rows of a textured quad whose source has an alpha summary: each row
// goes as runs of blocks of one class, clear runs left unread.
template <StageKind K>
ROW_BODY uint32_t SummarisedRowsOf(const TEXDRAW& t) {
  const RowWalk& w = t.walk;
  const int32_t c0 = w.firstCol, c1 = w.firstCol + w.n;
  const int32_t b0 = c0 / kAlphaBlock, b1 = (c1 - 1) / kAlphaBlock;
  uint32_t wrote = 0;
  for (int32_t i = 0; i < w.rows; ++i) {
    const int32_t sy = w.SourceRow(i);
    const uint32_t* s = w.Row(sy) + c0;
    uint32_t* d = w.Dst(i);
    const uint8_t* classes =
        t.summary + static_cast<size_t>(sy) * static_cast<size_t>(t.blocksPerRow);
    for (int32_t b = b0; b <= b1;) {
      const uint8_t cls = classes[b];
      int32_t e = b + 1;
      while (e <= b1 && classes[e] == cls) ++e;
      const int32_t lo = std::max(b * kAlphaBlock, c0) - c0;
      const int32_t hi = std::min(e * kAlphaBlock, c1) - c0;
      TexturedRun<K>(d + lo, s + lo, hi - lo, static_cast<AlphaClass>(cls), t);
      wrote |= kWroteByClass[cls & 3];
      b = e;
    }
  }
  return K == StageKind::kIdentity ? wrote : kWroteOther;
}

template <StageKind K>
ROW_BODY uint32_t TexturedRowsOf(const TEXDRAW& t) {
  if constexpr (K == StageKind::kIdentity) {
    if (t.summary != nullptr && InOneBlock(t.walk)) {
      if (t.walk.colMap != nullptr) return OneBlockRowsOf<true>(t);
      return OneBlockRowsOf<false>(t);
    }
  }
  if constexpr (K == StageKind::kIdentity || K == StageKind::kScaledAlpha) {
    if (t.summary != nullptr) return SummarisedRowsOf<K>(t);
  }
  if (t.walk.colMap != nullptr) return TexturedRowsOf<K, true>(t);
  return TexturedRowsOf<K, false>(t);
}

// The draw is copied in, so that no store to the pixels can be taken for a
// change of it.  Gives what it wrote (alpha_summary.h).
WIDE_KERNEL uint32_t TexturedRows(const TEXDRAW& draw) {
  const TEXDRAW t = draw;
  switch (t.kind) {
    case StageKind::kOpaque: return TexturedRowsOf<StageKind::kOpaque>(t);
    case StageKind::kIdentity: return TexturedRowsOf<StageKind::kIdentity>(t);
    case StageKind::kScaledAlpha: return TexturedRowsOf<StageKind::kScaledAlpha>(t);
    case StageKind::kGeneral: return TexturedRowsOf<StageKind::kGeneral>(t);
  }
  return kWroteOther;
}

template <COPYKEY::Kind K, bool Mapped>
ROW_BODY void CopiedRowsOf(const COPYDRAW& c) {
  const RowWalk& w = c.walk;
  const int32_t n = w.n;
  const uint32_t mask = c.key.dwMask, value = c.key.dwValue, orMask = c.orMask;
  int32_t gatheredRow = -1;
  for (int32_t i = 0; i < w.rows; ++i) {
    const int32_t sy = w.SourceRow(i);
    if (sy < 0) continue;
    const uint32_t* row = w.Row(sy);
    const uint32_t* s = row + w.firstCol;
    if (Mapped) {
      if (sy != gatheredRow) GatherRow(w, row, 0);
      gatheredRow = sy;
      s = w.texels;
    }
    KeyedCopyRow<K>(w.Dst(i), s, n, mask, value, orMask);
  }
}

// The rows of a keyed copy whose source has a summary: each row goes as
// runs of blocks not keyed out whole, the blocks between left unread.  A
// run of blocks none of whose pixels are keyed out is copied as it is,
// short ones inline rather than by a call.
constexpr uint8_t kClearBlock = static_cast<uint8_t>(AlphaClass::kClear);
constexpr uint8_t kWholeBlock = static_cast<uint8_t>(AlphaClass::kWhole);
constexpr int32_t kLongRun = 128;
constexpr int32_t kSummarisedCopy = 64;

ROW_BODY void OredRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n,
                      uint32_t orMask) {
  for (int32_t i = 0; i < n; ++i) d[i] = s[i] | orMask;
}

template <COPYKEY::Kind K>
ROW_BODY void SummarisedCopiedRowsOf(const COPYDRAW& c) {
  const RowWalk& w = c.walk;
  const uint32_t mask = c.key.dwMask, value = c.key.dwValue, orMask = c.orMask;
  const int32_t c0 = w.firstCol, c1 = w.firstCol + w.n;
  const int32_t b0 = c0 / c.block, b1 = (c1 - 1) / c.block;
  for (int32_t i = 0; i < w.rows; ++i) {
    const int32_t sy = w.SourceRow(i);
    if (sy < 0) continue;
    const uint32_t* s = w.Row(sy) + c0;
    uint32_t* d = w.Dst(i);
    const uint8_t* classes =
        c.summary + static_cast<size_t>(sy) * static_cast<size_t>(c.blocksPerRow);
    for (int32_t b = b0; b <= b1;) {
      if (classes[b] == kClearBlock) {
        ++b;
        continue;
      }
      int32_t e = b;
      bool whole = true;
      for (; e <= b1 && classes[e] != kClearBlock; ++e) whole &= classes[e] == kWholeBlock;
      const int32_t lo = std::max(b * c.block, c0) - c0;
      const int32_t hi = std::min(e * c.block, c1) - c0;
      if (!whole)
        KeyedCopyRow<K>(d + lo, s + lo, hi - lo, mask, value, orMask);
      else if (hi - lo >= kLongRun)
        KeyedCopyRow<COPYKEY::kNone>(d + lo, s + lo, hi - lo, mask, value, orMask);
      else
        OredRow(d + lo, s + lo, hi - lo, orMask);
      b = e;
    }
  }
}

// Columns outside the source are left out one by one.
ROW_BODY void CopiedRowsWithHoles(const COPYDRAW& c) {
  const RowWalk& w = c.walk;
  for (int32_t i = 0; i < w.rows; ++i) {
    const int32_t sy = w.SourceRow(i);
    if (sy < 0) continue;
    const uint32_t* row = w.Row(sy);
    uint32_t* d = w.Dst(i);
    for (int32_t k = 0; k < w.n; ++k) {
      const int32_t sx = w.colMap[k];
      if (sx < 0) continue;
      const uint32_t p = row[sx];
      const bool skip = (c.key.nKind == COPYKEY::kAlphaZero && (p >> 24) == 0) ||
                        (c.key.nKind == COPYKEY::kValue && (p & c.key.dwMask) == c.key.dwValue);
      if (!skip) d[k] = p | c.orMask;
    }
  }
}

template <bool Mapped>
ROW_BODY void CopiedRowsOf(const COPYDRAW& c) {
  const bool straight = !Mapped && c.walk.rowMap == nullptr;
  switch (c.key.nKind) {
    case COPYKEY::kNone:
      if (straight) return StraightCopiedRowsOf<COPYKEY::kNone>(c);
      return CopiedRowsOf<COPYKEY::kNone, Mapped>(c);
    case COPYKEY::kAlphaZero:
      if (straight) return StraightCopiedRowsOf<COPYKEY::kAlphaZero>(c);
      return CopiedRowsOf<COPYKEY::kAlphaZero, Mapped>(c);
    case COPYKEY::kValue:
      if (straight) return StraightCopiedRowsOf<COPYKEY::kValue>(c);
      return CopiedRowsOf<COPYKEY::kValue, Mapped>(c);
  }
}

ROW_KERNEL void CopiedRows(const COPYDRAW& draw) {
  const COPYDRAW c = draw;
  if (c.summary != nullptr && c.key.nKind == COPYKEY::kValue)
    SummarisedCopiedRowsOf<COPYKEY::kValue>(c);
  else if (c.summary != nullptr && c.key.nKind == COPYKEY::kAlphaZero)
    SummarisedCopiedRowsOf<COPYKEY::kAlphaZero>(c);
  else if (c.walk.colMap == nullptr)
    CopiedRowsOf<false>(c);
  else if (!c.holes)
    CopiedRowsOf<true>(c);
  else
    CopiedRowsWithHoles(c);
}

WIDE_KERNEL void ColorRows(uint32_t* d, int32_t pitch, int32_t n, int32_t rows, uint32_t argb,
                          bool dstAlpha) {
  for (int32_t i = 0; i < rows; ++i, d += pitch) ColorRow(d, n, argb, dstAlpha);
}

// A rectangle of one size in both surfaces that lies inside the target's
// clip [0, clipW) x [0, clipH) and inside the source [0, srcW) x [0, srcH):
// every pixel is drawn, each reading the source pixel at the same offset.
// (Visible and PlanAxes give it the whole rectangle, both axes straight.)
bool InsideBoth(const QUADRECT& q, int32_t clipW, int32_t clipH, int32_t srcW, int32_t srcH) {
  return q.w == q.sw && q.h == q.sh && q.x >= 0 && q.y >= 0 && q.sx >= 0 && q.sy >= 0 &&
         int64_t{q.x} + q.w <= clipW && int64_t{q.y} + q.h <= clipH &&
         int64_t{q.sx} + q.w <= srcW && int64_t{q.sy} + q.h <= srcH;
}

// The walk of such a rectangle, as Walk gives it.
RowWalk InsideWalk(cPixelSurface& target, const QUADRECT& q, const cPixelSurface& source) {
  RowWalk w;
  w.dst = target.Row32(q.y) + q.x;
  w.dstPitch = target.Pitch();
  w.n = q.w;
  w.rows = q.h;
  w.src = source.Row32(0);
  w.srcPitch = source.Pitch();
  w.firstRow = q.sy;
  w.firstCol = q.sx;
  return w;
}

// A textured quad's rows once walked: `source` is what the rows read (the
// texture, or its snapshot), `visible` the target's rectangle the walk
// covers (left, top, right, bottom), `held` whether the target's alpha
// summary held before the walk was made.
void DrawTexturedRows(cPixelSurface& target, const RowWalk& walk, const int32_t (&visible)[4],
                      const cPixelSurface& source, const cPixelSurface& texture,
                      const TEXSTAGE& stage, bool held) {
  TEXDRAW t;
  t.walk = walk;
  t.kind = ClassifyStage(stage);
  // A source without alpha (the back buffer) reads as opaque.
  if (!source.HasAlpha()) {
    t.fill = 0xFF000000u;
    if (t.kind == StageKind::kIdentity) t.kind = StageKind::kOpaque;
  } else if (&source == &texture &&
             ((t.walk.colMap == nullptr &&
               (t.kind == StageKind::kIdentity || t.kind == StageKind::kScaledAlpha)) ||
              (t.walk.reversed && t.kind == StageKind::kIdentity && InOneBlock(t.walk)))) {
    t.summary = AlphaSummaryOf(source, int64_t{t.walk.n} * t.walk.rows);
    t.blocksPerRow = AlphaBlocksPerRow(source);
  } else if (&source == &texture && t.walk.colMap == nullptr && t.kind == StageKind::kOpaque) {
    t.wholeSource = AlphaAllWhole(source, 0);
  }
  if (t.summary == nullptr) FoldRows(t.walk, kFoldedRow);
  if (t.walk.texels == nullptr) {
    g_texels.resize(static_cast<size_t>(t.walk.n));
    t.walk.texels = g_texels.data();
  }
  t.dstAlpha = target.HasAlpha();
  t.scale = stage.dwDiffuse >> 24;
  t.stage = &stage;
  KeepAlphaSummary(target, held, visible[0], visible[1], visible[2], visible[3], TexturedRows(t));
}

// A raw copy's rows once walked: `src` is what the rows read (the source,
// or its snapshot).
void CopyWalkedRows(const RowWalk& walk, const cPixelSurface& src, const cPixelSurface& source,
                    const COPYKEY& key, uint32_t orMask) {
  COPYDRAW c;
  c.walk = walk;
  // The summary pays on wide draws; a narrow one (a sprite) is copied
  // faster by the keyed loop alone.
  if (&src == &source && c.walk.colMap == nullptr && key.nKind != COPYKEY::kNone &&
      c.walk.n >= kSummarisedCopy) {
    const int64_t read = int64_t{c.walk.n} * c.walk.rows;
    if (key.nKind == COPYKEY::kValue) {
      c.summary = KeySummaryOf(src, key.dwMask, key.dwValue, read);
      c.block = kKeyBlock;
      c.blocksPerRow = KeyBlocksPerRow(src);
    } else {
      c.summary = AlphaSummaryOf(src, read);
      c.block = kAlphaBlock;
      c.blocksPerRow = AlphaBlocksPerRow(src);
    }
  }
  if (c.summary == nullptr) FoldRows(c.walk, kFoldedRow);
  c.key = key;
  c.orMask = orMask;
  // Some column lies outside the source.
  c.holes = c.walk.colMap != nullptr && c.walk.colLo < 0;
  CopiedRows(c);
}

}  // namespace

void raster_detail::SourcePositions(std::vector<int32_t>& out, int32_t lo, int32_t hi, int32_t d,
                                    int32_t dl, int32_t s, int32_t sl, SampleRule rule,
                                    int32_t size, bool wrap) {
  AxisMap(out, QuadRasterSpan{lo, hi}, d, dl, s, sl, rule, size, wrap);
}

void DrawTexturedQuad(cPixelSurface& target, int32_t clipW, int32_t clipH, const QUADRECT& q,
                      const cPixelSurface& texture, const TEXSTAGE& stage) {
  if (q.w <= 0 || q.h <= 0 || q.sw == 0 || q.sh == 0) return;
  if (target.Bytes() != 4 || texture.Bytes() != 4) {
    raster_detail::DrawTexturedQuadNarrow(target, clipW, clipH, q, texture, stage);
    return;
  }
  // The lean path: nothing to cut, nothing to map, no snapshot.
  if (&texture != &target && InsideBoth(q, std::min(clipW, target.Width()),
                                        std::min(clipH, target.Height()), texture.Width(),
                                        texture.Height())) {
    const bool held = HoldsAlphaSummary(target);
    const int32_t visible[4] = {q.x, q.y, q.x + q.w, q.y + q.h};
    DrawTexturedRows(target, InsideWalk(target, q, texture), visible, texture, texture, stage,
                     held);
    return;
  }
  const QuadRasterSpan xs = Visible(q.x, q.w, std::min(clipW, target.Width()));
  const QuadRasterSpan ys = Visible(q.y, q.h, std::min(clipH, target.Height()));
  if (xs.Empty() || ys.Empty()) return;
  std::shared_ptr<cPixelSurface> keep;
  const cPixelSurface& source = Snapshot(texture, target, keep);
  const Axes axes = PlanAxes(xs, ys, q, source.Width(), source.Height(), SampleRule::kCentre, true);
  // Read before the rows are written: the target's summary is kept across
  // the draw.
  const bool held = HoldsAlphaSummary(target);
  const int32_t visible[4] = {xs.lo, ys.lo, xs.hi, ys.hi};
  DrawTexturedRows(target, Walk(target, xs, ys, source, axes), visible, source, texture, stage,
                   held);
}

void DrawColorQuad(cPixelSurface& target, int32_t clipW, int32_t clipH, int32_t x, int32_t y,
                   int32_t w, int32_t h, uint32_t argb) {
  if (w <= 0 || h <= 0) return;
  if (target.Bytes() != 4) {
    raster_detail::DrawColorQuadNarrow(target, clipW, clipH, x, y, w, h, argb);
    return;
  }
  const uint32_t a = argb >> 24;
  if (a == 0) return;
  if (a == 255) {
    ClearRect(target, clipW, clipH, x, y, w, h, argb);
    return;
  }
  const QuadRasterSpan xs = Visible(x, w, std::min(clipW, target.Width()));
  const QuadRasterSpan ys = Visible(y, h, std::min(clipH, target.Height()));
  if (xs.Empty() || ys.Empty()) return;
  ColorRows(target.Row32(ys.lo) + xs.lo, target.Pitch(), xs.hi - xs.lo, ys.hi - ys.lo, argb,
            target.HasAlpha());
}

void ClearRect(cPixelSurface& target, int32_t clipW, int32_t clipH, int32_t x, int32_t y, int32_t w,
               int32_t h, uint32_t value) {
  if (w <= 0 || h <= 0) return;
  const QuadRasterSpan xs = Visible(x, w, std::min(clipW, target.Width()));
  const QuadRasterSpan ys = Visible(y, h, std::min(clipH, target.Height()));
  if (xs.Empty() || ys.Empty()) return;
  target.FillRect(xs.lo, ys.lo, xs.hi - xs.lo, ys.hi - ys.lo, value);
}

void CopyRect(cPixelSurface& target, int32_t clipW, int32_t clipH, const QUADRECT& q,
              const cPixelSurface& source, int32_t srcW, int32_t srcH, SampleRule rule,
              const COPYKEY& key, uint32_t orMask) {
  if (q.w <= 0 || q.h <= 0 || q.sw == 0 || q.sh == 0) return;
  if (target.Bytes() != 4 || source.Bytes() != 4) {
    raster_detail::CopyRectNarrow(target, clipW, clipH, q, source, srcW, srcH, rule, key);
    return;
  }
  // The lean path: nothing to cut, nothing to map, no snapshot.
  if (&source != &target &&
      InsideBoth(q, std::min(clipW, target.Width()), std::min(clipH, target.Height()),
                 std::min(srcW, source.Width()), std::min(srcH, source.Height()))) {
    CopyWalkedRows(InsideWalk(target, q, source), source, source, key, orMask);
    return;
  }
  const QuadRasterSpan xs = Visible(q.x, q.w, std::min(clipW, target.Width()));
  const QuadRasterSpan ys = Visible(q.y, q.h, std::min(clipH, target.Height()));
  if (xs.Empty() || ys.Empty()) return;
  std::shared_ptr<cPixelSurface> keep;
  const cPixelSurface& src = Snapshot(source, target, keep);
  const int32_t w = std::min(srcW, src.Width());
  const int32_t h = std::min(srcH, src.Height());
  const Axes axes = PlanAxes(xs, ys, q, w, h, rule, false);
  CopyWalkedRows(Walk(target, xs, ys, src, axes), src, source, key, orMask);
}
