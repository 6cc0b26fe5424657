// A whole scene per mode, presented headless and compared pixel for pixel
// with its golden image (tests/media/golden/scene_<mode>.png).  The golden
// images were made by this test and checked by eye; PLAYER_UPDATE_GOLDEN=1
// writes them again from what the layer draws now.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/frame_timing.h"
#include "media/draw/image_writer.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/media/golden_image.h"
#include "tests/media/media_fixture.h"
#include "tests/media/png_reader.h"
#include "tests/support/fake_clock.h"

namespace {

constexpr int32_t kW = 160;
constexpr int32_t kH = 120;
constexpr uint32_t kDdGoldenKey = 0xFF00FF;

// Two 16 x 16 tiles: a blue checker and a green ramp.
uint32_t Tiles(int32_t x, int32_t y) {
  if (x < 16) return ((x / 4 + y / 4) % 2) ? 0x203060u : 0x304080u;
  return 0x200000u | uint32_t(0x10 + 8 * ((x + y) % 16)) << 8 | 0x18u;
}

// Three 16 x 16 frames of an arrow pointing right, with an eye above its
// middle so that a turned frame shows which way it was turned.
uint32_t DdGoldenSprite(int32_t x, int32_t y) {
  static const uint32_t kColours[] = {0xE03030, 0x30C030, 0xE0C020};
  const int32_t f = x / 16;
  const int32_t u = x % 16;
  const bool body = u >= 2 && u <= 9 && y >= 6 && y <= 9;
  const bool head = u >= 9 && u <= 14 && 2 * std::abs(2 * y - 15) <= 4 * (15 - u);
  if (u == 11 && y == 5) return 0x101010u;
  if (body || head) return kColours[f];
  return kDdGoldenKey;
}


struct Captured {
  static inline std::vector<uint32_t> frame;
  static bool Sink(const uint32_t* pixels, int32_t width, int32_t height, int32_t pitch) {
    frame.clear();
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x)
        frame.push_back(pixels[static_cast<size_t>(y) * pitch + x] | 0xFF000000u);
    return width == kW && height == kH;
  }
};

class GoldenScene : public ModeFixture {
 protected:
  testing_support::FakeClock clock_{1000};
};

void DrawScene(DDSURFACEDATA& tiles, DDSURFACEDATA& sprite, DDSURFACEDATA& view,
               DDSURFACEDATA& block) {
  DDSURFACEDATA* back = &g_DDBackBuffer;
  // The first part is drawn in the virtual mode (texture mode only).
  DDSetVirtualMode(1);
  for (int32_t ty = 0; ty < 8; ++ty)
    for (int32_t tx = 0; tx < 10; ++tx)
      DDBlt(back, tx * 16, ty * 16, 16, 16, &tiles, ((tx + ty) % 2) * 16, 0, 0);
  // Keyed sprites, one hanging out on the left.
  DDBlt(back, 8, 8, 16, 16, &sprite, 0, 0, 1);
  DDBlt(back, -6, 30, 16, 16, &sprite, 16, 0, 1);
  // A frame through the mirrored view, whole and the left half.
  DDBlt(back, 28, 8, 16, 16, &view, 0, 0, 1);
  DDBlt(back, 48, 8, 8, 16, &view, 32, 0, 1);
  // Stretched twice, and stretched mirrored (surface mode draws no mirror).
  DDStretchBlt(back, 60, 8, 32, 32, &sprite, 16, 0, 16, 16, 1);
  DDStretchBlt(back, 96, 8, 32, 16, &sprite, 48, 0, -16, 16, 1);
  // Flashes.
  DDBltEx(back, 8, 50, 16, 16, &sprite, 0, 0, 1, DDBLTEXPARAM{0xFF606060, D3DTOP_ADD});
  DDBltEx(back, 28, 50, 16, 16, &sprite, 0, 0, 1, DDBLTEXPARAM{0xFF606060, D3DTOP_SUBTRACT});
  // Half translucent.
  DDSetDiffuse(0x80FFFFFF);
  DDSetAlphaOp(D3DTOP_MODULATE);
  DDBlt(back, 48, 50, 32, 16, &tiles, 0, 0, 0);
  DDResetDiffuse();
  DDResetAlphaOp();
  // Queued by depth: the block (never registered), the tiles, the sprite,
  // though submitted the other way round.
  DDBeginQueue(1);
  DDSetQueueDepth(&tiles);
  DDSetQueueDepth(&sprite);
  DDBlt(back, 96, 48, 16, 16, &sprite, 32, 0, 1);
  DDBlt(back, 90, 42, 16, 16, &tiles, 16, 0, 0);
  DDBlt(back, 100, 56, 8, 8, &block, 0, 0, 0);
  DDFlushQueue();
  // A batch of fills: a frame and a translucent bar.
  DDBeginQuadBatch();
  DDFillRect(back, 4, 80, 80, 2, 2);
  DDFillRect(back, 4, 100, 80, 2, 2);
  DDFillRect(back, 4, 80, 2, 22, 2);
  DDFillRect(back, 82, 80, 2, 22, 2);
  DDFillRectColor(back, 8, 86, 60, 8, 0x80FFFFFF);
  DDEndQuadBatch();
  // An opaque blit of the keyed sprite: in the virtual mode its key is the
  // virtual back buffer's (transparent black, shown black) ...
  DDBlt(back, 120, 80, 16, 16, &sprite, 0, 0, 0);
  DDSetVirtualMode(0);
  // ... and on the back buffer itself the transparent colour.
  DDBlt(back, 138, 80, 16, 16, &sprite, 0, 0, 0);
}

TEST_P(GoldenScene, MatchesItsGoldenImage) {
  const Mode mode = GetParam();
  ResetFrameTiming();
  ASSERT_TRUE(Init(mode, true, kW, kH));
  DDSetPresentSink(&Captured::Sink);
  Captured::frame.clear();
  DDSetTransmit(255, 0, 255);
  g_Palette[2] = PALETTEENTRY{0xF0, 0xF0, 0x40, 0};
  g_Palette[3] = PALETTEENTRY{0xC0, 0x40, 0xC0, 0};
  Write("tiles.bmp", Bmp24(32, 16, Tiles));
  Write("sprite.bmp", Bmp24(48, 16, DdGoldenSprite));
  DDSURFACEDATA tiles, sprite, view, block;
  ASSERT_EQ(DDCreateSurfaceFromFile(&tiles, "tiles.bmp", 0, 32, 0, 0, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(DDCreateSurfaceFromFile(&sprite, "sprite.bmp", 1, 32, 0, 0, 0, 0, 0, 0, 0), 0);
  // Texture mode draws the view from the sheet's texture; surface mode
  // loads it mirrored.
  view.lpAlias = &sprite;
  ASSERT_EQ(DDCreateSurfaceFromFile(&view, "sprite.bmp", 1, 32, 0, 0, 1, 0, 16, 0, 0), 0);
  ASSERT_TRUE(DDCreateSurface(&block, 8, 8, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
  DDFillSurface(&block, 3);

  DrawScene(tiles, sprite, view, block);
  PresentFrame(60, 0);
  ASSERT_EQ(Captured::frame.size(), size_t{kW * kH});

  ExpectGolden(std::string("scene_") + ModeName(mode), Captured::frame, kW, kH);
}

INSTANTIATE_TEST_SUITE_P(Modes, GoldenScene, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

}  // namespace
