// One scene of texture mode drawn at 32 and at 16 bits: the 16-bit frame
// is the 32-bit one with each channel put through the 16-bit rules.
#include <algorithm>

#include "core/frame_timing.h"
#include "media/text/font.h"
#include "platform/cp932_literal.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/media/draw/depth_helpers.h"
#include "tests/media/media_fixture.h"
#include "tests/support/fake_clock.h"

namespace {

// The scene's palette: entry 0 is the transparent colour, and no other
// entry equals it or narrows to its 16-bit value.
const std::vector<uint32_t> kOraclePalette = {0xFF00FF, 0xC8283C, 0x1EDC5A, 0x5A64FA, 0xFFFFFF,
                                              0x0A141E, 0x7B4DC9, 0xFAC803, 0x4080C0, 0xF8F8F0};

uint32_t SpriteIndex(int32_t x, int32_t y) {
  return x == 0 || y == 0 || (x + y) % 5 == 0 ? 0u : 1u + uint32_t(x * 3 + y) % 9;
}
uint32_t SheetIndex(int32_t x, int32_t y) { return uint32_t(x % 8 + y * 2 + x / 8) % 10; }

struct OracleFrames {
  static inline std::vector<uint32_t> last;
  static bool Sink(const uint32_t* pixels, int32_t width, int32_t height, int32_t pitch) {
    last = ShownColours(pixels, width, height, pitch);
    return true;
  }
};

constexpr int32_t kOracleW = 64;
constexpr int32_t kOracleH = 48;
// The one rectangle filled straight onto the back buffer (drawn last).
constexpr int32_t kFillX = 56, kFillY = 40;

class TextureOracle : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    DDSetPresentSink(&OracleFrames::Sink);
    ResetFrameTiming();
    Write("sprite.bmp", Bmp8(8, 6, kOraclePalette, SpriteIndex));
    Write("sheet.bmp", Bmp8(16, 6, kOraclePalette, SheetIndex));
  }
  // The scene at the depth, as the window is shown it.
  std::vector<uint32_t> Draw(int32_t bpp, bool windowed) {
    OracleFrames::last.clear();
    EXPECT_TRUE(DDInit(1, g_hMainWindow, kOracleW, kOracleH, bpp, 0, windowed ? 1 : 0, 1, 60, 0,
                       nullptr, nullptr, 0));
    DDSetTransmit(255, 0, 255);
    for (size_t i = 0; i < kOraclePalette.size(); ++i) {
      const uint32_t c = kOraclePalette[i];
      g_Palette[i] = PALETTEENTRY{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0};
    }
    DDSURFACEDATA sprite, plain, mirrored, sheet, view, background, canvas;
    EXPECT_EQ(DDCreateSurfaceFromFile(&sprite, "sprite.bmp", 1, bpp, 0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(DDCreateSurfaceFromFile(&plain, "sprite.bmp", 1, bpp, 1, DTMEMORYTYPE_SYSTEM, 0, 0, 0,
                                      0, 0),
              0);
    EXPECT_EQ(DDCreateSurfaceFromFile(&mirrored, "sheet.bmp", 1, bpp, 0, 0, 0, 0, 8, 0, 0), 0);
    EXPECT_EQ(DDCreateSurfaceFromFile(&sheet, "sheet.bmp", 1, bpp, 0, 0, 0, 0, 0, 0, 0), 0);
    view.lpAlias = &sheet;
    EXPECT_EQ(DDCreateSurfaceFromFile(&view, "sheet.bmp", 1, bpp, 0, 0, 1, 0, 8, 0, 0), 0);
    EXPECT_TRUE(
        DDCreateSurface(&background, kOracleW, kOracleH, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    EXPECT_TRUE(DDCreateSurface(&canvas, 32, 24, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));

    DDSURFACEDATA* back = &g_DDBackBuffer;
    DDFillSurface(&background, 5);
    // Text from glyph sheets on the background picture.
    cFont sheets;
    EXPECT_TRUE(sheets.Create("ＭＳ ゴシック"_sj, 0, 12, 12, 14, 8, nullptr, 0, 0, nullptr, 1));
    EXPECT_TRUE(sheets.UsesSheets());
    sheets.Draw(&background, 34, 33,
                "Tx"_sj
                "字"_sj);
    sheets.Release();
    DDBlt(back, 0, 0, kOracleW, kOracleH, &background, 0, 0, 0);
    DDBlt(back, 2, 2, 8, 6, &sprite, 0, 0, 1);                  // keyed
    DDBlt(back, 12, 2, 8, 6, &sprite, 0, 0, 0);                 // opaque: the key shows
    DDStretchBlt(back, 22, 2, 16, 12, &sprite, 0, 0, 8, 6, 1);  // stretched
    DDStretchBlt(back, 40, 2, 8, 6, &sprite, 8, 0, -8, 6, 1);   // mirrored
    DDStretchBlt(back, 50, 2, 5, 9, &sprite, 1, 1, 7, 5, 1);    // squeezed and stretched
    DDBlt(back, 2, 16, 16, 6, &mirrored, 0, 0, 1);              // frames mirrored on loading
    DDBlt(back, 20, 16, 8, 6, &view, 0, 0, 1);                  // a mirrored view
    // Queued: the first surface registered is drawn first.
    DDBeginQueue(1);
    DDSetQueueDepth(&sprite);
    DDSetQueueDepth(&mirrored);
    DDBlt(back, 30, 16, 8, 6, &mirrored, 8, 0, 1);
    DDBlt(back, 34, 18, 8, 6, &sprite, 0, 0, 1);
    DDBlt(back, 44, 16, 8, 6, &sprite, 0, 0, 0);
    DDFlushQueue();
    // Palette fills on a keyed canvas, one cleared to transparent, some
    // batched; the canvas drawn keyed.
    DDFillSurface(&canvas, 2);
    DDFillRect(&canvas, 4, 4, 8, 8, 0);
    DDFillRect(&canvas, 10, 2, 6, 6, 7);
    DDBeginQuadBatch();
    DDFillRect(&canvas, 20, 10, 6, 6, 8);
    DDFillRect(&canvas, 22, 0, 3, 20, 9);
    DDEndQuadBatch();
    // Text on the canvas: its colour enters the canvas's fields as a
    // texel's would.
    cFont font;
    EXPECT_TRUE(font.Create("ＭＳ ゴシック"_sj, 0, 12, 12, 14, 7, nullptr, 0, 0, nullptr, 0));
    font.Draw(&canvas, 1, 9,
              "Tx"_sj
              "字"_sj);
    font.Release();
    DDBlt(back, 0, 24, 32, 24, &canvas, 0, 0, 1);
    DDBlt(back, 40, 26, 8, 6, &plain, 0, 0, 1);  // the pixel-by-pixel path
    DDFillRect(back, kFillX, kFillY, 8, 8, 6);

    testing_support::FakeClock clock{5000};
    PresentFrame(60, 0);
    for (DDSURFACEDATA* s : {&view, &sprite, &plain, &mirrored, &sheet, &background, &canvas})
      DDReleaseSurface(s);
    DDRelease();
    return OracleFrames::last;
  }
};

// A byte through a field of maximum m and back.
uint32_t ThroughField16(uint32_t c, uint32_t m) { return (c * m + 127) / 255 * 255 / m; }

// The 32-bit frame put through the 16-bit rules: texels enter 5-bit
// fields, and an R5G6B5 back buffer takes their green doubled; the fill
// straight onto the back buffer enters the back buffer's own fields.
std::vector<uint32_t> Expected16(const std::vector<uint32_t>& frame32, bool windowed) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < frame32.size(); ++i) {
    const int32_t x = int32_t(i % kOracleW), y = int32_t(i / kOracleW);
    const uint32_t p = frame32[i];
    const uint32_t r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
    uint32_t g16 = ThroughField16(g, 31);
    if (!windowed) {
      const bool fill = x >= kFillX && y >= kFillY;
      g16 = fill ? ThroughField16(g, 63) : (g * 31 + 127) / 255 * 2 * 255 / 63;
    }
    out.push_back(ThroughField16(r, 31) << 16 | g16 << 8 | ThroughField16(b, 31));
  }
  return out;
}

TEST_F(TextureOracle, SixteenBitFramesAreTheThirtyTwoBitFrameThroughTheFields) {
  const std::vector<uint32_t> frame32 = Draw(32, true);
  ASSERT_EQ(frame32.size(), size_t{kOracleW * kOracleH});
  // The scene draws something everywhere it should: the key shows where
  // the opaque blit met keyed texels, and the background elsewhere.
  EXPECT_EQ(frame32[2 * kOracleW + 12], 0xFF00FFu);
  EXPECT_EQ(frame32[kOracleW - 1], 0x0A141Eu);
  EXPECT_GT(std::count(frame32.begin() + 33 * kOracleW, frame32.end(), 0xFAC803u), 30);
  int32_t sheetInk = 0;
  for (int32_t y = 33; y < kOracleH; ++y)
    for (int32_t x = 34; x < kOracleW; ++x) sheetInk += frame32[y * kOracleW + x] == 0x4080C0u;
  EXPECT_GT(sheetInk, 30);
  std::vector<uint32_t> colours = frame32;
  std::sort(colours.begin(), colours.end());
  EXPECT_GE(std::unique(colours.begin(), colours.end()) - colours.begin(), 10);
  for (bool windowed : {true, false}) {
    SCOPED_TRACE(windowed ? "windowed" : "full screen");
    const std::vector<uint32_t> frame16 = Draw(16, windowed);
    const std::vector<uint32_t> expected = Expected16(frame32, windowed);
    ASSERT_EQ(frame16.size(), expected.size());
    EXPECT_NE(frame16, frame32);  // the fields show
    int32_t wrong = 0;
    for (size_t i = 0; i < expected.size() && wrong < 8; ++i)
      if (frame16[i] != expected[i]) {
        ++wrong;
        ADD_FAILURE() << "pixel (" << i % kOracleW << ", " << i / kOracleW << "): " << std::hex
                      << frame16[i] << " for " << expected[i] << " (32 bits: " << frame32[i] << ")";
      }
  }
}

}  // namespace
