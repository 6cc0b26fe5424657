#include "media/draw/pixel_surface.h"
#include "media/draw/alpha_summary.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

uint32_t PixelSurfaceSum(cPixelSurface& s) {
  uint32_t sum = 0;
  const cPixelSurface& view = s;
  for (int32_t y = 0; y < view.Height(); ++y)
    for (int32_t x = 0; x < view.Width(); ++x) sum += view.Row32(y)[x] != 0 ? 1 : 0;
  return sum;
}

// A new surface is 0; a fill of 0 makes it 0 again whatever was drawn on it
// in between (through a row, the whole memory or a fill), and not before.
TEST(PixelSurface, AFillOfZeroClearsWhatWasDrawn) {
  const struct {
    const char* how;
    void (*draw)(cPixelSurface&);
  } ways[] = {
      {"nothing", [](cPixelSurface&) {}},
      {"a row", [](cPixelSurface& s) { s.Row32(3)[5] = 7; }},
      {"the bits", [](cPixelSurface& s) { static_cast<uint32_t*>(s.Bits())[1] = 9; }},
      {"a fill", [](cPixelSurface& s) { s.FillRect(2, 2, 3, 3, 0xFF000000u); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    auto s = cPixelSurface::Make(17, 9, FMT_A8R8G8B8);
    ASSERT_TRUE(s);
    EXPECT_EQ(PixelSurfaceSum(*s), 0u);
    way.draw(*s);
    s->FillRect(0, 0, 1, 1, 0);
    s->Fill(0);
    EXPECT_EQ(PixelSurfaceSum(*s), 0u);
    s->Fill(0x01000000u);
    EXPECT_EQ(PixelSurfaceSum(*s), 17u * 9u);
    s->Fill(0);
    EXPECT_EQ(PixelSurfaceSum(*s), 0u);
  }
}

// Alike surfaces trade pixels, each counting a write; a fill of 0 then
// still clears what the other drew.  Surfaces of another size or format
// keep theirs.
TEST(PixelSurface, AlikeSurfacesTradePixels) {
  auto a = cPixelSurface::Make(17, 9, FMT_A8R8G8B8);
  auto b = cPixelSurface::Make(17, 9, FMT_A8R8G8B8);
  a->Row32(4)[6] = 0x12345678u;
  const uint64_t writesA = a->Writes(), writesB = b->Writes();
  ASSERT_TRUE(b->TradePixels(*a));
  EXPECT_EQ(static_cast<const cPixelSurface&>(*b).Row32(4)[6], 0x12345678u);
  EXPECT_EQ(PixelSurfaceSum(*a), 0u);
  EXPECT_EQ(PixelSurfaceSum(*b), 1u);
  EXPECT_GT(a->Writes(), writesA);
  EXPECT_GT(b->Writes(), writesB);
  b->Fill(0);
  EXPECT_EQ(PixelSurfaceSum(*b), 0u);
  auto wider = cPixelSurface::Make(18, 9, FMT_A8R8G8B8);
  auto other = cPixelSurface::Make(17, 9, FMT_X8R8G8B8);
  a->Row32(0)[0] = 1;
  EXPECT_FALSE(a->TradePixels(*wider));
  EXPECT_FALSE(a->TradePixels(*other));
  EXPECT_EQ(PixelSurfaceSum(*a), 1u);
}

// The alpha summary goes with the pixels it describes: after a trade it
// holds for the surface now holding them, and the other has none.
TEST(PixelSurface, TheAlphaSummaryGoesWithTradedPixels) {
  auto a = cPixelSurface::Make(70, 3, FMT_A8R8G8B8);
  auto b = cPixelSurface::Make(70, 3, FMT_A8R8G8B8);
  a->Fill(0xFF102030u);
  ASSERT_TRUE(AlphaAllWhole(*a, 70 * 3));
  ASSERT_TRUE(HoldsAlphaSummary(*a));
  ASSERT_TRUE(b->TradePixels(*a));
  EXPECT_TRUE(HoldsAlphaSummary(*b));
  EXPECT_TRUE(AlphaAllWhole(*b, 0));
  EXPECT_FALSE(HoldsAlphaSummary(*a));
  EXPECT_FALSE(AlphaAllWhole(*a, 0));
}

}  // namespace
