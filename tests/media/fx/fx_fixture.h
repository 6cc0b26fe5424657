#pragma once
// The per-pixel effect tests: the layer at 32 bits in either mode with the
// transparent colour magenta, pictures painted pixel by pixel, and small
// arrays of 8- and 16-bit pixels with hand-made rules for the depths the
// layer does not run at yet.
#include <cstdint>
#include <vector>

#include "media/fx/fx_loops.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/media_fixture.h"

class FxBase : public MediaFixture {
 public:
  bool Texture() const { return mode_ == Mode::kTexture; }
  // A transparent source pixel of the mode, and an opaque one of a colour.
  uint32_t Key() const { return Texture() ? 0u : 0xFF00FFu; }
  uint32_t Opaque(uint32_t rgb) const { return Texture() ? 0xFF000000u | rgb : rgb; }
  bool IsKey(uint32_t p) const { return Texture() ? (p >> 24) == 0 : p == 0xFF00FFu; }
  // A computed colour as the mode writes it over `old`.
  uint32_t Written(uint32_t old, uint32_t rgb) const {
    return (Texture() ? 0xFF000000u : old & 0xFF000000u) | (rgb & 0x00FFFFFFu);
  }

  // A surface painted with f: texture mode a render target (or a plain
  // texture), surface mode a video-memory surface; with `colorKey` plain
  // blits leave out the transparent colour.
  void Make(DDSURFACEDATA* s, int32_t w, int32_t h, const PixelFn& f,
            int32_t nMemType = DTMEMORYTYPE_VIDEO_RT, int32_t colorKey = 0) {
    ASSERT_TRUE(DDCreateSurface(s, w, h, colorKey, 0, nMemType, 0, 0));
    Paint(s, f);
  }

 protected:
  void Start(Mode mode) {
    mode_ = mode;
    ASSERT_TRUE(Init(mode));
    DDSetTransmit(255, 0, 255);
  }

 private:
  Mode mode_ = Mode::kTexture;
};

// In both modes (the suites below are instantiated with FX_BOTH_MODES).
class FxFixture : public FxBase, public ::testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    FxBase::SetUp();
    Start(GetParam());
  }
};
// In one mode.
class FxTextureMode : public FxBase {
 protected:
  void SetUp() override {
    FxBase::SetUp();
    Start(Mode::kTexture);
  }
};
class FxSurfaceMode : public FxBase {
 protected:
  void SetUp() override {
    FxBase::SetUp();
    Start(Mode::kSurface);
  }
};

// Pixels of one depth in an array, seen as a locked surface.
template <typename T>
struct PixelArray {
  int32_t w = 0;
  int32_t h = 0;
  std::vector<T> px;
  PixelArray(int32_t width, int32_t height, const PixelFn& f) : w(width), h(height) {
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) px.push_back(static_cast<T>(f(x, y)));
  }
  FXVIEW View() { return FXVIEW{px.data(), w, static_cast<int32_t>(sizeof(T)), w, h}; }
  uint32_t At(int32_t x, int32_t y) const { return px[static_cast<size_t>(y * w + x)]; }
};

// Surface mode at 16 bits: the screen's R5G6B5, transparent value given.
inline PIXELRULES SurfaceRules16(uint32_t transmit) {
  PIXELRULES r;
  r.bTexture = 0;
  r.nBpp = 16;
  r.dwTransmit = transmit;
  r.fmtTexture = PixelFormatFromMasks(0xF800, 0x07E0, 0x001F, 0);
  return r;
}
// Texture mode at 16 bits: A1R5G5B5 textures, an R5G6B5 full-screen back
// buffer when `fullScreenBack`.
inline PIXELRULES TextureRules16(bool fullScreenBack) {
  PIXELRULES r;
  r.bTexture = 1;
  r.nBpp = 16;
  r.bFullScreenBack = fullScreenBack;
  r.fmtTexture = PIXELFORMATINFO{10, 5, 0, 15, 31, 31, 31, 1};
  r.fmtBack = PIXELFORMATINFO{11, 5, 0, 16, 31, 63, 31, 0};
  return r;
}
// Surface mode at 8 bits: palette numbers, transparent number given.
inline PIXELRULES SurfaceRules8(uint32_t transmit) {
  PIXELRULES r;
  r.bTexture = 0;
  r.nBpp = 8;
  r.dwTransmit = transmit;
  return r;
}

inline uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r << 16 | g << 8 | b; }

// Each test file runs its suites in both modes.
#define FX_BOTH_MODES(suite)                                                                \
  INSTANTIATE_TEST_SUITE_P(Modes, suite, ::testing::Values(Mode::kTexture, Mode::kSurface), \
                           [](const auto& info) { return std::string(ModeName(info.param)); })
