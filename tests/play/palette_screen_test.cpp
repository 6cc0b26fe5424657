// The stage's work on a palette screen (surface mode at 8 bits): the
// colour tone blends the screen palette and shows it, and every stage
// set-up shows the saved palette again.
#include <gtest/gtest.h>

#include <array>

#include "media/draw/dd_globals.h"
#include "media/draw/dd_init.h"
#include "media/fx/fx_palette.h"
#include "play/draw/color_tone.h"
#include "tests/play/scene_fixture.h"
#include "tests/play/stage_picture_fixture.h"

namespace {

// A palette whose entries all differ: the saved one of these tests.
PALETTE SavedScreenPalette() {
  PALETTE p{};
  for (int32_t i = 0; i < 256; ++i)
    p[static_cast<size_t>(i)] =
        PALETTEENTRY{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                     static_cast<uint8_t>((i * 5) & 0xFF), 0};
  return p;
}

uint32_t PackEntry(const PALETTEENTRY& e) {
  return uint32_t{e.peRed} << 16 | uint32_t{e.peGreen} << 8 | e.peBlue;
}

// Entry by entry: the colours (flags apart) of `p` against `want`.
void ExpectColours(const PALETTE& p, const PALETTE& want, const char* which) {
  for (size_t i = 0; i < 256; ++i)
    ASSERT_EQ(PackEntry(p[i]), PackEntry(want[i])) << which << " entry " << i;
}

// The layer full screen at `bpp` bits in surface mode.
bool StartSurfaceScreen(int32_t bpp) {
  return DDInit(0, g_hMainWindow, 640, 480, bpp, 0, 0, 1, 60, 0, nullptr, nullptr, 0) != 0;
}

class PaletteScreenTone : public StagePictureTest {
 protected:
  cColorTone& Tone() { return scene_->m_ColorTone; }
  void Set(std::array<int32_t, 8> p) { Tone().Set(p.data()); }
  void StartPalette() {
    ASSERT_TRUE(StartSurfaceScreen(8));
    ASSERT_EQ(g_DDConfig.nBpp, 8);
    g_PaletteSaved = SavedScreenPalette();
    g_Palette = g_PaletteSaved;
    g_lpDD->Palette = g_PaletteSaved;
  }
  // The saved palette blended toward (r, g, b) with the saved colours'
  // weight `factor` of 256.
  static PALETTE Blended(int32_t factor, uint8_t r, uint8_t g, uint8_t b) {
    PALETTE want{};
    const PALETTE saved = SavedScreenPalette();
    auto mix = [factor](int32_t colour, int32_t from) {
      return static_cast<uint8_t>((colour * (256 - factor) + factor * from) >> 8);
    };
    for (size_t i = 0; i < 256; ++i)
      want[i] = PALETTEENTRY{mix(r, saved[i].peRed), mix(g, saved[i].peGreen),
                             mix(b, saved[i].peBlue), 1};
    return want;
  }
};

// The tone's blend is what the next frame shows: the screen's palette takes
// it with the current one, and a frozen frame changes neither.
TEST_F(PaletteScreenTone, TheBlendIsSetOnTheScreen) {
  StartPalette();
  Set({255, 0, 0, 50, 0, 0, 0, 0});  // half strength at once: 255 - 127.5
  scene_->DrawColorTone(0);
  EXPECT_EQ(Tone().m_nAlpha, 127);
  const PALETTE want = Blended(127, 255, 0, 0);
  ExpectColours(g_Palette, want, "current");
  ExpectColours(g_lpDD->Palette, want, "screen");
  Set({0, 0, 255, 100, 0, 0, 0, 0});
  scene_->DrawColorTone(1);
  ExpectColours(g_lpDD->Palette, want, "frozen screen");
}

// A flash ends each round on the palette as saved, exactly, on the screen
// too; after the last round the tone ends and the palette stays so.
TEST_F(PaletteScreenTone, AFlashRestoresTheSavedColoursExactly) {
  StartPalette();
  Set({0, 0, 0, 100, 0, 1, 1, 2});  // black, 6 frames a round, two rounds
  for (int32_t frame = 0; frame < 4; ++frame) scene_->DrawColorTone(0);
  EXPECT_EQ(PackEntry(g_lpDD->Palette[200]), PackEntry(Blended(127, 0, 0, 0)[200]));
  for (int32_t frame = 4; frame < 7; ++frame) scene_->DrawColorTone(0);
  EXPECT_EQ(Tone().m_nFlashesDone, 1);
  ExpectColours(g_Palette, SavedScreenPalette(), "current");
  ExpectColours(g_lpDD->Palette, SavedScreenPalette(), "screen");
  for (int32_t frame = 0; frame < 7; ++frame) scene_->DrawColorTone(0);
  EXPECT_EQ(Tone().m_bActive, 0);
  ExpectColours(g_lpDD->Palette, SavedScreenPalette(), "screen at the end");
}

// At 16 bits surface mode has no palette to blend: the tone ends at once
// and neither palette changes.
TEST_F(PaletteScreenTone, SixteenBitsEndsTheToneAtOnce) {
  ASSERT_TRUE(StartSurfaceScreen(16));
  g_PaletteSaved = SavedScreenPalette();
  g_Palette = g_PaletteSaved;
  Set({255, 0, 0, 100, 0, 0, 0, 0});
  scene_->DrawColorTone(0);
  EXPECT_EQ(Tone().m_bActive, 0);
  ExpectColours(g_Palette, SavedScreenPalette(), "current");
}

class PaletteScreenStage : public SceneFixture {};

// Every stage set-up puts the saved palette back on a palette screen, the
// tone of the stage before undone; other depths leave the palettes alone.
TEST_F(PaletteScreenStage, SetUpShowsTheSavedPalette) {
  MakeStage({"..........", ".H........", "##########"});
  const struct {
    int32_t bpp;
    bool shown;
  } cases[] = {{8, true}, {16, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bpp);
    ASSERT_TRUE(StartSurfaceScreen(c.bpp));
    g_PaletteSaved = SavedScreenPalette();
    DDBlendPalette(g_Palette, 0, 255, 40, 200, 10, 10, g_PaletteSaved);  // a tone left over
    const PALETTE toned = g_Palette;
    g_lpDD->Palette = toned;
    game_ = std::make_unique<cSceneGame>();
    game_->SetStage(0, 1);
    ExpectColours(g_Palette, c.shown ? SavedScreenPalette() : toned, "current");
    ExpectColours(g_lpDD->Palette, c.shown ? SavedScreenPalette() : toned, "screen");
    game_.reset();
    DDRelease();
  }
}

}  // namespace
