#pragma once
// Surface mode full screen at a chosen depth, with the palette bitmap the
// tests load (8-bit: rows 0..7 the key index, rows 8..23 the entries).
#include <cstdint>
#include <string>
#include <vector>

#include "core/frame_timing.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/media/media_fixture.h"
#include "tests/support/fake_clock.h"

// A palette bitmap of the 256 colours (0xRRGGBB), pixel (0, 0) and the
// rest of rows 0..7 index `keyIndex`; `bits` 8 or 24.
inline std::string DepthPaletteBmp(const std::vector<uint32_t>& colours, uint32_t keyIndex,
                                   int32_t bits = 8) {
  auto index = [keyIndex](int32_t x, int32_t y) -> uint32_t {
    return y < 8 ? keyIndex : static_cast<uint32_t>(16 * (y - 8) + x);
  };
  if (bits == 8) return Bmp8(16, 24, colours, index);
  return Bmp24(16, 24, [&](int32_t x, int32_t y) { return colours[index(x, y)]; });
}

inline RGBTRIPLE DepthTriple(uint32_t rgb) {
  return RGBTRIPLE{static_cast<uint8_t>(rgb), static_cast<uint8_t>(rgb >> 8),
                   static_cast<uint8_t>(rgb >> 16)};
}
inline uint32_t DepthRgb(const RGBTRIPLE& t) {
  return uint32_t{t.rgbtRed} << 16 | uint32_t{t.rgbtGreen} << 8 | t.rgbtBlue;
}
inline uint32_t DepthRgb(const PALETTEENTRY& e) {
  return uint32_t{e.peRed} << 16 | uint32_t{e.peGreen} << 8 | e.peBlue;
}

// A colour packed into R5G6B5 as bitmaps are converted: c x m / 255.
inline uint32_t DepthPack565(uint32_t rgb) {
  return ((rgb >> 16 & 0xFF) * 31 / 255) << 11 | ((rgb >> 8 & 0xFF) * 63 / 255) << 5 |
         (rgb & 0xFF) * 31 / 255;
}

// The cross-depth scenes' palette: entry 9 the key colour (magenta),
// entry 0 black; every other entry differs from the others, from the key
// and from its 16-bit value, and none but black packs to 0.
constexpr uint32_t kDepthOracleKey = 9;
inline uint32_t DepthOracleColour(uint32_t i) {
  if (i == kDepthOracleKey) return 0xFF00FF;
  if (i == 0) return 0x000000;
  const uint32_t r = (i * 53 + 17) & 0xFF, g = (i * 101 + 3) & 0xFF, b = (i * 197 + 91) & 0xFF;
  return r << 16 | (g | 0x20) << 8 | b;
}
inline std::vector<uint32_t> DepthOracleColours() {
  std::vector<uint32_t> out;
  for (uint32_t i = 0; i < 256; ++i) out.push_back(DepthOracleColour(i));
  return out;
}
// Fails the test unless the palette keeps the promises above.
inline void CheckDepthOraclePalette() {
  const std::vector<uint32_t> colours = DepthOracleColours();
  for (uint32_t i = 0; i < 256; ++i) {
    if (i == kDepthOracleKey) continue;
    ASSERT_NE(DepthPack565(colours[i]), 0xF81Fu) << i;
    if (i != 0) {
      ASSERT_NE(DepthPack565(colours[i]), 0u) << i;
    }
    for (uint32_t j = 0; j < i; ++j) ASSERT_NE(colours[i], colours[j]) << j << " " << i;
  }
}

// A colour through 16 bits: each component put into its field as bitmaps
// are converted (c x m / 255) and shown again (v x 255 / m).
inline uint32_t DepthThrough16(uint32_t rgb) {
  auto field = [](uint32_t c, uint32_t m) { return c * m / 255 * 255 / m; };
  return field(rgb >> 16 & 0xFF, 31) << 16 | field(rgb >> 8 & 0xFF, 63) << 8 |
         field(rgb & 0xFF, 31);
}

// A presented frame's colours, row by row, without the alpha byte.
inline std::vector<uint32_t> ShownColours(const uint32_t* pixels, int32_t width, int32_t height,
                                          int32_t pitch) {
  std::vector<uint32_t> out;
  out.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      out.push_back(pixels[static_cast<size_t>(y) * pitch + x] & 0x00FFFFFFu);
  return out;
}

class DepthFixture : public MediaFixture {
 protected:
  static inline std::vector<uint32_t> shown_;
  static bool Sink(const uint32_t* pixels, int32_t width, int32_t height, int32_t pitch) {
    shown_ = ShownColours(pixels, width, height, pitch);
    return true;
  }
  void SetUp() override {
    MediaFixture::SetUp();
    shown_.clear();
    DDSetPresentSink(&Sink);
    DDSetPresentByCopy(1);
    ResetFrameTiming();
  }
  // Surface mode, full screen, at `bpp`.
  bool InitAt(int32_t bpp, int32_t width = 64, int32_t height = 48) {
    return DDInit(0, g_hMainWindow, width, height, bpp, 0, 0, 1, 60, 0, nullptr, nullptr, 0);
  }
  // The frame the next present shows (colours 0xRRGGBB).
  std::vector<uint32_t> Present() {
    PresentFrame(60, 0);
    return shown_;
  }
  testing_support::FakeClock clock_{1000};
};
