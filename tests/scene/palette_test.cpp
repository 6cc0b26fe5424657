// Colour cycling, flash colours and the 8-bit palette variants.
#include "media/draw/dd_globals.h"
#include "media/draw/surface_lock.h"
#include "media/fx/fx_tint.h"
#include "platform/message_box.h"
#include "project/system_data.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/scene/scene_fixture.h"
#include "tests/support/utf8.h"

namespace {

// The values a run of calls reads (each before its step) and the calls that
// reported a completed cycle.
struct PingPongRun {
  std::vector<int32_t> values;
  std::vector<int32_t> completions;
};
PingPongRun RunPingPong(int32_t step, int32_t calls) {
  PingPongRun run;
  int32_t value = 0, direction = 0;
  for (int32_t i = 1; i <= calls; ++i) {
    run.values.push_back(value);
    if (PingPongStep(&value, &direction, step, 0, 255)) run.completions.push_back(i);
  }
  return run;
}

std::vector<int32_t> Range(int32_t from, int32_t to, int32_t by) {
  std::vector<int32_t> v;
  for (int32_t x = from; by > 0 ? x <= to : x >= to; x += by) v.push_back(x);
  return v;
}

TEST(PingPongStep, RunsUpAndDownAndReportsEachCycle) {
  std::vector<int32_t> step16 = Range(0, 240, 16);
  step16.push_back(240);
  for (int32_t v : Range(224, 16, -16)) step16.push_back(v);
  step16.push_back(16);
  step16.push_back(32);
  const struct {
    int32_t step, calls;
    std::vector<int32_t> values, completions;
  } cases[] = {
      {16, 33, step16, {31}},
      {100, 7, {0, 100, 200, 200, 100, 100, 200}, {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const PingPongRun run = RunPingPong(c.step, c.calls);
    EXPECT_EQ(run.values, c.values);
    EXPECT_EQ(run.completions, c.completions);
  }
}

uint32_t Pack(const PALETTEENTRY& e) {
  return uint32_t(e.peFlags) << 24 | uint32_t(e.peRed) << 16 | uint32_t(e.peGreen) << 8 | e.peBlue;
}
std::vector<uint32_t> Packed(const PALETTE& p) {
  std::vector<uint32_t> v;
  for (const PALETTEENTRY& e : p) v.push_back(Pack(e));
  return v;
}

class Cycling : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    saved_ = g_SystemData.nPaletteAnimStep;
    g_SystemData.nPaletteAnimStep = 16;
  }
  void TearDown() override {
    g_SystemData.nPaletteAnimStep = saved_;
    ManagerFixture::TearDown();
  }
  int32_t saved_ = 0;
};

TEST_F(Cycling, TextureModeSetsTheFlashColoursFromTheValuesBeforeTheirStep) {
  ASSERT_TRUE(InitScreen(Mode::kTexture));
  AnimatePalette();
  for (int32_t i = 1; i <= 9; ++i) EXPECT_EQ(uint32_t(g_FlashColor[i].nColor), 0xFF000000u);
  AnimatePalette();
  const struct {
    int32_t entry;
    uint32_t colour;
    int32_t op;
  } second[] = {
      {0, 0x00000000u, 0}, {1, 0xFF101010u, 7}, {2, 0xFF101010u, 10}, {3, 0xFF100000u, 7},
      {4, 0xFF001000u, 7}, {5, 0xFF000010u, 7}, {6, 0xFF101000u, 7},  {7, 0xFF100004u, 7},
      {8, 0xFF040010u, 7}, {9, 0xFF100000u, 7},
  };
  for (const auto& e : second) {
    SCOPED_TRACE(e.entry);
    EXPECT_EQ(uint32_t(g_FlashColor[e.entry].nColor), e.colour);
    EXPECT_EQ(g_FlashColor[e.entry].nColorOp, e.op);
  }
  // The 31st call completes the first cycle: the ninth entry turns green.
  for (int32_t call = 3; call <= 31; ++call) AnimatePalette();
  EXPECT_EQ(uint32_t(g_FlashColor[9].nColor), 0xFF100000u);
  AnimatePalette();
  EXPECT_EQ(uint32_t(g_FlashColor[9].nColor), 0xFF001000u);
  EXPECT_EQ(g_PaletteCycle.nPhase, 1);
}

// Surface mode turns the groups of four from 208 to 239 on every sixth
// call, only on an 8-bit screen (simulated here on the 32-bit renderer)
// with the project's switch on.
TEST_F(Cycling, SurfaceModeTurnsTheCyclingGroupsEverySixthCall) {
  const struct {
    int32_t bpp, sw;
    bool turns;
  } cases[] = {{32, 1, false}, {8, 0, false}, {8, 1, true}};
  const int32_t savedSwitch = g_SystemData.bPaletteAnim;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bpp * 10 + c.sw);
    ResetPaletteCycle();
    ASSERT_TRUE(InitScreen(Mode::kSurface));
    g_DDConfig.nBpp = c.bpp;
    g_SystemData.bPaletteAnim = c.sw;
    for (int32_t i = 0; i < 256; ++i) g_Palette[size_t(i)] = PALETTEENTRY{uint8_t(i), 0, 0, 0};
    g_lpDD->Palette = g_Palette;
    const std::vector<uint32_t> before = Packed(g_Palette);
    for (int32_t call = 0; call < 5; ++call) AnimatePalette();
    EXPECT_EQ(Packed(g_Palette), before);
    AnimatePalette();
    std::vector<uint32_t> want = before;
    if (c.turns) {
      for (size_t g = 208; g < 240; g += 4)
        want[g] = before[g + 1], want[g + 1] = before[g + 2], want[g + 2] = before[g + 3],
        want[g + 3] = before[g];
    }
    EXPECT_EQ(Packed(g_Palette), want);
    EXPECT_EQ(Packed(g_lpDD->Palette), want);
    EXPECT_EQ(g_FlashColor[1].nColor, 0);
    DDRelease();
  }
  g_SystemData.bPaletteAnim = savedSwitch;
}

