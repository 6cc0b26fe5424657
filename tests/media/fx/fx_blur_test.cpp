// Blur and mosaic, each against the effect's description read literally
// (every window sample and every block pixel visited one by one), plus the
// cases worth naming.
#include "media/fx/fx_blur.h"

#include "tests/media/fx/fx_fixture.h"

namespace {

using FxBlur = FxFixture;
using FxMosaic = FxFixture;

constexpr int32_t kSrcW = 12, kSrcH = 10, kDstW = 10, kDstH = 8;
constexpr uint32_t kDstFill = 0x11223344u;

struct FxBlurCase {
  int32_t x, y, w, h, a, b, sx, sy, transparent;  // a, b: radii or block size
};

class Pictures {
 public:
  explicit Pictures(FxBase& f) : f_(f) {
    src_ = Picture(kSrcW, kSrcH, [&](int32_t x, int32_t y) {
      if ((x * 7 + y * 3) % 5 == 0) return f.Key();
      return f.Opaque(Rgb(20 * x + 5, 25 * y + 3, (x * y * 9) & 0xFF));
    });
  }
  uint32_t Src(int64_t x, int64_t y) const { return src_[static_cast<size_t>(y * kSrcW + x)]; }
  bool SrcInside(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < kSrcW && y < kSrcH; }
  void MakeSurfaces(DDSURFACEDATA* dst, DDSURFACEDATA* src) {
    f_.Make(src, kSrcW, kSrcH, [&](int32_t x, int32_t y) { return Src(x, y); });
    f_.Make(dst, kDstW, kDstH, [](int32_t, int32_t) { return kDstFill; });
  }

