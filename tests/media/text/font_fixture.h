#pragma once
// Fonts on a 320 x 240 layer of either mode, with the palette of the
// system fonts' colours: 0 the transparent colour, 2 a dark background,
// 240 the frame line, 241 the text.  Fonts and surfaces made here are
// released before the layer.
#include <list>
#include <string>
#include <vector>

#include "media/text/font.h"
#include "platform/cp932_literal.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/media_fixture.h"

constexpr uint32_t kBackground = 0xFF203050u;
constexpr uint32_t kText = 0xFFF0F0E0u;
constexpr uint32_t kFrameLine = 0xFFC08040u;

// Face names: one fixed-pitch, one proportional.
constexpr const char* kFixedFace = "ＭＳ ゴシック"_sj;
constexpr const char* kPropFace = "ＭＳ Ｐゴシック"_sj;

class FontFixture : public ModeFixture {
 protected:
  void SetUp() override {
    ModeFixture::SetUp();
    ASSERT_TRUE(Init(GetParam(), true, 320, 240));
    DDSetTransmit(255, 0, 255);
    g_Palette[0] = PALETTEENTRY{255, 0, 255, 0};
    g_Palette[2] = PALETTEENTRY{0x20, 0x30, 0x50, 0};
    g_Palette[240] = PALETTEENTRY{0xC0, 0x80, 0x40, 0};
    g_Palette[241] = PALETTEENTRY{0xF0, 0xF0, 0xE0, 0};
  }
  void TearDown() override {
    fonts_.clear();
    surfaces_.clear();
    ModeFixture::TearDown();
  }

  cFont& Font(const std::string& face, int32_t height, int32_t spacing, int32_t lineHeight,
              int32_t fast = 0, DDSURFACEDATA* icons = nullptr, DDSURFACEDATA* frame = nullptr) {
    cFont& f = fonts_.emplace_back();
    EXPECT_TRUE(f.Create(face, 0, height, spacing, lineHeight, 241, frame, 1, 240, icons, fast));
    return f;
  }
  // A render target (texture mode) or video surface filled with colour 2.
  DDSURFACEDATA& Canvas(int32_t w, int32_t h, int32_t memType = DTMEMORYTYPE_VIDEO_RT) {
    DDSURFACEDATA& s = surfaces_.emplace_back();
    EXPECT_TRUE(DDCreateSurface(&s, w, h, 0, 0, memType, 0, 0));
    DDFillSurface(&s, 2);
    return s;
  }
  DDSURFACEDATA& Painted(int32_t w, int32_t h, int32_t colorKey, const PixelFn& f) {
    DDSURFACEDATA& s = surfaces_.emplace_back();
    EXPECT_TRUE(MakePainted(&s, w, h, colorKey, f));
    return s;
  }
  // The pixels as opaque colours, the same in both modes.
  static std::vector<uint32_t> Opaque(DDSURFACEDATA* s) {
    std::vector<uint32_t> p = Pixels(s);
    for (uint32_t& v : p) v |= 0xFF000000u;
    return p;
  }
  // The pixels of one rectangle, opaque.
  static std::vector<uint32_t> Area(DDSURFACEDATA* s, int32_t x, int32_t y, int32_t w, int32_t h) {
    std::vector<uint32_t> all = Opaque(s), out;
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + w; ++i)
        out.push_back(all[static_cast<size_t>(j * s->nWidth + i)]);
    return out;
  }
  static int32_t Count(const std::vector<uint32_t>& p, uint32_t colour) {
    int32_t n = 0;
    for (uint32_t v : p) n += v == colour;
    return n;
  }

  std::list<cFont> fonts_;
  std::list<DDSURFACEDATA> surfaces_;
};

#define FONT_MODES(Suite)                                                                   \
  INSTANTIATE_TEST_SUITE_P(Modes, Suite, ::testing::Values(Mode::kTexture, Mode::kSurface), \
                           [](const auto& info) { return std::string(ModeName(info.param)); })