// On a palette screen the drawn indices stay; the cycling turns the
// screen's entries, so the next present shows them in the turned colours.
TEST_F(Cycling, APaletteScreenShowsTheTurnedColoursAtTheNextPresent) {
  const int32_t savedSwitch = g_SystemData.bPaletteAnim;
  g_SystemData.bPaletteAnim = 1;
  ASSERT_TRUE(DDInit(0, g_hMainWindow, 640, 480, 8, 0, 0, 1, 60, 0, nullptr, nullptr, 0));
  ASSERT_EQ(g_DDConfig.nBpp, 8);
  ASSERT_EQ(g_lpDD->FlipChain.size(), 2u);  // each flip shows the picture drawn
  for (int32_t i = 0; i < 256; ++i)
    g_Palette[size_t(i)] = PALETTEENTRY{uint8_t(i), uint8_t(i ^ 0x55), uint8_t(255 - i), 0};
  g_lpDD->Palette = g_Palette;
  {
    cSurfaceLock lock(&g_DDBackBuffer);
    ASSERT_TRUE(lock.Locked());
    lock.Put(0, 0, 208);
    lock.Put(1, 0, 211);
  }
  auto shown = [](size_t x) { return PresentedFrames::last.at(x); };
  auto colour = [](int32_t i) {
    return uint32_t(i) << 16 | uint32_t(i ^ 0x55) << 8 | uint32_t(255 - i);
  };
  PresentFrame(60, 0);
  EXPECT_EQ(shown(0), colour(208));
  for (int32_t call = 0; call < 6; ++call) AnimatePalette();
  PresentFrame(60, 0);  // two flips bring the drawn picture back to the front
  PresentFrame(60, 0);
  EXPECT_EQ(shown(0), colour(209));
  EXPECT_EQ(shown(1), colour(208));
  cSurfaceLock lock(&g_DDPrimary);
  EXPECT_EQ(lock.Get(0, 0), 208u);
  g_SystemData.bPaletteAnim = savedSwitch;
}

// Entry i of the generated palette.
PALETTEENTRY Entry(int32_t i) {
  return PALETTEENTRY{uint8_t(i), uint8_t(255 - i), uint8_t(i * 3), 0};
}

