// The rasteriser's row loops against a pixel-by-pixel reading of its rules,
// on random rectangles, stretches, mirrors, stages and alphas, in the draws
// of both modes: textured quads and colour quads (texture mode), raw copies
// with and without key (both modes).  Rows of every alpha class are mixed
// in one picture, so each short cut meets the rows it must leave alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "media/draw/alpha_summary.h"
#include "media/draw/quad_raster.h"
#include "media/draw/row_kernels.h"
#include "tests/media/draw/raster_reference.h"

namespace {

using raster_test::Random;

TEST(RowKernels, MulByteLanesIsMulByteForEveryPair) {
  int32_t wrong = 0;
  for (uint32_t x = 0; x < 256; ++x)
    for (uint32_t y = 0; y < 256; ++y) wrong += MulByteLanes(x, y) != MulByte(x, y);
  EXPECT_EQ(wrong, 0);
}

TEST(RowKernels, ClassesHoldForTheirRows) {
  Random rng(7);
  for (int32_t round = 0; round < 4000; ++round) {
    const int32_t n = static_cast<int32_t>(rng.Below(150)) + 1;
    std::vector<uint32_t> row(static_cast<size_t>(n));
    raster_test::FillRow(rng, row.data(), n, static_cast<int32_t>(rng.Below(8)));
    bool clear = true, whole = true, keyed = true;
    for (uint32_t p : row) {
      clear = clear && (p >> 24) == 0;
      whole = whole && (p >> 24) == 255;
      keyed = keyed && ((p >> 24) == 0 || (p >> 24) == 255);
    }
    const AlphaClass c = ClassifyAlpha(row.data(), n);
    // Exact for the all-of-one-kind rows, and never a promise that fails.
    EXPECT_EQ(c == AlphaClass::kClear, clear);
    EXPECT_EQ(c == AlphaClass::kWhole, whole);
    EXPECT_EQ(c == AlphaClass::kKeyed, keyed && !clear && !whole);
  }
}

// A source and a target of random sizes and formats, the target filled
// with anything (a target without alpha keeps whatever its spare byte
// holds, so the loops must leave it where they leave the pixel).
struct Scene {
  std::shared_ptr<cPixelSurface> target;
  std::shared_ptr<cPixelSurface> source;  // the target itself when shared
};

// Mostly low pictures, sometimes tall ones (more pixels than the loops
// take at once when rows are run together).
int32_t Height(Random& rng) { return static_cast<int32_t>(rng.Below(rng.Below(4) ? 40 : 120)) + 1; }

Scene MakeScene(Random& rng) {
  Scene s;
  s.target = cPixelSurface::Make(static_cast<int32_t>(rng.Below(170)) + 1, Height(rng),
                                 rng.Below(2) ? FMT_A8R8G8B8 : FMT_X8R8G8B8);
  raster_test::FillSurface(rng, *s.target);
  if (rng.Below(10) == 0) {
    s.source = s.target;
  } else {
    // Sometimes as wide as the target, so that whole rows follow one another.
    const bool alike = rng.Below(4) == 0;
    const int32_t w = alike ? s.target->Width() : static_cast<int32_t>(rng.Below(150)) + 1;
    s.source = cPixelSurface::Make(w, Height(rng), rng.Below(4) ? FMT_A8R8G8B8 : FMT_X8R8G8B8);
    raster_test::FillSurface(rng, *s.source);
  }
  return s;
}

// A rectangle near the target that shows a part of the source near it:
// straight, stretched, shrunk or mirrored on each axis.
// The target's logical size: mostly all of it.
int32_t Clip(Random& rng, int32_t size) {
  return rng.Below(3) ? size : static_cast<int32_t>(rng.Below(static_cast<uint32_t>(size) + 20));
}

QUADRECT MakeRect(Random& rng, const cPixelSurface& target, const cPixelSurface& source) {
  QUADRECT q;
  auto extent = [&](int32_t d) {
    switch (rng.Below(4)) {
      case 0:
      case 1: return d;
      case 2: return -d;
      default: return static_cast<int32_t>(rng.Below(static_cast<uint32_t>(2 * d))) - d;
    }
  };
  q.w = static_cast<int32_t>(rng.Below(static_cast<uint32_t>(target.Width()) + 20)) + 1;
  q.h = static_cast<int32_t>(rng.Below(static_cast<uint32_t>(target.Height()) + 8)) + 1;
  q.x = static_cast<int32_t>(rng.Below(static_cast<uint32_t>(target.Width()) + 20)) - 10;
  q.y = static_cast<int32_t>(rng.Below(static_cast<uint32_t>(target.Height()) + 8)) - 4;
  if (rng.Below(3) == 0) q.x = -static_cast<int32_t>(rng.Below(static_cast<uint32_t>(q.w)));
  q.sw = extent(q.w);
  q.sh = extent(q.h);
  if (q.sw == 0) q.sw = 1;
  if (q.sh == 0) q.sh = 1;
  q.sx = static_cast<int32_t>(rng.Below(static_cast<uint32_t>(source.Width()) + 8)) - 4;
  q.sy = static_cast<int32_t>(rng.Below(static_cast<uint32_t>(source.Height()) + 8)) - 4;
  if (source.Width() == target.Width() && rng.Below(2) == 0) {
    // Whole rows, straight.
    q.x = q.sx = 0;
    q.w = q.sw = target.Width();
    q.sh = q.h;
  }
  return q;
}

TEST(QuadRaster, TexturedQuadsMatchThePixelRule) {
  Random rng(1);
  int32_t kinds[4] = {};
  for (int32_t round = 0; round < 3000; ++round) {
    Scene s = MakeScene(rng);
    const QUADRECT q = MakeRect(rng, *s.target, *s.source);
    const TEXSTAGE stage = raster_test::MakeStage(rng);
    ++kinds[static_cast<int32_t>(ClassifyStage(stage))];
    const int32_t clipW = Clip(rng, s.target->Width());
    const int32_t clipH = Clip(rng, s.target->Height());
    const std::vector<uint32_t> expected =
        raster_test::TexturedReference(*s.target, clipW, clipH, q, *s.source, stage);
    DrawTexturedQuad(*s.target, clipW, clipH, q, *s.source, stage);
    ASSERT_EQ(raster_test::Pixels(*s.target), expected)
        << "round " << round << " rect " << q.x << "," << q.y << " " << q.w << "x" << q.h
        << " from " << q.sx << "," << q.sy << " " << q.sw << "x" << q.sh;
  }
  for (int32_t k : kinds) EXPECT_GT(k, 100);
}

TEST(QuadRaster, CopiesMatchThePixelRule) {
  Random rng(2);
  for (int32_t round = 0; round < 3000; ++round) {
    Scene s = MakeScene(rng);
    const QUADRECT q = MakeRect(rng, *s.target, *s.source);
    COPYKEY key;
    key.nKind = static_cast<COPYKEY::Kind>(rng.Below(3));
    key.dwMask = rng.Below(2) ? 0x00FFFFFFu : 0xFFFFFFFFu;
    // A key that the source holds, so that pixels are left out.
    key.dwValue = s.source->Row32(0)[0] & key.dwMask;
    const uint32_t orMask = rng.Below(2) ? 0xFF000000u : 0u;
    const SampleRule rule = rng.Below(2) ? SampleRule::kCentre : SampleRule::kTruncated;
    const int32_t srcW =
        static_cast<int32_t>(rng.Below(static_cast<uint32_t>(s.source->Width()) + 10));
    const int32_t srcH =
        static_cast<int32_t>(rng.Below(static_cast<uint32_t>(s.source->Height()) + 4));
    const int32_t clipW = Clip(rng, s.target->Width());
    const int32_t clipH = Clip(rng, s.target->Height());
    const std::vector<uint32_t> expected = raster_test::CopyReference(
        *s.target, clipW, clipH, q, *s.source, srcW, srcH, rule, key, orMask);
    CopyRect(*s.target, clipW, clipH, q, *s.source, srcW, srcH, rule, key, orMask);
    ASSERT_EQ(raster_test::Pixels(*s.target), expected) << "round " << round;
  }
}

// Rectangles of whole rows of surfaces of one width, straight: the rows
// follow one another in memory and are run together some at a time.
TEST(QuadRaster, WholeRowsMatchThePixelRule) {
  Random rng(4);
  const struct {
    int32_t w, h;
  } sizes[] = {{640, 37}, {640, 480}, {200, 101}, {1000, 9}, {97, 211}, {8193, 3}, {1, 9000}};
  for (const auto& size : sizes) {
    for (int32_t round = 0; round < 6; ++round) {
      SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << " round " << round);
      auto target = cPixelSurface::Make(size.w, size.h, round % 2 ? FMT_A8R8G8B8 : FMT_X8R8G8B8);
      auto source = cPixelSurface::Make(size.w, size.h, round % 3 ? FMT_A8R8G8B8 : FMT_X8R8G8B8);
      raster_test::FillSurface(rng, *target);
      raster_test::FillSurface(rng, *source);
      QUADRECT q{0, 0, size.w, size.h, 0, 0, size.w, size.h};
      auto below = [&](int32_t n) {
        return static_cast<int32_t>(rng.Below(static_cast<uint32_t>(n)));
      };
      q.h = q.sh = size.h - below(size.h);
      q.y = below(size.h - q.h + 1);
      q.sy = below(size.h - q.h + 1);
      if (round < 3) {
        const TEXSTAGE stage = raster_test::MakeStage(rng);
        const std::vector<uint32_t> expected =
            raster_test::TexturedReference(*target, size.w, size.h, q, *source, stage);
        DrawTexturedQuad(*target, size.w, size.h, q, *source, stage);
        ASSERT_EQ(raster_test::Pixels(*target), expected);
      } else {
        COPYKEY key;
        key.nKind = static_cast<COPYKEY::Kind>(round % 3);
        key.dwMask = 0x00FFFFFFu;
        key.dwValue = source->Row32(0)[0] & key.dwMask;
        const std::vector<uint32_t> expected = raster_test::CopyReference(
            *target, size.w, size.h, q, *source, size.w, size.h, SampleRule::kCentre, key, 0);
        CopyRect(*target, size.w, size.h, q, *source, size.w, size.h, SampleRule::kCentre, key, 0);
        ASSERT_EQ(raster_test::Pixels(*target), expected);
      }
    }
  }
}