 private:
  FxBase& f_;
  std::vector<uint32_t> src_;
};

// The blur as described: for each pixel of the rectangle, the samples of
// its window that lie in the rectangle (and on the source) summed.
std::vector<uint32_t> ReferenceBlur(FxBase& f, const Pictures& p, const FxBlurCase& c) {
  std::vector<uint32_t> out(kDstW * kDstH, kDstFill);
  for (int64_t y = 0; y < c.h; ++y) {
    for (int64_t x = 0; x < c.w; ++x) {
      const int64_t dx = c.x + x, dy = c.y + y;
      if (dx < 0 || dy < 0 || dx >= kDstW || dy >= kDstH) continue;
      if (!p.SrcInside(c.sx + x, c.sy + y)) continue;
      if (c.transparent && f.IsKey(p.Src(c.sx + x, c.sy + y))) continue;
      uint32_t r = 0, g = 0, b = 0, n = 0;
      for (int64_t j = -c.b; j < c.b; ++j) {
        for (int64_t i = -c.a; i < c.a; ++i) {
          if (x + i < 0 || x + i >= c.w || y + j < 0 || y + j >= c.h) continue;
          if (!p.SrcInside(c.sx + x + i, c.sy + y + j)) continue;
          const uint32_t s = p.Src(c.sx + x + i, c.sy + y + j);
          if (c.transparent && f.IsKey(s)) continue;
          r += (s >> 16) & 0xFF, g += (s >> 8) & 0xFF, b += s & 0xFF, ++n;
        }
      }
      uint32_t& d = out[static_cast<size_t>(dy * kDstW + dx)];
      d = f.Written(d, Rgb(r / n, g / n, b / n));
    }
  }
  return out;
}

TEST_P(FxBlur, EveryPixelIsTheAverageOfItsWindow) {
  const FxBlurCase cases[] = {
      {0, 0, 10, 8, 1, 1, 0, 0, 0},  {1, 1, 8, 6, 2, 1, 2, 1, 1},
      {-2, 3, 12, 9, 1, 3, 0, 0, 1}, {0, 0, 20, 20, 30, 30, -3, -2, 1},
      {4, 2, 5, 4, 3, 2, 9, 7, 0},   {-5, -5, 40, 40, 4, 4, -5, -5, 0},
  };
  Pictures p(*this);
  for (const FxBlurCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    DDSURFACEDATA dst, src;
    p.MakeSurfaces(&dst, &src);
    EXPECT_EQ(DDBlur(&dst, c.x, c.y, c.w, c.h, c.a, c.b, &src, c.sx, c.sy, c.transparent), 1);
    EXPECT_EQ(Raw(&dst), ReferenceBlur(*this, p, c));
  }
}

TEST_P(FxBlur, RadiusOneAveragesThePixelWithItsLeftAndUpperNeighbours) {
  DDSURFACEDATA dst, src;
  const uint32_t colours[] = {Rgb(10, 20, 30), Rgb(20, 40, 60), Rgb(30, 60, 90), Rgb(41, 81, 121)};
  Make(&src, 2, 2, [&](int32_t x, int32_t y) { return Opaque(colours[y * 2 + x]); });
  Make(&dst, 2, 2, [](int32_t, int32_t) { return 0u; });
  ASSERT_EQ(DDBlur(&dst, 0, 0, 2, 2, 1, 1, &src, 0, 0, 1), 1);
  EXPECT_EQ(Raw(&dst), (std::vector<uint32_t>{Opaque(Rgb(10, 20, 30)), Opaque(Rgb(15, 30, 45)),
                                              Opaque(Rgb(20, 40, 60)), Opaque(Rgb(25, 50, 75))}));
}

TEST_P(FxBlur, APixelAmongTransparentNeighboursKeepsItsColour) {
  DDSURFACEDATA dst, src;
  Make(&src, 3, 3,
       [&](int32_t x, int32_t y) { return x == 1 && y == 1 ? Opaque(0x405060) : Key(); });
  Make(&dst, 3, 3, [](int32_t, int32_t) { return kDstFill; });
  ASSERT_EQ(DDBlur(&dst, 0, 0, 3, 3, 2, 2, &src, 0, 0, 1), 1);
  EXPECT_EQ(At(&dst, 1, 1), Written(kDstFill, 0x405060));
  EXPECT_EQ(At(&dst, 2, 2), kDstFill);  // transparent itself: left alone
}

TEST_P(FxBlur, NothingToDoOrNothingToLock) {
  DDSURFACEDATA dst, src;
  Pictures p(*this);
  p.MakeSurfaces(&dst, &src);
  const std::vector<uint32_t> before = Raw(&dst);
  EXPECT_EQ(DDBlur(&dst, 0, 0, 10, 8, 0, 3, &src, 0, 0, 0), 1);
  EXPECT_EQ(DDBlur(&dst, 0, 0, 10, 8, 3, -1, &src, 0, 0, 0), 1);
  EXPECT_EQ(DDBlur(&dst, 0, 0, 0, 8, 3, 3, &src, 0, 0, 0), 1);
  EXPECT_EQ(DDBlur(&dst, 0, 0, -4, -4, 3, 3, &src, 0, 0, 0), 1);
  EXPECT_EQ(DDBlur(&dst, 0, 0, 10, 8, 1, 1, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(DDBlur(nullptr, 0, 0, 10, 8, 1, 1, &src, 0, 0, 0), 0);
  DDSURFACEDATA never;
  EXPECT_EQ(DDBlur(&never, 0, 0, 10, 8, 1, 1, &src, 0, 0, 0), 0);
  EXPECT_EQ(Raw(&dst), before);
}

TEST_P(FxBlur, OneSurfaceAsSourceAndDestinationReadsThePictureAsItWas) {
  DDSURFACEDATA dst, src, same;
  Pictures p(*this);
  p.MakeSurfaces(&dst, &src);
  Make(&same, kSrcW, kSrcH, [&](int32_t x, int32_t y) { return p.Src(x, y); });
  ASSERT_EQ(DDBlur(&dst, 0, 0, kDstW, kDstH, 2, 2, &src, 0, 0, 0), 1);
  ASSERT_EQ(DDBlur(&same, 0, 0, kDstW, kDstH, 2, 2, &same, 0, 0, 0), 1);
  for (int32_t y = 0; y < kDstH; ++y)
    for (int32_t x = 0; x < kDstW; ++x)
      EXPECT_EQ(At(&same, x, y) & 0xFFFFFF, At(&dst, x, y) & 0xFFFFFF);
}

TEST(FxBlurLoop, SixteenBitSumsOfRadiusThirtyDoNotOverflow) {
  PixelArray<uint16_t> src(64, 64, [](int32_t, int32_t) { return 0xFFFFu; });
  PixelArray<uint16_t> dst(64, 64, [](int32_t, int32_t) { return 0u; });
  FxBlurLoop(dst.View(), src.View(), FXRECT{0, 0, 64, 64, 0, 0}, 30, 30, true,
             SurfaceRules16(0xF81F));
  EXPECT_EQ(dst.px, std::vector<uint16_t>(64 * 64, 0xFFFF));
  // In texture mode: components of A1R5G5B5, written with the alpha bit.
  PixelArray<uint16_t> tsrc(4, 1, [](int32_t x, int32_t) { return x < 2 ? 0x801Fu : 0xFC00u; });
  PixelArray<uint16_t> tdst(4, 1, [](int32_t, int32_t) { return 0u; });
  FxBlurLoop(tdst.View(), tsrc.View(), FXRECT{0, 0, 4, 1, 0, 0}, 2, 1, true, TextureRules16(false));
  // x = 1: samples 0..2 -> red 31 / 3 = 10, blue 62 / 3 = 20.
  EXPECT_EQ(tdst.At(1, 0), 0x8000u | 10u << 10 | 20u);
}

// The mosaic as described, block by block.
std::vector<uint32_t> ReferenceMosaic(FxBase& f, const Pictures& p, const FxBlurCase& c) {
  std::vector<uint32_t> out(kDstW * kDstH, kDstFill);
  const int32_t n = c.a;
  for (int64_t by = 0; by < c.h; by += n) {
    for (int64_t bx = 0; bx < c.w; bx += n) {
      bool paint = false;
      uint32_t colour = 0;
      if (f.Texture()) {
        if (p.SrcInside(c.sx + bx, c.sy + by)) {
          const uint32_t s = p.Src(c.sx + bx, c.sy + by);
          paint = !(c.transparent && (s >> 24) == 0);
          colour = s | 0xFF000000u;
        }
      } else {
        uint32_t r = 0, g = 0, b = 0, k = 0;
        for (int64_t y = by; y < std::min<int64_t>(by + n, c.h); ++y)
          for (int64_t x = bx; x < std::min<int64_t>(bx + n, c.w); ++x) {
            if (!p.SrcInside(c.sx + x, c.sy + y)) continue;
            const uint32_t s = p.Src(c.sx + x, c.sy + y);
            if (c.transparent && s == 0xFF00FFu) continue;
            r += (s >> 16) & 0xFF, g += (s >> 8) & 0xFF, b += s & 0xFF, ++k;
          }
        if (k != 0) colour = Rgb(r / k, g / k, b / k);
        paint = k != 0 && !(c.transparent && colour == 0xFF00FFu);
      }
      if (!paint) continue;
      for (int64_t y = by; y < std::min<int64_t>(by + n, c.h); ++y)
        for (int64_t x = bx; x < std::min<int64_t>(bx + n, c.w); ++x) {
          const int64_t dx = c.x + x, dy = c.y + y;
          if (dx < 0 || dy < 0 || dx >= kDstW || dy >= kDstH) continue;
          uint32_t& d = out[static_cast<size_t>(dy * kDstW + dx)];
          d = f.Texture() ? colour : f.Written(d, colour);
        }
    }
  }
  return out;
}

TEST_P(FxMosaic, BlocksOfOneColour) {
  const FxBlurCase cases[] = {
      {0, 0, 10, 10, 4, 0, 0, 0, 1},  // blocks of 4, 4 and 2 each way
      {-3, 2, 10, 10, 4, 0, 1, 1, 0},  {5, 5, 10, 10, 3, 0, 0, 0, 1},
      {0, 0, 10, 10, 100, 0, 2, 0, 1}, {0, 0, 12, 10, 4, 0, 3, 2, 1},
      {1, 1, 8, 6, 1, 0, 0, 0, 1},     {-20, -20, 90, 90, 7, 0, -20, -20, 1},
  };
  Pictures p(*this);
  for (const FxBlurCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    DDSURFACEDATA dst, src;
    p.MakeSurfaces(&dst, &src);
    EXPECT_EQ(DDMosaic(&dst, c.x, c.y, c.w, c.h, c.a, &src, c.sx, c.sy, c.transparent), 1);
    EXPECT_EQ(Raw(&dst), ReferenceMosaic(*this, p, c));
  }
}

TEST_P(FxMosaic, WhichBlocksStayUnpainted) {
  DDSURFACEDATA dst, src;
  // Block 0: transparent top-left, the rest opaque.  Block 1: opaque
  // pixels whose colour is the transparent one but whose spare byte is not.
  Make(&src, 4, 2, [&](int32_t x, int32_t y) -> uint32_t {
    if (x < 2) return x == 0 && y == 0 ? Key() : Opaque(0x808080);
    return 0x01FF00FFu;
  });
  Make(&dst, 4, 2, [](int32_t, int32_t) { return kDstFill; });
  ASSERT_EQ(DDMosaic(&dst, 0, 0, 4, 2, 2, &src, 0, 0, 1), 1);
  if (Texture()) {
    // The top-left decides alone: block 0 stays, block 1 is painted opaque.
    EXPECT_EQ(Raw(&dst), (std::vector<uint32_t>{kDstFill, kDstFill, 0xFFFF00FFu, 0xFFFF00FFu,
                                                kDstFill, kDstFill, 0xFFFF00FFu, 0xFFFF00FFu}));
  } else {
    // Block 0 averages its three opaque pixels; block 1 averages to the
    // transparent colour.
    const uint32_t grey = 0x11808080u;
    EXPECT_EQ(Raw(&dst), (std::vector<uint32_t>{grey, grey, kDstFill, kDstFill, grey, grey,
                                                kDstFill, kDstFill}));
  }
  EXPECT_EQ(DDMosaic(&dst, 0, 0, 4, 2, 0, &src, 0, 0, 1), 1);
  EXPECT_EQ(DDMosaic(&dst, 0, 0, 4, 2, -3, &src, 0, 0, 1), 1);
  EXPECT_EQ(DDMosaic(&dst, 0, 0, 4, 2, 2, nullptr, 0, 0, 1), 0);
}

TEST(FxMosaicLoop, OtherDepths) {
  // Surface mode, 16 bits: white and black average to 127 of 255 each.
  PixelArray<uint16_t> src16(2, 1, [](int32_t x, int32_t) { return x == 0 ? 0xFFFFu : 0u; });
  PixelArray<uint16_t> dst16(2, 1, [](int32_t, int32_t) { return 0x1234u; });
  FxMosaicLoop(dst16.View(), src16.View(), FXRECT{0, 0, 2, 1, 0, 0}, 2, true,
               SurfaceRules16(0xF81F));
  EXPECT_EQ(dst16.px, (std::vector<uint16_t>{0x7BEF, 0x7BEF}));
  // Texture mode, 16 bits: 0x2000 is not transparent (bits 15 and 13),
  // 0x0000 is; the full-screen back buffer takes R5G6B5 with green doubled.
  const struct {
    uint16_t topLeft;
    bool fullScreenBack;
    uint16_t written;
  } rows[] = {{0x2000, false, 0x2000}, {0x0000, false, 0x5555}, {0xFE01, true, 0xFC01}};
  for (const auto& r : rows) {
    PixelArray<uint16_t> s(2, 2,
                           [&](int32_t x, int32_t y) { return x + y == 0 ? r.topLeft : 0xFFFFu; });
    PixelArray<uint16_t> d(2, 2, [](int32_t, int32_t) { return 0x5555u; });
    FxMosaicLoop(d.View(), s.View(), FXRECT{0, 0, 2, 2, 0, 0}, 2, true,
                 TextureRules16(r.fullScreenBack));
    EXPECT_EQ(d.px, std::vector<uint16_t>(4, r.written)) << std::hex << r.topLeft;
  }
  // Surface mode, 8 bits: the top-left palette number, unless transparent.
  PixelArray<uint8_t> s8(4, 1, [](int32_t x, int32_t) { return x < 2 ? 9u : 3u; });
  PixelArray<uint8_t> d8(4, 1, [](int32_t, int32_t) { return 0u; });
  FxMosaicLoop(d8.View(), s8.View(), FXRECT{0, 0, 4, 1, 0, 0}, 2, true, SurfaceRules8(3));
  EXPECT_EQ(d8.px, (std::vector<uint8_t>{9, 9, 0, 0}));
}

FX_BOTH_MODES(FxBlur);
FX_BOTH_MODES(FxMosaic);

}  // namespace