// Entry i as the palette file loads it at 8 bits: 0..9 and 246..255
// PC_EXPLICIT, the others PC_RESERVED.
PALETTEENTRY Loaded(int32_t i) {
  PALETTEENTRY e = Entry(i);
  e.peFlags = i <= 9 || i >= 246 ? PC_EXPLICIT : PC_RESERVED;
  return e;
}

class HbtPalette : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    std::vector<uint32_t> table;
    for (int32_t i = 0; i < 256; ++i) {
      const PALETTEENTRY e = Entry(i);
      table.push_back(uint32_t(e.peRed) << 16 | uint32_t(e.peGreen) << 8 | e.peBlue);
    }
    dir_.MakeDir("bmp");
    dir_.MakeDir("bmp/plt");
    dir_.MakeDir("bmp/hbt");
    Write("bmp/plt/Palette.bmp", Bmp8(16, 24, table, [](int32_t x, int32_t y) -> uint32_t {
            return y < 8 ? 0 : static_cast<uint32_t>(16 * (y - 8) + x);
          }));
    for (int32_t i = 0; i < 65536; ++i) blend_.push_back(char((i * 7 + i / 256) & 0xFF));
    for (const char* name :
         {"bmp/hbt/hbt00.dat", "bmp/hbt/hbt03.dat", "bmp/hbt/hbt12.dat", "bmp/hbt/hbt23.dat"})
      Write(name, blend_);
  }
  // A surface-mode screen as an 8-bit one: the palette as loaded from the
  // picture's colour table, the screen's entry 255 marked.
  void EightBitScreen() {
    ASSERT_TRUE(InitScreen(Mode::kSurface));
    g_DDConfig.nBpp = 8;
    for (int32_t i = 0; i < 256; ++i) g_PaletteSaved[size_t(i)] = Entry(i);
    g_lpDD->Palette[255] = PALETTEENTRY{1, 2, 3, 4};
    g_BlendTable.fill(0);
  }
  std::string blend_;
};

TEST_F(HbtPalette, VariantsTurnOrFillTheTwelveBlocks) {
  const struct {
    int32_t variant;
    int32_t (*source)(int32_t entry);  // the loaded entry that lands at `entry`
  } cases[] = {
      {0, [](int32_t e) { return e; }},
      {3, [](int32_t e) { return 16 + (e - 16 + 48) % 192; }},
      {12, [](int32_t e) { return 16 + (e - 16) % 16; }},
      {23, [](int32_t e) { return 192 + (e - 16) % 16; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    EightBitScreen();
    ASSERT_EQ(LoadHbtPalette(c.variant), 1);
    EXPECT_EQ(std::string(g_BlendTable.begin(), g_BlendTable.end()), blend_);
    for (int32_t i = 0; i < 256; ++i) {
      SCOPED_TRACE(i);
      const PALETTEENTRY want = i >= 16 && i <= 207 ? Loaded(c.source(i)) : Loaded(i);
      EXPECT_EQ(Pack(g_Palette[size_t(i)]), Pack(want));
      EXPECT_EQ(Pack(g_PaletteSaved[size_t(i)]), Pack(want));
      if (i < 255) {
        EXPECT_EQ(Pack(g_lpDD->Palette[size_t(i)]), Pack(want));
      }
    }
    // Entry 255 as the palette file's load set it (the arrangement sets
    // 0..254 only).
    EXPECT_EQ(Pack(g_lpDD->Palette[255]), Pack(Loaded(255)));
    DDRelease();
  }
}

TEST_F(HbtPalette, AMissingTableIsShownAndOtherModesLoadNothing) {
  EightBitScreen();
  EXPECT_EQ(LoadHbtPalette(5), 0);
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].text, Utf8(u8"bmp\\hbt\\hbt05.dat の読み込みに失敗！"));
  EXPECT_EQ(g_BlendTable[1], 0);
  DDRelease();
  for (Mode mode : {Mode::kSurface, Mode::kTexture}) {
    ASSERT_TRUE(InitScreen(mode));
    EXPECT_EQ(LoadHbtPalette(3), 1);
    EXPECT_EQ(g_BlendTable[1], 0);
    DDRelease();
  }
}

}  // namespace
