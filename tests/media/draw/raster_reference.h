#pragma once
// The rasteriser's rules read pixel by pixel, for tests that hold its row
// loops to them, and random pictures whose rows fall into every alpha
// class.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "media/draw/pixel_surface.h"
#include "media/draw/quad_raster.h"
#include "media/draw/texture_stage.h"

namespace raster_test {

// A small generator with the same numbers everywhere (splitmix64).
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  uint32_t Next32() { return static_cast<uint32_t>(Next() >> 32); }
  // 0 .. n - 1 (0 when n is 0).
  uint32_t Below(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(Next() % n); }

 private:
  uint64_t state_;
};

// A row of one of eight kinds: whole, clear, keyed, any alphas, whole with
// one translucent texel, clear with one whole texel, keyed in long runs,
// all half translucent.
inline void FillRow(Random& rng, uint32_t* row, int32_t n, int32_t kind) {
  const int32_t odd = static_cast<int32_t>(rng.Below(static_cast<uint32_t>(n)));
  uint32_t run = rng.Below(2) ? 255u : 0u;
  for (int32_t i = 0; i < n; ++i) {
    uint32_t a = 0;
    switch (kind) {
      case 0: a = 255; break;
      case 1: a = 0; break;
      case 2: a = rng.Below(2) ? 255u : 0u; break;
      case 3: a = rng.Next32() >> 24; break;
      case 4: a = i == odd ? 1 + rng.Below(254) : 255; break;
      case 5: a = i == odd ? 255 : 0; break;
      case 6:
        if (rng.Below(24) == 0) run ^= 255u;
        a = run;
        break;
      default: a = 128; break;
    }
    row[i] = a << 24 | (rng.Next32() & 0x00FFFFFFu);
  }
}

// Every row of a kind of its own.
inline void FillSurface(Random& rng, cPixelSurface& s) {
  for (int32_t y = 0; y < s.Height(); ++y)
    FillRow(rng, s.Row32(y), s.Width(), static_cast<int32_t>(rng.Below(8)));
}

inline std::vector<uint32_t> Pixels(const cPixelSurface& s) {
  std::vector<uint32_t> out;
  for (int32_t y = 0; y < s.Height(); ++y)
    out.insert(out.end(), s.Row32(y), s.Row32(y) + s.Width());
  return out;
}

// A stage that keeps the texel, makes it opaque, scales its alpha, or does
// anything else, with random colours.
inline TEXSTAGE MakeStage(Random& rng) {
  TEXSTAGE s;
  const uint32_t alphas[] = {0, 1, 128, 255, 255, rng.Next32() >> 24};
  const uint32_t alpha = alphas[rng.Below(6)];
  const bool white = rng.Below(3) != 0;
  s.dwDiffuse = alpha << 24 | (white ? 0x00FFFFFFu : rng.Next32() & 0x00FFFFFFu);
  s.dwTextureFactor = rng.Below(2) ? 0xFFFFFFFFu : rng.Next32();
  const int32_t alphaOps[] = {D3DTOP_SELECTARG1, D3DTOP_MODULATE, D3DTOP_DISABLE,
                              D3DTOP_SELECTARG2};
  s.nAlphaOp = alphaOps[rng.Below(4)];
  if (rng.Below(4) == 0) {
    const int32_t ops[] = {D3DTOP_DISABLE,  D3DTOP_SELECTARG1, D3DTOP_SELECTARG2,
                           D3DTOP_MODULATE, D3DTOP_ADD,        D3DTOP_SUBTRACT,
                           D3DTOP_BLENDFACTORALPHA, 99};
    s.nColorOp = ops[rng.Below(8)];
    s.nColorArg1 = static_cast<int32_t>(rng.Below(4));
    s.nColorArg2 = static_cast<int32_t>(rng.Below(4));
    s.nAlphaArg1 = static_cast<int32_t>(rng.Below(4));
    s.nAlphaArg2 = static_cast<int32_t>(rng.Below(4));
  }
  return s;
}

