#include "media/draw/quad_raster.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

// The row kernels below are built twice where the compiler can: for the
// baseline processor and for one with AVX2, chosen when the program loads.
// Their bodies are inlined into each clone.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define ROW_KERNEL __attribute__((target_clones("avx2", "default")))
#else
#define ROW_KERNEL
#endif
#define ROW_BODY inline __attribute__((always_inline))

namespace {

// Source positions of the columns and rows of the draw at hand, kept from
// draw to draw so that small sprites cost no allocation.
thread_local std::vector<int32_t> g_cols;
thread_local std::vector<int32_t> g_rows;
thread_local std::vector<uint32_t> g_texels;  // a row of gathered texels

// The part of [start, start + extent) inside [0, limit).
struct Span {
  int32_t lo = 0;
  int32_t hi = 0;
  bool Empty() const { return hi <= lo; }
};
Span Visible(int32_t start, int32_t extent, int32_t limit) {
  const int64_t lo = std::max<int64_t>(start, 0);
  const int64_t hi = std::min<int64_t>(int64_t{start} + extent, limit);
  return Span{static_cast<int32_t>(lo), static_cast<int32_t>(std::max(lo, hi))};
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
void AxisMap(std::vector<int32_t>& out, Span span, int32_t d, int32_t dl, int32_t s, int32_t sl,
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
bool Straight(Span span, int32_t d, int32_t dl, int32_t s, int32_t sl, int32_t size,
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
  int32_t SourceRow(int32_t y, Span ys) const {
    return rowsStraight ? y + rowOffset : g_rows[static_cast<size_t>(y - ys.lo)];
  }
};

Axes PlanAxes(Span xs, Span ys, const QUADRECT& q, int32_t srcW, int32_t srcH, SampleRule rule,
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

// The texels of a row put on the pixels, by what the stage does.
//   opaque     the texel's colour, alpha 255
//   identity   alpha 255 replaces the pixel, alpha 0 leaves it, anything
//              else is blended in a second pass (a row of whole and empty
//              texels costs one pass the compiler turns into vector code)
//   scaled     identity with the alpha scaled by a constant
//   general    every texel through the stage, then blended
ROW_BODY void OpaqueRowBody(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n) {
  for (int32_t i = 0; i < n; ++i) d[i] = s[i] | 0xFF000000u;
}

ROW_BODY void IdentityRowBody(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n,
                              bool dstAlpha) {
  // A row of whole texels (a background, a picture without key) is a copy.
  uint32_t all = 0xFFFFFFFFu;
  for (int32_t i = 0; i < n; ++i) all &= s[i];
  if ((all >> 24) == 255) {
    std::memcpy(d, s, static_cast<size_t>(n) * 4);
    return;
  }
  uint32_t partial = 0;
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t t = s[i];
    const uint32_t a = t >> 24;
    const uint32_t m = 0u - static_cast<uint32_t>(a == 255);
    d[i] = (t & m) | (d[i] & ~m);
    partial |= (a + 1) & 0xFEu;
  }
  if (partial == 0) return;
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t a = s[i] >> 24;
    if (a != 0 && a != 255) d[i] = BlendOver(s[i], d[i], dstAlpha);
  }
}

ROW_KERNEL void ScaledRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n,
                          bool dstAlpha, uint32_t scale) {
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t a = MulByte(s[i] >> 24, scale);
    if (a != 0) d[i] = BlendOver((s[i] & 0x00FFFFFFu) | a << 24, d[i], dstAlpha);
  }
}

void GeneralRow(uint32_t* d, const uint32_t* s, int32_t n, bool dstAlpha, const TEXSTAGE& stage) {
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t out = StageOutput(stage, s[i]);
    const uint32_t a = out >> 24;
    if (a == 255)
      d[i] = out;
    else if (a != 0)
      d[i] = BlendOver(out, d[i], dstAlpha);
  }
}

// A row of raw pixels copied, leaving out those the key names.
ROW_BODY void KeyedCopyRowBody(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n,
                               const COPYKEY& key, uint32_t orMask) {
  switch (key.nKind) {
    case COPYKEY::kNone:
      if (orMask == 0)
        std::memcpy(d, s, static_cast<size_t>(n) * 4);
      else
        OpaqueRowBody(d, s, n);
      break;
    case COPYKEY::kAlphaZero:
      for (int32_t i = 0; i < n; ++i) {
        const uint32_t t = s[i];
        const uint32_t m = 0u - static_cast<uint32_t>((t >> 24) != 0);
        d[i] = ((t | orMask) & m) | (d[i] & ~m);
      }
      break;
    case COPYKEY::kValue: {
      const uint32_t mask = key.dwMask, value = key.dwValue;
      for (int32_t i = 0; i < n; ++i) {
        const uint32_t t = s[i];
        const uint32_t m = 0u - static_cast<uint32_t>((t & mask) != value);
        d[i] = ((t | orMask) & m) | (d[i] & ~m);
      }
      break;
    }
  }
}

