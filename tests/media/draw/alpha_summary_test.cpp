// Textured quads from a source drawn again and again, which the rasteriser
// keeps an alpha summary of: every pixel as the pixel rule gives it (32-bit
// targets) or as the same draw from a fresh copy of the source gives it
// (16-bit targets), with the source rewritten now and then between draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "media/draw/alpha_summary.h"
#include "media/draw/quad_raster.h"
#include "media/draw/row_kernels.h"
#include "tests/media/draw/raster_reference.h"

namespace {

using raster_test::Random;

// Rows made of pieces of random kinds, so that the blocks of one row fall
// into different classes and runs of blocks start and end anywhere.
void FillInPieces(Random& rng, cPixelSurface& s, int32_t y) {
  uint32_t* row = s.Row32(y);
  for (int32_t x = 0; x < s.Width();) {
    const int32_t n = std::min(s.Width() - x, static_cast<int32_t>(rng.Below(150)) + 1);
    raster_test::FillRow(rng, row + x, n, static_cast<int32_t>(rng.Below(8)));
    x += n;
  }
}

std::shared_ptr<cPixelSurface> FreshCopy(const cPixelSurface& s) {
  auto copy = cPixelSurface::Make(s.Width(), s.Height(), s.Format());
  for (int32_t y = 0; y < s.Height(); ++y)
    std::copy(s.Row32(y), s.Row32(y) + s.Width(), copy->Row32(y));
  return copy;
}

// Mostly straight columns (the summarised rows), now and then mirrored or
// stretched; rows anyhow.
QUADRECT SummaryRect(Random& rng, const cPixelSurface& target, const cPixelSurface& source) {
  auto below = [&](int32_t n) { return static_cast<int32_t>(rng.Below(static_cast<uint32_t>(n))); };
  QUADRECT q;
  q.w = below(source.Width()) + 1;
  q.h = below(target.Height() + 8) + 1;
  q.x = below(target.Width() + 40) - 20;
  q.y = below(target.Height() + 8) - 4;
  q.sx = below(source.Width() - q.w + 1);
  q.sw = rng.Below(5) ? q.w : (rng.Below(2) ? -q.w : q.w / 2 + 1);
  if (q.sw < 0) q.sx += q.w;
  q.sy = below(source.Height());
  q.sh = rng.Below(2) ? q.h : -q.h;
  return q;
}

TEST(AlphaSummary, DrawsFromAKeptSourceMatchThePixelRule) {
  Random rng(11);
  const D3DFORMAT targets[] = {FMT_A8R8G8B8, FMT_X8R8G8B8, FMT_R5G6B5, FMT_A1R5G5B5};
  int32_t summarised = 0;
  for (int32_t scene = 0; scene < 20; ++scene) {
    auto source = cPixelSurface::Make(static_cast<int32_t>(rng.Below(400)) + 1,
                                      static_cast<int32_t>(rng.Below(40)) + 1, FMT_A8R8G8B8);
    for (int32_t y = 0; y < source->Height(); ++y) FillInPieces(rng, *source, y);
    for (int32_t draw = 0; draw < 120; ++draw) {
      SCOPED_TRACE(testing::Message() << "scene " << scene << " draw " << draw);
      // Now and then a row of the source is written anew, or a rectangle
      // filled: what is kept about it must go.
      if (rng.Below(40) == 0)
        FillInPieces(rng, *source,
                     static_cast<int32_t>(rng.Below(static_cast<uint32_t>(source->Height()))));
      if (rng.Below(80) == 0)
        source->FillRect(0, 0, source->Width(), source->Height(), rng.Below(2) ? 0u : 0xFF123456u);
      const D3DFORMAT format = targets[rng.Below(4)];
      auto target = cPixelSurface::Make(static_cast<int32_t>(rng.Below(300)) + 1,
                                        static_cast<int32_t>(rng.Below(30)) + 1, format);
      const QUADRECT q = SummaryRect(rng, *target, *source);
      // Half of the draws keep the texel as it is.
      const TEXSTAGE stage = rng.Below(2) ? TEXSTAGE{} : raster_test::MakeStage(rng);
      if (target->Bytes() == 4) {
        raster_test::FillSurface(rng, *target);
        const std::vector<uint32_t> expected = raster_test::TexturedReference(
            *target, target->Width(), target->Height(), q, *source, stage);
        DrawTexturedQuad(*target, target->Width(), target->Height(), q, *source, stage);
        ASSERT_EQ(raster_test::Pixels(*target), expected);
      } else {
        for (int32_t y = 0; y < target->Height(); ++y)
          for (int32_t x = 0; x < target->Width(); ++x)
            target->Row16(y)[x] = static_cast<uint16_t>(rng.Next32());
        auto other = cPixelSurface::Make(target->Width(), target->Height(), format);
        for (int32_t y = 0; y < target->Height(); ++y)
          std::copy(target->Row16(y), target->Row16(y) + target->Width(), other->Row16(y));
        auto fresh = FreshCopy(*source);
        DrawTexturedQuad(*other, other->Width(), other->Height(), q, *fresh, stage);
        DrawTexturedQuad(*target, target->Width(), target->Height(), q, *source, stage);
        for (int32_t y = 0; y < target->Height(); ++y)
          ASSERT_TRUE(
              std::equal(target->Row16(y), target->Row16(y) + target->Width(), other->Row16(y)))
              << "row " << y;
      }
      summarised += !source->Note().bytes.empty();
    }
  }
  // A good part of the draws found the summary made.
  EXPECT_GT(summarised, 600);
}

// Whether every block's class in the summary of `s` holds for its pixels.
bool SummaryHolds(const cPixelSurface& s, const uint8_t* summary) {
  const int32_t perRow = AlphaBlocksPerRow(s);
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t b = 0; b < perRow; ++b) {
      const auto cls = static_cast<AlphaClass>(summary[y * perRow + b]);
      for (int32_t x = b * kAlphaBlock; x < std::min((b + 1) * kAlphaBlock, s.Width()); ++x) {
        const uint32_t a = s.Row32(y)[x] >> 24;
        if ((cls == AlphaClass::kWhole && a != 255) || (cls == AlphaClass::kClear && a != 0) ||
            (cls == AlphaClass::kKeyed && a != 0 && a != 255))
          return false;
      }
    }
  return true;
}

