// Lens, rotation and disc blits, each against its description read
// literally, plus the cases worth naming.
#include "media/fx/fx_geometry.h"

#include <climits>
#include <cmath>

#include "tests/media/fx/fx_fixture.h"

namespace {

using FxLens = FxFixture;
using FxRotate = FxFixture;
using FxRotateTexture = FxTextureMode;
using FxDisc = FxFixture;

constexpr int32_t kGeoSrcW = 12, kGeoSrcH = 10, kGeoDstW = 16, kGeoDstH = 12;
constexpr uint32_t kGeoDstFill = 0xFF332211u;

// A source picture with transparent pixels, and a destination to draw on;
// texture mode's destination a render target or, with `plain`, a texture
// in system memory (the pixel path).
struct FxGeometryScene {
  FxBase& f;
  std::vector<uint32_t> src;
  DDSURFACEDATA dst, source;
  FxGeometryScene(FxBase& fx, bool plain = false) : f(fx) {
    src = Picture(kGeoSrcW, kGeoSrcH, [&](int32_t x, int32_t y) {
      if ((x + 2 * y) % 7 == 3) return f.Key();
      return f.Opaque(Rgb(21 * x + 1, 25 * y + 2, 100));
    });
    f.Make(&source, kGeoSrcW, kGeoSrcH, [&](int32_t x, int32_t y) { return Src(x, y); });
    f.Make(
        &dst, kGeoDstW, kGeoDstH, [](int32_t, int32_t) { return kGeoDstFill; },
        plain ? DTMEMORYTYPE_SYSTEM : DTMEMORYTYPE_VIDEO_RT);
  }
  uint32_t Src(int64_t x, int64_t y) const { return src[static_cast<size_t>(y * kGeoSrcW + x)]; }
  static bool SrcInside(int64_t x, int64_t y) { return x >= 0 && y >= 0 && x < kGeoSrcW && y < kGeoSrcH; }
  static bool DstInside(int64_t x, int64_t y) { return x >= 0 && y >= 0 && x < kGeoDstW && y < kGeoDstH; }
  static size_t At(int64_t x, int64_t y) { return static_cast<size_t>(y * kGeoDstW + x); }
};

struct LensCase {
  int32_t cx, cy, radius, depth, scx, scy, transparent, clear;
};

std::vector<uint32_t> ReferenceLens(const FxGeometryScene& s, const LensCase& c) {
  std::vector<uint32_t> out(kGeoDstW * kGeoDstH, kGeoDstFill);
  const int64_t reach =
      static_cast<int64_t>(std::sqrt(double(c.radius) * c.radius + double(c.depth) * c.depth));
  const int64_t e = reach * reach;
  for (int64_t dy = -c.radius; dy <= c.radius; ++dy) {
    for (int64_t dx = -c.radius; dx <= c.radius; ++dx) {
      if (!FxGeometryScene::DstInside(c.cx + dx, c.cy + dy)) continue;
      bool copied = false;
      if (dx * dx + dy * dy <= int64_t{c.radius} * c.radius) {
        const double root = std::sqrt(static_cast<double>(e - dx * dx - dy * dy));
        int64_t ox = dx, oy = dy;
        if (root != 0) {
          ox = static_cast<int64_t>(dx * c.depth / root + 0.5);
          oy = static_cast<int64_t>(dy * c.depth / root + 0.5);
        }
        if (FxGeometryScene::SrcInside(c.scx + ox, c.scy + oy)) {
          const uint32_t p = s.Src(c.scx + ox, c.scy + oy);
          if (!s.f.IsKey(p)) {
            out[FxGeometryScene::At(c.cx + dx, c.cy + dy)] = p;
            copied = true;
          }
        }
      }
      if (!copied && c.clear && s.f.Texture()) out[FxGeometryScene::At(c.cx + dx, c.cy + dy)] = 0;
    }
  }
  return out;
}

TEST_P(FxLens, EveryPixelReadsItsLensOffset) {
  const LensCase cases[] = {
      {8, 6, 5, 3, 6, 5, 1, 0}, {8, 6, 5, 0, 6, 5, 1, 0}, {2, 2, 10, 10, 6, 5, 1, 1},
      {5, 4, 7, 6, 1, 1, 0, 1}, {8, 6, 4, 2, 6, 5, 0, 0}, {14, 1, 6, 5, 11, 9, 1, 1},
  };
  for (const LensCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    FxGeometryScene s(*this);
    EXPECT_EQ(DDLensBlt(&s.dst, c.cx, c.cy, c.radius, c.depth, &s.source, c.scx, c.scy,
                        c.transparent, c.clear),
              1);
    EXPECT_EQ(Raw(&s.dst), ReferenceLens(s, c));
  }
}

TEST_P(FxLens, NamedCases) {
  {
    // Depth 0: the centre's colour, except on the circle itself.
    FxGeometryScene s(*this);
    ASSERT_EQ(DDLensBlt(&s.dst, 8, 6, 4, 0, &s.source, 6, 4, 1, 0), 1);
    EXPECT_EQ(At(&s.dst, 9, 7), s.Src(6, 4));
    EXPECT_EQ(At(&s.dst, 8, 3), s.Src(6, 4));
    EXPECT_EQ(At(&s.dst, 12, 6), s.Src(10, 4));  // on the circle: its own pixel
  }
  {
    // Radius 10, depth 10: R = 14; at dx 10 the offset is 10, at dx 5 it is 4.
    FxGeometryScene s(*this);
    ASSERT_EQ(DDLensBlt(&s.dst, 0, 0, 10, 10, &s.source, 1, 1, 0, 0), 1);
    EXPECT_EQ(At(&s.dst, 10, 0), s.Src(11, 1));
    EXPECT_EQ(At(&s.dst, 5, 0), s.Src(5, 1));
  }
  FxGeometryScene s(*this);
  const std::vector<uint32_t> before = Raw(&s.dst);
  EXPECT_EQ(DDLensBlt(&s.dst, 8, 6, 4, -1, &s.source, 6, 4, 1, 1), 0);
  EXPECT_EQ(DDLensBlt(&s.dst, 8, 6, -1, 0, &s.source, 6, 4, 1, 1), 0);
  EXPECT_EQ(DDLensBlt(&s.dst, 8, 6, 0, 3, &s.source, 6, 4, 1, 1), 0);  // depth not below R
  EXPECT_EQ(DDLensBlt(&s.dst, 8, 6, 0, 0, &s.source, 6, 4, 1, 1), 0);
  EXPECT_EQ(DDLensBlt(&s.dst, 8, 6, 4, 2, nullptr, 6, 4, 1, 1), 0);
  EXPECT_EQ(Raw(&s.dst), before);
  // A radius beyond every surface: each destination pixel is visited once.
  EXPECT_EQ(DDLensBlt(&s.dst, 8, 6, INT_MAX, 1, &s.source, 6, 4, 0, 0), 1);
  for (uint32_t p : Raw(&s.dst)) EXPECT_EQ(p, s.Src(6, 4));
}

struct RotateCase {
  int32_t x, y, w, h, cx, cy, angle, sx, sy, transparent;
};

// The pixel path as described: the box of the turned corners, each of its
// pixels turned back onto the source in 10-bit fixed point.
std::vector<uint32_t> ReferenceRotate(const FxGeometryScene& s, const RotateCase& c) {
  std::vector<uint32_t> out(kGeoDstW * kGeoDstH, kGeoDstFill);
  const double t = c.angle * 0.017453292519943278;
  const int64_t sn = static_cast<int64_t>(std::sin(t) * 1024),
                cs = static_cast<int64_t>(std::cos(t) * 1024);
  const int64_t sn2 = static_cast<int64_t>(std::sin(-t) * 1024),
                cs2 = static_cast<int64_t>(std::cos(-t) * 1024);
  int64_t x0 = INT64_MAX, x1 = INT64_MIN, y0 = INT64_MAX, y1 = INT64_MIN;
  for (int64_t u : {-c.cx, c.w - 1 - c.cx})
    for (int64_t v : {-c.cy, c.h - 1 - c.cy}) {
      x0 = std::min(x0, ((u * cs - v * sn) >> 10) + c.cx);
      x1 = std::max(x1, ((u * cs - v * sn) >> 10) + c.cx);
      y0 = std::min(y0, ((u * sn + v * cs) >> 10) + c.cy);
      y1 = std::max(y1, ((u * sn + v * cs) >> 10) + c.cy);
    }
  for (int64_t Y = y0 - 2; Y <= y1 + 1; ++Y)
    for (int64_t X = x0 - 2; X <= x1 + 1; ++X) {
      const int64_t u = X - c.cx, v = Y - c.cy;
      if (!FxGeometryScene::DstInside(c.x + u, c.y + v)) continue;
      const int64_t fx = ((u * cs2 - v * sn2) >> 10) + c.cx,
                    fy = ((v * cs2 + u * sn2) >> 10) + c.cy;
      if (fx < 0 || fx >= c.w || fy < 0 || fy >= c.h || !FxGeometryScene::SrcInside(c.sx + fx, c.sy + fy))
        continue;
      const uint32_t p = s.Src(c.sx + fx, c.sy + fy);
      if (c.transparent && p == g_DDTransmit) continue;
      out[FxGeometryScene::At(c.x + u, c.y + v)] = p;
    }
  return out;
}

TEST_P(FxRotate, ThePixelPathTurnsInFixedPoint) {
  const RotateCase cases[] = {
      {8, 6, 8, 6, 4, 3, 30, 2, 2, 1},      {0, 0, 12, 10, 6, 5, 90, 0, 0, 1},
      {15, 11, 12, 10, 6, 5, 180, 0, 0, 0}, {8, 6, 20, 20, 10, 10, 45, -4, -5, 1},
      {8, 6, 5, 7, 2, 3, -60, 3, 1, 1},     {8, 6, 4, 4, 0, 0, 400, 0, 0, 0},
      {8, 6, 12, 10, 6, 5, 0, 0, 0, 1},     {8, 6, 8, 6, 4, 3, 112, 2, 2, 1},
  };
  for (const RotateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    FxGeometryScene s(*this, true);
    EXPECT_EQ(DDRotateBlt(&s.dst, c.x, c.y, c.w, c.h, c.cx, c.cy, c.angle, &s.source, c.sx, c.sy,
                          c.transparent),
              1);
    EXPECT_EQ(Raw(&s.dst), ReferenceRotate(s, c));
  }
}

// The bounding box of the pixels a turn changes on a large destination.
struct Box {
  int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
};
Box ChangedBox(const std::vector<uint32_t>& px, int32_t w, uint32_t fill) {
  Box b;
  for (int32_t y = 0; y < static_cast<int32_t>(px.size()) / w; ++y)
    for (int32_t x = 0; x < w; ++x)
      if (px[static_cast<size_t>(y * w + x)] != fill) {
        b.left = std::min(b.left, x), b.right = std::max(b.right, x);
        b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
      }
  return b;
}

TEST_P(FxRotate, AWideSourceTurnedAQuarterStandsUp) {
  for (int32_t memType : {DTMEMORYTYPE_VIDEO_RT, DTMEMORYTYPE_SYSTEM}) {
    DDSURFACEDATA src, dst;
    Make(&src, 64, 32, [&](int32_t x, int32_t y) { return Opaque(Rgb(x, y, 9)); });
    Make(
        &dst, 100, 100, [](int32_t, int32_t) { return kGeoDstFill; }, memType);
    ASSERT_EQ(DDRotateBlt(&dst, 50, 50, 64, 32, 32, 16, 90, &src, 0, 0, 1), 1);
    const Box b = ChangedBox(Raw(&dst), 100, kGeoDstFill);
    EXPECT_EQ(b.right - b.left + 1, 32) << memType;
    EXPECT_EQ(b.bottom - b.top + 1, 64) << memType;
  }
}

// A 4 x 2 picture turned a quarter about (2, 1) onto (8, 6): source pixel
// (i, j) lands on (8 + 1 - j, 6 + i - 2) on the pixel path and one column
// further left as a turned quad, whose pixel centres sit half a pixel
// apart from the fixed-point grid.
TEST_P(FxRotate, AQuarterTurnPixelByPixel) {
  for (int32_t memType : {DTMEMORYTYPE_SYSTEM, DTMEMORYTYPE_VIDEO_RT}) {
    const bool quad = Texture() && memType == DTMEMORYTYPE_VIDEO_RT;
    if (!Texture() && memType == DTMEMORYTYPE_VIDEO_RT) continue;
    DDSURFACEDATA src, dst;
    Make(&src, 4, 2, [&](int32_t x, int32_t y) { return Opaque(Rgb(x, y, 1)); });
    Make(
        &dst, kGeoDstW, kGeoDstH, [](int32_t, int32_t) { return kGeoDstFill; }, memType);
    ASSERT_EQ(DDRotateBlt(&dst, 8, 6, 4, 2, 2, 1, 90, &src, 0, 0, 1), 1);
    std::vector<uint32_t> expected(kGeoDstW * kGeoDstH, kGeoDstFill);
    for (int32_t j = 0; j < 2; ++j)
      for (int32_t i = 0; i < 4; ++i)
        expected[FxGeometryScene::At(8 + 1 - j - (quad ? 1 : 0), 6 + i - 2)] = Opaque(Rgb(i, j, 1));
    EXPECT_EQ(Raw(&dst), expected) << (quad ? "quad" : "pixels");
  }
}

TEST_F(FxRotateTexture, TheTurnedQuadDrawsWithTheBlendState) {
  DDSURFACEDATA src, dst;
  Make(&src, 4, 4, [](int32_t, int32_t) { return 0xFFC80000u; });
  Make(&dst, 8, 8, [](int32_t, int32_t) { return 0xFF000064u; });
  DDSetDiffuse(0x80FFFFFFu);
  DDSetAlphaOp(D3DTOP_MODULATE);
  ASSERT_EQ(DDRotateBlt(&dst, 4, 4, 4, 4, 2, 2, 0, &src, 0, 0, 1), 1);
  DDResetDiffuse();
  DDResetAlphaOp();
  EXPECT_EQ(At(&dst, 3, 3) & 0xFFFFFF, 0x640032u);  // half of each, as blended
  EXPECT_EQ(At(&dst, 6, 6), 0xFF000064u);
  EXPECT_EQ(DDRotateBlt(&dst, 4, 4, 4, 4, 2, 2, 0, nullptr, 0, 0, 1), 1);  // nothing to draw
}

TEST_P(FxRotate, HugeRectanglesOnlyCostTheDestination) {
  for (int32_t memType : {DTMEMORYTYPE_VIDEO_RT, DTMEMORYTYPE_SYSTEM}) {
    FxGeometryScene s(*this, memType == DTMEMORYTYPE_SYSTEM);
    EXPECT_EQ(DDRotateBlt(&s.dst, 8, 6, INT_MAX, INT_MAX, INT_MAX / 2, INT_MAX / 2, 30, &s.source,
                          0, 0, 1),
              1);
    EXPECT_EQ(
        DDRotateBlt(&s.dst, INT_MIN, INT_MAX, 12, 10, INT_MIN, INT_MAX, 77, &s.source, 0, 0, 1), 1);
  }
  FxGeometryScene s(*this);
  EXPECT_EQ(DDRotateBlt(&s.dst, 8, 6, 12, 10, 6, 5, 0, nullptr, 0, 0, 1), Texture() ? 1 : 0);
}

struct DiscCase {
  int32_t cx, cy, hw, hh, radius, strip, scx, scy, transparent;
};

// The disc as described: strips from the bottom up, each a plain blit.
void ReferenceDisc(DDSURFACEDATA* dst, DDSURFACEDATA* src, const DiscCase& c) {
  const int64_t left = std::max<int64_t>(int64_t{c.scx} - c.hw, 0);
  const int64_t right = std::min<int64_t>(int64_t{c.scx} + c.hw, src->nWidth);
  const int64_t h = c.strip, hh = c.hh, r = c.radius;
  for (int64_t i = r - h; i >= -r;) {
    if (i >= hh) {
      i -= h;
      continue;
    }
    if (i + h <= -hh) break;
    int64_t top = i;
    if (top + h > hh) top = hh - h;
    if (top < -hh) top = -hh;
    const int64_t k = top + h / 2;
    const int64_t span = std::min<int64_t>(
        static_cast<int64_t>(std::sqrt(double(std::max<int64_t>(0, r * r - k * k)))), r - 1);
    int64_t start = c.scx - span, x = c.cx - span, width = 2 * span;
    if (start < left) {
      x += left - start;
      width -= left - start;
      start = left;
    }
    if (start + width > right) width = right - start;
    DDBlt(dst, int32_t(x), int32_t(c.cy + top), int32_t(width), int32_t(h), src, int32_t(start),
          int32_t(c.scy + top), c.transparent);
    i = top - h;
  }
}

TEST_P(FxDisc, StripsFromTheBottomUp) {
  const DiscCase cases[] = {
      {8, 6, 10, 10, 5, 1, 6, 5, 1},     {8, 6, 10, 10, 5, 3, 6, 5, 1},
      {8, 6, 3, 2, 6, 2, 6, 5, 0},       {8, 6, 10, 3, 9, 4, 6, 5, 1},
      {0, 0, 20, 20, 7, 2, 3, 3, 1},     {15, 11, 2, 20, 4, 5, 10, 8, 0},
      {8, 6, 5, 5, 300, 7, 6, 5, 1},     {8, 100, 10, 200, 95, 3, 6, 5, 1},
      {8, -90, 10, 200, 95, 3, 6, 5, 1}, {8, 30, 10, 29, 40, 7, 6, 5, 1},
      {8, -5, 10, 10, 40, 3, 6, 5, 1},   {8, 6, 10, 1, 6, 9, 6, 5, 1},
  };
  for (const DiscCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    FxGeometryScene s(*this), expected(*this);
    EXPECT_EQ(DDBltDisc(&s.dst, c.cx, c.cy, c.hw, c.hh, c.radius, c.strip, &s.source, c.scx, c.scy,
                        c.transparent),
              1);
    ReferenceDisc(&expected.dst, &expected.source, c);
    EXPECT_EQ(Raw(&s.dst), Raw(&expected.dst));
  }
}

TEST_P(FxDisc, NamedCases) {
  FxGeometryScene s(*this);
  const std::vector<uint32_t> before = Raw(&s.dst);
  // Radius 1, strips of 1: rows 0 and -1, both of half span 0.
  EXPECT_EQ(DDBltDisc(&s.dst, 8, 6, 10, 10, 1, 1, &s.source, 6, 5, 0), 1);
  EXPECT_EQ(DDBltDisc(&s.dst, 8, 6, 10, 10, 0, 1, &s.source, 6, 5, 0), 0);
  EXPECT_EQ(DDBltDisc(&s.dst, 8, 6, 10, 10, 5, 0, &s.source, 6, 5, 0), 0);
  EXPECT_EQ(DDBltDisc(&s.dst, 8, 6, 10, 10, 5, 1, nullptr, 6, 5, 0), 1);
  EXPECT_EQ(Raw(&s.dst), before);
  // A disc larger than everything copies the whole source, centre on centre.
  EXPECT_EQ(DDBltDisc(&s.dst, 8, 6, INT_MAX, INT_MAX, INT_MAX, 1, &s.source, 6, 5, 1), 1);
  FxGeometryScene expected(*this);
  DDBlt(&expected.dst, 2, 1, kGeoSrcW, kGeoSrcH, &expected.source, 0, 0, 1);
  EXPECT_EQ(Raw(&s.dst), Raw(&expected.dst));
}

FX_BOTH_MODES(FxLens);
FX_BOTH_MODES(FxRotate);
FX_BOTH_MODES(FxDisc);

}  // namespace