// Whole rectangles read straight from the source, row after row inside one
// call (a small sprite costs one call, not one per row).
ROW_KERNEL void OpaqueRow(uint32_t* d, const uint32_t* s, int32_t n) { OpaqueRowBody(d, s, n); }
ROW_KERNEL void IdentityRow(uint32_t* d, const uint32_t* s, int32_t n, bool dstAlpha) {
  IdentityRowBody(d, s, n, dstAlpha);
}
ROW_KERNEL void KeyedCopyRow(uint32_t* d, const uint32_t* s, int32_t n, const COPYKEY& key,
                             uint32_t orMask) {
  KeyedCopyRowBody(d, s, n, key, orMask);
}

ROW_KERNEL void IdentityRect(uint32_t* d, int32_t dPitch, const uint32_t* s, int32_t sPitch,
                             int32_t n, int32_t rows, bool dstAlpha) {
  for (int32_t y = 0; y < rows; ++y, d += dPitch, s += sPitch) IdentityRowBody(d, s, n, dstAlpha);
}

ROW_KERNEL void KeyedCopyRect(uint32_t* d, int32_t dPitch, const uint32_t* s, int32_t sPitch,
                              int32_t n, int32_t rows, const COPYKEY& key, uint32_t orMask) {
  for (int32_t y = 0; y < rows; ++y, d += dPitch, s += sPitch)
    KeyedCopyRowBody(d, s, n, key, orMask);
}

}  // namespace

void DrawTexturedQuad(cPixelSurface& target, int32_t clipW, int32_t clipH, const QUADRECT& q,
                      const cPixelSurface& texture, const TEXSTAGE& stage) {
  if (target.Bytes() != 4 || texture.Bytes() != 4 || q.w <= 0 || q.h <= 0 || q.sw == 0 || q.sh == 0)
    return;
  const Span xs = Visible(q.x, q.w, std::min(clipW, target.Width()));
  const Span ys = Visible(q.y, q.h, std::min(clipH, target.Height()));
  if (xs.Empty() || ys.Empty()) return;
  std::shared_ptr<cPixelSurface> keep;
  const cPixelSurface& source = Snapshot(texture, target, keep);
  const Axes axes = PlanAxes(xs, ys, q, source.Width(), source.Height(), SampleRule::kCentre, true);
  StageKind kind = ClassifyStage(stage);
  // A source without alpha (the back buffer) reads as opaque.
  const bool srcAlpha = source.HasAlpha();
  if (!srcAlpha && kind == StageKind::kIdentity) kind = StageKind::kOpaque;
  const bool dstAlpha = target.HasAlpha();
  const uint32_t scale = stage.dwDiffuse >> 24;
  const int32_t n = xs.hi - xs.lo;
  if (axes.colsStraight && axes.rowsStraight && srcAlpha && kind == StageKind::kIdentity) {
    IdentityRect(target.Row32(ys.lo) + xs.lo, target.Pitch(),
                 source.Row32(ys.lo + axes.rowOffset) + xs.lo + axes.colOffset, source.Pitch(), n,
                 ys.hi - ys.lo, dstAlpha);
    return;
  }
  std::vector<uint32_t>& gathered = g_texels;
  if (!axes.colsStraight || !srcAlpha) gathered.resize(static_cast<size_t>(n));
  int32_t gatheredRow = -1;  // a stretched source row is gathered once
  for (int32_t y = ys.lo; y < ys.hi; ++y) {
    const int32_t sy = axes.SourceRow(y, ys);
    const uint32_t* row = source.Row32(sy);
    const uint32_t* s = axes.colsStraight ? row + xs.lo + axes.colOffset : nullptr;
    if (!axes.colsStraight || !srcAlpha) {
      if (sy != gatheredRow) {
        const uint32_t fill = srcAlpha ? 0u : 0xFF000000u;
        for (int32_t i = 0; i < n; ++i)
          gathered[static_cast<size_t>(i)] =
              (s != nullptr ? s[i] : row[g_cols[static_cast<size_t>(i)]]) | fill;
        gatheredRow = sy;
      }
      s = gathered.data();
    }
    uint32_t* d = target.Row32(y) + xs.lo;
    switch (kind) {
      case StageKind::kOpaque: OpaqueRow(d, s, n); break;
      case StageKind::kIdentity: IdentityRow(d, s, n, dstAlpha); break;
      case StageKind::kScaledAlpha: ScaledRow(d, s, n, dstAlpha, scale); break;
      case StageKind::kGeneral: GeneralRow(d, s, n, dstAlpha, stage); break;
    }
  }
}

