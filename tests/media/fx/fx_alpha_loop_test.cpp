// The translucent copy's 32-bit loop against the half sum read pixel by
// pixel, on random rectangles, keys and (texture mode) mirrored views, in
// both modes' rules.
#include <gtest/gtest.h>

#include "tests/media/draw/raster_reference.h"
#include "tests/media/fx/fx_fixture.h"

namespace {

uint32_t HalfSum(uint32_t s, uint32_t d) {
  uint32_t out = 0;
  for (int32_t shift = 0; shift < 24; shift += 8)
    out |= ((((s >> shift) & 0xFF) + ((d >> shift) & 0xFF)) >> 1) << shift;
  return out;
}

// DDAlphaBlt's pixel path at 32 bits, one pixel at a time.
void Reference(PixelArray<uint32_t>& dst, const PixelArray<uint32_t>& src, const FXRECT& r,
               bool transparent, const PIXELRULES& rules) {
  for (int64_t j = 0; j < r.h; ++j) {
    for (int64_t i = 0; i < r.w; ++i) {
      const int64_t dx = r.x + i, dy = r.y + j;
      const int64_t sx = FxSourceAt(r.sx, i, r.bMirrorX), sy = FxSourceAt(r.sy, j, r.bMirrorY);
      if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h) continue;
      if (sx < 0 || sy < 0 || sx >= src.w || sy >= src.h) continue;
      const uint32_t s = src.At(static_cast<int32_t>(sx), static_cast<int32_t>(sy));
      uint32_t& d = dst.px[static_cast<size_t>(dy * dst.w + dx)];
      if (rules.bTexture) {
        if (transparent && (s >> 24) == 0) continue;
        d = 0xFF000000u | HalfSum(s, d);
      } else {
        if (transparent && s == rules.dwTransmit) continue;
        d = (d & 0xFF000000u) | (d == rules.dwTransmit ? s & 0x00FFFFFFu : HalfSum(s, d));
      }
    }
  }
}

TEST(FxAlphaLoop, ThirtyTwoBitsMatchesTheHalfSumPixelByPixel) {
  raster_test::Random rng(11);
  const uint32_t key = 0x00FF00FFu;
  for (int32_t round = 0; round < 2000; ++round) {
    const bool texture = rng.Below(2) != 0;
    PIXELRULES rules;
    rules.bTexture = texture;
    rules.nBpp = 32;
    rules.dwTransmit = key;
    // Pictures with the transparent value (or alpha 0) here and there.
    auto picture = [&](int32_t x, int32_t y) {
      (void)x, (void)y;
      if (rng.Below(6) == 0) return texture ? rng.Next32() & 0x00FFFFFFu : key;
      return rng.Next32();
    };
    PixelArray<uint32_t> src(static_cast<int32_t>(rng.Below(120)) + 1,
                             static_cast<int32_t>(rng.Below(20)) + 1, picture);
    PixelArray<uint32_t> dst(static_cast<int32_t>(rng.Below(120)) + 1,
                             static_cast<int32_t>(rng.Below(20)) + 1, picture);
    FXRECT r;
    r.x = static_cast<int32_t>(rng.Below(140)) - 10;
    r.y = static_cast<int32_t>(rng.Below(30)) - 5;
    r.w = static_cast<int32_t>(rng.Below(140));
    r.h = static_cast<int32_t>(rng.Below(30));
    r.sx = static_cast<int32_t>(rng.Below(140)) - 10;
    r.sy = static_cast<int32_t>(rng.Below(30)) - 5;
    r.bMirrorX = texture && rng.Below(4) == 0;
    r.bMirrorY = texture && rng.Below(4) == 0;
    const bool transparent = rng.Below(2) != 0;
    PixelArray<uint32_t> expected = dst;
    Reference(expected, src, r, transparent, rules);
    FxAlphaLoop(dst.View(), src.View(), r, transparent, rules, g_BlendTable);
    ASSERT_EQ(dst.px, expected.px) << "round " << round;
  }
}

}  // namespace