// Opaque draws from a source whose alpha summary says every alpha is 255
// copy its rows as they are; the pixel rule's alpha 255 is theirs already.
TEST(QuadRaster, OpaqueDrawsOfAWholeSourceMatchThePixelRule) {
  Random rng(5);
  TEXSTAGE stage;
  stage.nAlphaOp = D3DTOP_DISABLE;
  ASSERT_EQ(ClassifyStage(stage), StageKind::kOpaque);
  const struct {
    int32_t w, h;
    bool straight;  // the whole source, one to one
  } sizes[] = {{640, 480, true}, {640, 480, false}, {97, 13, false}, {8193, 3, true}, {5, 40, false}};
  for (const auto& size : sizes) {
    for (int32_t round = 0; round < 4; ++round) {
      SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << " round " << round);
      auto target = cPixelSurface::Make(size.w, size.h, round % 2 ? FMT_A8R8G8B8 : FMT_X8R8G8B8);
      auto source = cPixelSurface::Make(size.w, size.h, FMT_A8R8G8B8);
      raster_test::FillSurface(rng, *target);
      raster_test::FillSurface(rng, *source);
      for (int32_t y = 0; y < size.h; ++y)
        for (int32_t x = 0; x < size.w; ++x) source->Row32(y)[x] |= 0xFF000000u;
      ASSERT_TRUE(AlphaAllWhole(*source, int64_t{size.w} * size.h));
      QUADRECT q = size.straight ? QUADRECT{0, 0, size.w, size.h, 0, 0, size.w, size.h}
                                 : MakeRect(rng, *target, *source);
      const std::vector<uint32_t> expected =
          raster_test::TexturedReference(*target, size.w, size.h, q, *source, stage);
      DrawTexturedQuad(*target, size.w, size.h, q, *source, stage);
      ASSERT_EQ(raster_test::Pixels(*target), expected);
    }
  }
}

