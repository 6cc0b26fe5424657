#pragma once
// The per-pixel effects on surfaces of 8 and 16 bits made by the layer
// itself: surface mode full screen at 8 bits (palette numbers) and 16 bits
// (R5G6B5), texture mode at 16 bits (A1R5G5B5 textures; the back buffer
// R5G6B5 full screen, A1R5G5B5 in a window).
#include <cstdint>
#include <list>

#include "media/fx/fx_tint.h"
#include "tests/media/fx/fx_fixture.h"

// One way of running the layer below 32 bits.
struct DepthRun {
  const char* name;
  int32_t d3d, bpp, windowed;
};
inline constexpr DepthRun kSurface8{"surface 8", 0, 8, 0};
inline constexpr DepthRun kSurface16{"surface 16", 0, 16, 0};
inline constexpr DepthRun kTexture16Full{"texture 16 full screen", 1, 16, 0};
inline constexpr DepthRun kTexture16Window{"texture 16 window", 1, 16, 1};

class FxDepth : public MediaFixture {
 protected:
  void Run(const DepthRun& run) {
    for (DDSURFACEDATA& s : surfaces_) DDReleaseSurface(&s);
    surfaces_.clear();
    DDRelease();
    ASSERT_TRUE(DDInit(run.d3d, g_hMainWindow, 64, 48, run.bpp, 0, run.windowed, 1, 60, 0, nullptr,
                       nullptr, 0))
        << run.name;
    ASSERT_EQ(g_DDConfig.nBpp, run.bpp);
  }
  // A surface of the running depth painted pixel by pixel (raw values).
  DDSURFACEDATA& Made(int32_t w, int32_t h, const PixelFn& f,
                      int32_t memType = DTMEMORYTYPE_VIDEO_RT) {
    DDSURFACEDATA& s = surfaces_.emplace_back();
    EXPECT_TRUE(DDCreateSurface(&s, w, h, 0, 0, memType, 0, 0));
    Paint(&s, f);
    return s;
  }
  DDSURFACEDATA& Filled(int32_t w, int32_t h, uint32_t value) {
    return Made(w, h, [value](int32_t, int32_t) { return value; });
  }
  void TearDown() override {
    for (DDSURFACEDATA& s : surfaces_) DDReleaseSurface(&s);
    surfaces_.clear();
    MediaFixture::TearDown();
  }
  std::list<DDSURFACEDATA> surfaces_;
};

inline uint32_t Pack565(uint32_t r, uint32_t g, uint32_t b) { return r << 11 | g << 5 | b; }
inline uint32_t Pack1555(uint32_t r, uint32_t g, uint32_t b) {
  return 0x8000u | r << 10 | g << 5 | b;
}

// A blend table whose steps are easy to follow and never settle at once:
// entry a x 256 + b is (3a + b + 1) mod 256.
inline void FillDepthBlendTable() {
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t b = 0; b < 256; ++b) g_BlendTable[a * 256 + b] = (3 * a + b + 1) & 0xFF;
}