void DrawColorQuad(cPixelSurface& target, int32_t clipW, int32_t clipH, int32_t x, int32_t y,
                   int32_t w, int32_t h, uint32_t argb) {
  if (target.Bytes() != 4 || w <= 0 || h <= 0) return;
  const uint32_t a = argb >> 24;
  if (a == 0) return;
  if (a == 255) {
    ClearRect(target, clipW, clipH, x, y, w, h, argb);
    return;
  }
  const Span xs = Visible(x, w, std::min(clipW, target.Width()));
  const Span ys = Visible(y, h, std::min(clipH, target.Height()));
  const bool dstAlpha = target.HasAlpha();
  for (int32_t row = ys.lo; row < ys.hi; ++row) {
    uint32_t* p = target.Row32(row);
    for (int32_t col = xs.lo; col < xs.hi; ++col) p[col] = BlendOver(argb, p[col], dstAlpha);
  }
}

void ClearRect(cPixelSurface& target, int32_t clipW, int32_t clipH, int32_t x, int32_t y, int32_t w,
               int32_t h, uint32_t value) {
  if (w <= 0 || h <= 0) return;
  const Span xs = Visible(x, w, std::min(clipW, target.Width()));
  const Span ys = Visible(y, h, std::min(clipH, target.Height()));
  if (xs.Empty() || ys.Empty()) return;
  target.FillRect(xs.lo, ys.lo, xs.hi - xs.lo, ys.hi - ys.lo, value);
}

void CopyRect(cPixelSurface& target, int32_t clipW, int32_t clipH, const QUADRECT& q,
              const cPixelSurface& source, int32_t srcW, int32_t srcH, SampleRule rule,
              const COPYKEY& key, uint32_t orMask) {
  if (target.Bytes() != 4 || source.Bytes() != 4 || q.w <= 0 || q.h <= 0 || q.sw == 0 || q.sh == 0)
    return;
  const Span xs = Visible(q.x, q.w, std::min(clipW, target.Width()));
  const Span ys = Visible(q.y, q.h, std::min(clipH, target.Height()));
  if (xs.Empty() || ys.Empty()) return;
  std::shared_ptr<cPixelSurface> keep;
  const cPixelSurface& src = Snapshot(source, target, keep);
  const int32_t w = std::min(srcW, src.Width());
  const int32_t h = std::min(srcH, src.Height());
  const Axes axes = PlanAxes(xs, ys, q, w, h, rule, false);
  const int32_t n = xs.hi - xs.lo;
  if (axes.colsStraight && axes.rowsStraight) {
    KeyedCopyRect(target.Row32(ys.lo) + xs.lo, target.Pitch(),
                  src.Row32(ys.lo + axes.rowOffset) + xs.lo + axes.colOffset, src.Pitch(), n,
                  ys.hi - ys.lo, key, orMask);
    return;
  }
  // Columns that all land in the source are gathered into a row first.
  const bool gather =
      !axes.colsStraight && std::find(g_cols.begin(), g_cols.end(), -1) == g_cols.end();
  if (gather) g_texels.resize(static_cast<size_t>(n));
  int32_t gatheredRow = -1;
  for (int32_t y = ys.lo; y < ys.hi; ++y) {
    const int32_t sy = axes.SourceRow(y, ys);
    if (sy < 0) continue;
    const uint32_t* row = src.Row32(sy);
    uint32_t* d = target.Row32(y) + xs.lo;
    if (axes.colsStraight || gather) {
      const uint32_t* s = axes.colsStraight ? row + xs.lo + axes.colOffset : nullptr;
      if (gather) {
        if (sy != gatheredRow) {
          for (int32_t i = 0; i < n; ++i)
            g_texels[static_cast<size_t>(i)] = row[g_cols[static_cast<size_t>(i)]];
          gatheredRow = sy;
        }
        s = g_texels.data();
      }
      KeyedCopyRow(d, s, n, key, orMask);
      continue;
    }
    for (int32_t i = 0; i < n; ++i) {
      const int32_t sx = g_cols[static_cast<size_t>(i)];
      if (sx < 0) continue;
      const uint32_t t = row[sx];
      const bool skip = (key.nKind == COPYKEY::kAlphaZero && (t >> 24) == 0) ||
                        (key.nKind == COPYKEY::kValue && (t & key.dwMask) == key.dwValue);
      if (!skip) d[i] = t | orMask;
    }
  }
}
