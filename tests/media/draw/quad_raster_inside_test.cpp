// Rectangles of one size in both surfaces that lie inside the target's clip
// and inside the source take a short way through the rasteriser (nothing
// cut, nothing mapped).  A table of them, beside ones that hang out by a
// pixel on each side (the full way), held to the pixel rule in every kind
// of draw, and the target's alpha summary kept right across them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "media/draw/alpha_summary.h"
#include "media/draw/quad_raster.h"
#include "media/draw/row_kernels.h"
#include "tests/media/draw/raster_reference.h"

namespace {

using raster_test::Random;

// A 70 x 40 target clipped to 64 x 36, a 50 x 30 source read inside
// 48 x 28 by the copies.
constexpr int32_t kClipW = 64, kClipH = 36, kCopySrcW = 48, kCopySrcH = 28;

struct InsideRow {
  const char* what;
  QUADRECT q;
};

const InsideRow kRows[] = {
    {"a sprite inside", {5, 6, 16, 16, 8, 4, 16, 16}},
    {"one pixel", {0, 0, 1, 1, 0, 0, 1, 1}},
    {"touching the clip's far corner", {48, 20, 16, 16, 0, 0, 16, 16}},
    {"touching the copy source's far corner", {0, 0, 16, 12, 32, 16, 16, 12}},
    {"touching the texture's far corner", {0, 0, 16, 12, 34, 18, 16, 12}},
    {"a wide run of rows", {0, 3, 50, 20, 0, 2, 50, 20}},
    {"the whole clip width from a wide source", {0, 0, 48, 28, 0, 0, 48, 28}},
    {"one past the clip's right", {49, 0, 16, 8, 0, 0, 16, 8}},
    {"one past the clip's bottom", {0, 21, 16, 16, 0, 0, 16, 16}},
    {"one before the target's left", {-1, 0, 16, 8, 0, 0, 16, 8}},
    {"one above the target's top", {0, -1, 16, 8, 0, 0, 16, 8}},
    {"one before the source's left", {4, 4, 16, 8, -1, 0, 16, 8}},
    {"one above the source's top", {4, 4, 16, 8, 0, -1, 16, 8}},
    {"one past the copy source's right", {4, 4, 16, 8, 33, 0, 16, 8}},
    {"one past the texture's bottom", {4, 4, 16, 8, 0, 23, 16, 8}},
};

TEST(QuadRasterInside, DrawsMatchThePixelRuleOnEachSide) {
  Random rng(11);
  for (const InsideRow& row : kRows) {
    for (int32_t round = 0; round < 24; ++round) {
      SCOPED_TRACE(testing::Message() << row.what << " round " << round);
      auto target = cPixelSurface::Make(70, 40, round % 2 ? FMT_A8R8G8B8 : FMT_X8R8G8B8);
      auto source = cPixelSurface::Make(50, 30, round % 3 ? FMT_A8R8G8B8 : FMT_X8R8G8B8);
      raster_test::FillSurface(rng, *target);
      raster_test::FillSurface(rng, *source);
      // Half the rounds with the summaries made, so that their short ways
      // are taken too.
      if (round % 4 < 2) AlphaSummaryOf(*source, int64_t{50} * 30);
      const QUADRECT q = row.q;
      if (round < 12) {
        const TEXSTAGE stage = raster_test::MakeStage(rng);
        const std::vector<uint32_t> expected =
            raster_test::TexturedReference(*target, kClipW, kClipH, q, *source, stage);
        DrawTexturedQuad(*target, kClipW, kClipH, q, *source, stage);
        ASSERT_EQ(raster_test::Pixels(*target), expected);
      } else {
        COPYKEY key;
        key.nKind = static_cast<COPYKEY::Kind>(round % 3);
        key.dwMask = 0x00FFFFFFu;
        // Read through a constant view, which keeps the source's summary.
        const cPixelSurface& from = *source;
        key.dwValue = from.Row32(1)[1] & key.dwMask;
        const uint32_t orMask = round % 2 ? 0u : 0xFF000000u;
        const std::vector<uint32_t> expected =
            raster_test::CopyReference(*target, kClipW, kClipH, q, *source, kCopySrcW, kCopySrcH,
                                       SampleRule::kCentre, key, orMask);
        CopyRect(*target, kClipW, kClipH, q, *source, kCopySrcW, kCopySrcH, SampleRule::kCentre,
                 key, orMask);
        ASSERT_EQ(raster_test::Pixels(*target), expected);
      }
    }
  }
}

// A target whose alpha summary holds keeps it across draws of the table:
// what it holds afterwards is what summarising its pixels anew gives.
TEST(QuadRasterInside, TheTargetsSummaryStaysRight) {
  Random rng(12);
  const TEXSTAGE identity;
  auto target = cPixelSurface::Make(70, 40, FMT_A8R8G8B8);
  raster_test::FillSurface(rng, *target);
  ASSERT_NE(AlphaSummaryOf(*target, int64_t{70} * 40), nullptr);
  for (const InsideRow& row : kRows) {
    SCOPED_TRACE(row.what);
    auto source = cPixelSurface::Make(50, 30, FMT_A8R8G8B8);
    raster_test::FillSurface(rng, *source);
    const QUADRECT& q = row.q;
    ASSERT_TRUE(HoldsAlphaSummary(*target));
    DrawTexturedQuad(*target, kClipW, kClipH, q, *source, identity);
    ASSERT_TRUE(HoldsAlphaSummary(*target));
    // Read through a constant view, which is no write.
    const cPixelSurface& drawn = *target;
    auto fresh = cPixelSurface::Make(70, 40, FMT_A8R8G8B8);
    for (int32_t y = 0; y < 40; ++y)
      for (int32_t x = 0; x < 70; ++x) fresh->Row32(y)[x] = drawn.Row32(y)[x];
    const uint8_t* kept = AlphaSummaryOf(*target, 0);
    const uint8_t* made = AlphaSummaryOf(*fresh, int64_t{70} * 40);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(made, nullptr);
    const size_t bytes = static_cast<size_t>(AlphaBlocksPerRow(*target)) * 40;
    // A kept class may promise less than a fresh one, never more.
    constexpr auto kMixed = static_cast<uint8_t>(AlphaClass::kMixed);
    constexpr auto kKeyed = static_cast<uint8_t>(AlphaClass::kKeyed);
    for (size_t i = 0; i < bytes; ++i)
      EXPECT_TRUE(kept[i] == made[i] || kept[i] == kMixed ||
                  (kept[i] == kKeyed && made[i] != kMixed))
          << "block " << i << ": kept " << int{kept[i]} << ", made " << int{made[i]};
  }
}

}  // namespace