// Small sprites of a sheet whose alpha summary is made: straight draws of
// the identity stage whose columns lie inside one block of the summary
// (each row then takes its block's class), beside ones that cross blocks,
// on targets with alpha and without, clipped or not.
TEST(QuadRaster, SpritesOfASummarisedSheetMatchThePixelRule) {
  Random rng(6);
  const TEXSTAGE identity;
  ASSERT_EQ(ClassifyStage(identity), StageKind::kIdentity);
  const struct {
    int32_t w, h, sx;  // the sprite and its column in the sheet
  } sprites[] = {{16, 16, 0}, {16, 16, 48}, {32, 32, 32}, {32, 32, 64}, {1, 5, 63},
                 {7, 3, 9},   {64, 8, 64},  {48, 9, 16},  {32, 32, 48}, {16, 40, 120}};
  for (const auto& sp : sprites) {
    for (int32_t round = 0; round < 6; ++round) {
      SCOPED_TRACE(testing::Message() << sp.w << "x" << sp.h << " at " << sp.sx << " round "
                                      << round);
      auto sheet = cPixelSurface::Make(136, 48, FMT_A8R8G8B8);
      raster_test::FillSurface(rng, *sheet);
      ASSERT_NE(AlphaSummaryOf(*sheet, int64_t{136} * 48), nullptr);
      auto target = cPixelSurface::Make(80, 60, round % 2 ? FMT_A8R8G8B8 : FMT_X8R8G8B8);
      raster_test::FillSurface(rng, *target);
      const int32_t sy = static_cast<int32_t>(rng.Below(static_cast<uint32_t>(48 - sp.h + 1)));
      const QUADRECT q{static_cast<int32_t>(rng.Below(90)) - 10,
                       static_cast<int32_t>(rng.Below(70)) - 10, sp.w, sp.h, sp.sx, sy, sp.w,
                       sp.h};
      const int32_t clipW = round < 4 ? 80 : 41, clipH = round < 4 ? 60 : 33;
      const std::vector<uint32_t> expected =
          raster_test::TexturedReference(*target, clipW, clipH, q, *sheet, identity);
      DrawTexturedQuad(*target, clipW, clipH, q, *sheet, identity);
      ASSERT_EQ(raster_test::Pixels(*target), expected);
    }
  }
}

