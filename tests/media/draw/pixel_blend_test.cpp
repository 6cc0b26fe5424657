// The blend every texture-mode draw ends in, against its rule for every
// component value and alpha: (s x a + d x (255 - a) + 127) / 255.
#include <gtest/gtest.h>

#include "media/draw/pixel_format.h"

namespace {

uint32_t Rule(uint32_t s, uint32_t d, uint32_t a) { return (s * a + d * (255 - a) + 127) / 255; }

TEST(PixelBlend, EveryComponentFollowsTheRuleAndTheExtremesAreExact) {
  int32_t wrong = 0;
  for (uint32_t a = 0; a < 256; ++a) {
    for (uint32_t x = 0; x < 256; ++x) {
      for (uint32_t y = 0; y < 256; ++y) {
        // Different values in each component, so that no lane leaks into
        // the next.
        const uint32_t src = a << 24 | x << 16 | (255 - x) << 8 | (x ^ 0x5A);
        const uint32_t dst = y << 24 | (y ^ 0xA5) << 16 | y << 8 | (255 - y);
        const uint32_t expect = Rule(a, y, a) << 24 | Rule(x, y ^ 0xA5, a) << 16 |
                                Rule(255 - x, y, a) << 8 | Rule(x ^ 0x5A, 255 - y, a);
        wrong += BlendOver(src, dst, true) != expect;
        if (x == y) wrong += BlendOver(src, dst, false) != (expect | 0xFF000000u);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(BlendOver(0xFF123456u, 0x80654321u, true), 0xFF123456u);
  EXPECT_EQ(BlendOver(0x00123456u, 0x80654321u, true), 0x80654321u);
}

}  // namespace