// A surface drawn on again and again and read whole between the draws
// (the back buffer a screen effect copies): its summary is made once and
// kept across textured quads (some from the surface itself) and fills, each block's class
// still a promise about its pixels, and a block made whole again by a
// draw over all of it is known whole.
TEST(AlphaSummary, KeptAcrossDrawsOnTheSurface) {
  Random rng(13);
  for (int32_t scene = 0; scene < 12; ++scene) {
    auto s = cPixelSurface::Make(static_cast<int32_t>(rng.Below(300)) + 1,
                                 static_cast<int32_t>(rng.Below(40)) + 1, FMT_A8R8G8B8);
    for (int32_t y = 0; y < s->Height(); ++y) FillInPieces(rng, *s, y);
    const int64_t size = int64_t{s->Width()} * s->Height();
    ASSERT_NE(AlphaSummaryOf(*s, size), nullptr);
    for (int32_t draw = 0; draw < 80; ++draw) {
      SCOPED_TRACE(testing::Message() << "scene " << scene << " draw " << draw);
      const int32_t kind = static_cast<int32_t>(rng.Below(3));
      if (kind == 0) {
        auto source = cPixelSurface::Make(static_cast<int32_t>(rng.Below(200)) + 1,
                                          static_cast<int32_t>(rng.Below(30)) + 1,
                                          rng.Below(4) ? FMT_A8R8G8B8 : FMT_X8R8G8B8);
        for (int32_t y = 0; y < source->Height(); ++y) FillInPieces(rng, *source, y);
        const TEXSTAGE stage = rng.Below(3) ? TEXSTAGE{} : raster_test::MakeStage(rng);
        const cPixelSurface& from = rng.Below(8) == 0 ? *s : *source;
        DrawTexturedQuad(*s, s->Width(), s->Height(), SummaryRect(rng, *s, from), from, stage);
      } else {
        const int32_t x = static_cast<int32_t>(rng.Below(static_cast<uint32_t>(s->Width())));
        const int32_t y = static_cast<int32_t>(rng.Below(static_cast<uint32_t>(s->Height())));
        const uint32_t alphas[] = {0, 255, 255, 128};
        const uint32_t value = alphas[rng.Below(4)] << 24 | (rng.Next32() & 0xFFFFFFu);
        if (kind == 1 || rng.Below(4) == 0)
          s->FillRect(
              x, y, static_cast<int32_t>(rng.Below(static_cast<uint32_t>(s->Width() - x))) + 1,
              static_cast<int32_t>(rng.Below(static_cast<uint32_t>(s->Height() - y))) + 1, value);
        else
          s->FillRect(0, 0, s->Width(), s->Height(), value | 0xFF000000u);
      }
      ASSERT_TRUE(HoldsAlphaSummary(*s));
      const uint8_t* summary = AlphaSummaryOf(*s, 0);
      ASSERT_NE(summary, nullptr);
      ASSERT_TRUE(SummaryHolds(*s, summary));
    }
    // Filled whole with alpha 255: every block known whole.
    s->FillRect(0, 0, s->Width(), s->Height(), 0xFF000000u);
    const uint8_t* summary = AlphaSummaryOf(*s, 0);
    EXPECT_TRUE(std::all_of(summary, summary + AlphaBlocksPerRow(*s) * s->Height(), [](uint8_t c) {
      return c == static_cast<uint8_t>(AlphaClass::kWhole);
    }));
  }
}