TEST(QuadRaster, ColourQuadsMatchThePixelRule) {
  Random rng(3);
  for (int32_t round = 0; round < 1000; ++round) {
    Scene s = MakeScene(rng);
    const int32_t x = static_cast<int32_t>(rng.Below(200)) - 20;
    const int32_t y = static_cast<int32_t>(rng.Below(50)) - 5;
    const int32_t w = static_cast<int32_t>(rng.Below(200)) - 5;
    const int32_t h = static_cast<int32_t>(rng.Below(50)) - 5;
    const uint32_t alphas[] = {0, 1, 128, 254, 255, rng.Next32() >> 24};
    const uint32_t argb = alphas[rng.Below(6)] << 24 | (rng.Next32() & 0x00FFFFFFu);
    const int32_t clipW = Clip(rng, s.target->Width());
    const int32_t clipH = Clip(rng, s.target->Height());
    cPixelSurface& t = *s.target;
    std::vector<uint32_t> expected = raster_test::Pixels(t);
    const int32_t vw = std::min(clipW, t.Width()), vh = std::min(clipH, t.Height());
    if (w > 0 && h > 0 && (argb >> 24) != 0) {
      for (int32_t py = std::max(y, 0); py < std::min(y + h, vh); ++py) {
        for (int32_t px = std::max(x, 0); px < std::min(x + w, vw); ++px) {
          uint32_t& p = expected[static_cast<size_t>(py * t.Width() + px)];
          p = (argb >> 24) == 255 ? argb : BlendOver(argb, p, t.HasAlpha());
        }
      }
    }
    DrawColorQuad(t, clipW, clipH, x, y, w, h, argb);
    ASSERT_EQ(raster_test::Pixels(t), expected) << "round " << round;
  }
}

}  // namespace