inline int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The source position along one axis of pixel i of a destination extent
// dl > 0 showing source [s, s + sl) (backwards from s - 1 when sl < 0), or
// -1 when it lies outside [0, size) and does not wrap.
inline int64_t SourceAt(int64_t i, int64_t s, int64_t sl, int64_t dl, SampleRule rule,
                        int64_t size, bool wrap) {
  int64_t at;
  if (rule == SampleRule::kCentre)
    at = s + FloorDiv((2 * i + 1) * sl, 2 * dl);
  else
    at = sl >= 0 ? s + i * sl / dl : s - 1 - i * -sl / dl;
  if (at >= 0 && at < size) return at;
  if (!wrap || size <= 0) return -1;
  return ((at % size) + size) % size;
}

// Calls f(px, py, i, j) for every target pixel the rectangle covers inside
// [0, clipW) x [0, clipH) of the target: i, j its offsets in the rectangle.
template <typename F>
void ForVisible(const cPixelSurface& t, int32_t clipW, int32_t clipH, const QUADRECT& q, F f) {
  const int64_t vw = std::min(clipW, t.Width()), vh = std::min(clipH, t.Height());
  for (int64_t py = std::max<int64_t>(q.y, 0); py < std::min<int64_t>(int64_t{q.y} + q.h, vh); ++py)
    for (int64_t px = std::max<int64_t>(q.x, 0); px < std::min<int64_t>(int64_t{q.x} + q.w, vw);
         ++px)
      f(px, py, px - q.x, py - q.y);
}

// DrawTexturedQuad read pixel by pixel: the texel (opaque when the source
// has no alpha) through the stage, written at alpha 255, left out at 0 and
// blended otherwise.
inline std::vector<uint32_t> TexturedReference(const cPixelSurface& t, int32_t clipW,
                                               int32_t clipH, const QUADRECT& q,
                                               const cPixelSurface& src, const TEXSTAGE& stage) {
  const std::vector<uint32_t> from = Pixels(src);
  std::vector<uint32_t> out = Pixels(t);
  if (q.w <= 0 || q.h <= 0 || q.sw == 0 || q.sh == 0) return out;
  ForVisible(t, clipW, clipH, q, [&](int64_t px, int64_t py, int64_t i, int64_t j) {
    const int64_t sx = SourceAt(i, q.sx, q.sw, q.w, SampleRule::kCentre, src.Width(), true);
    const int64_t sy = SourceAt(j, q.sy, q.sh, q.h, SampleRule::kCentre, src.Height(), true);
    const uint32_t texel =
        from[static_cast<size_t>(sy * src.Width() + sx)] | (src.HasAlpha() ? 0u : 0xFF000000u);
    const uint32_t o = StageOutput(stage, texel);
    uint32_t& p = out[static_cast<size_t>(py * t.Width() + px)];
    if ((o >> 24) == 255)
      p = o;
    else if ((o >> 24) != 0)
      p = BlendOver(o, p, t.HasAlpha());
  });
  return out;
}

// CopyRect read pixel by pixel.
inline std::vector<uint32_t> CopyReference(const cPixelSurface& t, int32_t clipW, int32_t clipH,
                                           const QUADRECT& q, const cPixelSurface& src,
                                           int32_t srcW, int32_t srcH, SampleRule rule,
                                           const COPYKEY& key, uint32_t orMask) {
  const std::vector<uint32_t> from = Pixels(src);
  std::vector<uint32_t> out = Pixels(t);
  if (q.w <= 0 || q.h <= 0 || q.sw == 0 || q.sh == 0) return out;
  const int64_t w = std::min(srcW, src.Width()), h = std::min(srcH, src.Height());
  ForVisible(t, clipW, clipH, q, [&](int64_t px, int64_t py, int64_t i, int64_t j) {
    const int64_t sx = SourceAt(i, q.sx, q.sw, q.w, rule, w, false);
    const int64_t sy = SourceAt(j, q.sy, q.sh, q.h, rule, h, false);
    if (sx < 0 || sy < 0) return;
    const uint32_t p = from[static_cast<size_t>(sy * src.Width() + sx)];
    if (key.nKind == COPYKEY::kAlphaZero && (p >> 24) == 0) return;
    if (key.nKind == COPYKEY::kValue && (p & key.dwMask) == key.dwValue) return;
    out[static_cast<size_t>(py * t.Width() + px)] = p | orMask;
  });
  return out;
}

}  // namespace raster_test