// Keyed copies (a colour key, or alpha 0) drawn again and again from a
// source with long runs of keyed pixels, rewritten now and then: every
// pixel as the copy rule gives it.
TEST(KeySummary, CopiesFromAKeptSourceMatchThePixelRule) {
  Random rng(12);
  int32_t summarised = 0;
  for (int32_t scene = 0; scene < 20; ++scene) {
    auto source = cPixelSurface::Make(static_cast<int32_t>(rng.Below(400)) + 64,
                                      static_cast<int32_t>(rng.Below(40)) + 1, FMT_A8R8G8B8);
    for (int32_t y = 0; y < source->Height(); ++y) FillInPieces(rng, *source, y);
    COPYKEY key;
    key.nKind = rng.Below(2) ? COPYKEY::kValue : COPYKEY::kAlphaZero;
    key.dwMask = rng.Below(2) ? 0x00FFFFFFu : 0xFF000000u;
    key.dwValue = 0;  // kValue with the alpha mask: alpha 0 left out
    for (int32_t draw = 0; draw < 120; ++draw) {
      SCOPED_TRACE(testing::Message() << "scene " << scene << " draw " << draw);
      if (rng.Below(40) == 0)
        FillInPieces(rng, *source,
                     static_cast<int32_t>(rng.Below(static_cast<uint32_t>(source->Height()))));
      // Pixels keyed out by colour: clear texels given colour 0.
      for (int32_t y = 0; y < source->Height() && draw == 0; ++y)
        for (int32_t x = 0; x < source->Width(); ++x)
          if ((source->Row32(y)[x] >> 24) == 0) source->Row32(y)[x] = 0;
      auto target = cPixelSurface::Make(static_cast<int32_t>(rng.Below(300)) + 1,
                                        static_cast<int32_t>(rng.Below(30)) + 1,
                                        rng.Below(2) ? FMT_A8R8G8B8 : FMT_X8R8G8B8);
      raster_test::FillSurface(rng, *target);
      QUADRECT q = SummaryRect(rng, *target, *source);
      const uint32_t orMask = rng.Below(2) ? 0xFF000000u : 0u;
      const int32_t srcW = source->Width() - static_cast<int32_t>(rng.Below(3));
      const SampleRule rule = rng.Below(2) ? SampleRule::kCentre : SampleRule::kTruncated;
      const std::vector<uint32_t> expected =
          raster_test::CopyReference(*target, target->Width(), target->Height(), q, *source, srcW,
                                     source->Height(), rule, key, orMask);
      CopyRect(*target, target->Width(), target->Height(), q, *source, srcW, source->Height(), rule,
               key, orMask);
      ASSERT_EQ(raster_test::Pixels(*target), expected);
      summarised += !source->KeyNote().bytes.empty() || !source->Note().bytes.empty();
    }
  }
  EXPECT_GT(summarised, 300);
}

}  // namespace
