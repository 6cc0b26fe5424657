// Characters on a palette screen (surface mode at 8 bits) and at 16 bits:
// the lens's work square, the blur drawn as a tint toward colour 31, and
// the hero's boxes in their fixed colour.
#include <gtest/gtest.h>

#include <set>

#include "media/draw/dd_globals.h"
#include "media/draw/dd_init.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/draw/surface_lock.h"
#include "media/fx/fx_tint.h"
#include "content/ed_cond.h"
#include "play/draw/object_draw.h"
#include "play/draw/sprite.h"
#include "project/system_data.h"
#include "tests/play/chara_draw_fixture.h"

namespace {

constexpr uint8_t kSpriteIndex = 100;
constexpr uint8_t kScreenIndex = 1;

class PaletteScreenChara : public CharaDrawFixture {
 protected:
  void TearDown() override {
    g_BlendTable.fill(0);
    g_SystemData.bPaletteAnim = 0;
    CharaDrawFixture::TearDown();
  }
  // The layer full screen at `bpp` bits on a w x h screen, the character
  // sheets holding the picture's round shape in one value on the
  // transparent value 0, the screen filled with value 1.
  void StartAt(int32_t bpp, int32_t w, int32_t h) {
    ASSERT_TRUE(DDInit(0, g_hMainWindow, w, h, bpp, 0, 0, 1, 60, 0, nullptr, nullptr, 0));
    ASSERT_EQ(g_DDConfig.nBpp, bpp);
    width_ = w;
    height_ = h;
    g_DDTransmit = 0;
    for (int32_t row : {4, 5, 22, 23}) {
      DDSURFACEDATA* s = &g_SystemSurface[row];
      ASSERT_TRUE(DDCreateSurface(s, 64, 64, 1, 1, DTMEMORYTYPE_VIDEO_RT, 0, 0));
      Paint(s, [](int32_t x, int32_t y) -> uint32_t {
        return x < 32 && y < 32 && SpritePixel(x, y) != 0 ? kSpriteIndex : 0;
      });
    }
    SelectSpriteSurfaces();
    Paint(&g_DDBackBuffer, [](int32_t, int32_t) -> uint32_t { return kScreenIndex; });
  }
  template <typename Fn>
  static void Paint(DDSURFACEDATA* s, Fn fn) {
    cSurfaceLock lock(s);
    ASSERT_TRUE(lock.Locked());
    for (int32_t y = 0; y < lock.m_nHeight; ++y)
      for (int32_t x = 0; x < lock.m_nWidth; ++x) lock.Put(x, y, fn(x, y));
  }
  static uint32_t Value(DDSURFACEDATA* s, int32_t x, int32_t y) {
    cSurfaceLock lock(s);
    return lock.Locked() ? lock.Get(x, y) : 0xFFFFFFFFu;
  }
};

// The lens clears its picture's work surface over a square of side 2r on a
// palette screen and 4r at 16 bits (r = (2 + 16) x sqrt 2, cut: 25).
TEST_F(PaletteScreenChara, LensWorkSquareByDepth) {
  const struct {
    int32_t bpp, side;
  } cases[] = {{8, 50}, {16, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bpp);
    StartAt(c.bpp, 96, 80);
    SetEffects({{12, 10, 20, 5, 2, 0}});
    cNpc& n = AddNpc(24, 16);
    n.m_CharaEffect.Start(1, 0, 0);
    n.Draw(&g_DDBackBuffer, 0);
    const DDSURFACEDATA& work = g_SystemSurface[kSysRowWorkCopy];
    EXPECT_EQ(work.nWidth, c.side);
    EXPECT_EQ(work.nHeight, c.side);
    TearDown();
    SetUp();
  }
}

// Blur on a palette screen is a tint toward colour 31: each of the v steps
// takes the blend table's entry of the pixel and 31; the screen around it
// stays.  At 16 bits no tint is drawn through the table.
TEST_F(PaletteScreenChara, BlurTintsTowardColourThirtyOne) {
  StartAt(8, 80, 64);
  g_BlendTable.fill(7);
  g_BlendTable[kSpriteIndex * 256 + 31] = 150;
  g_BlendTable[150 * 256 + 31] = 160;
  g_BlendTable[160 * 256 + 31] = 170;
  SetEffects({{16, 10, 2, 2, 0, 0}});  // strength 2 throughout
  cNpc& n = AddNpc(24, 16);
  n.m_CharaEffect.Start(1, 0, 0);
  n.Draw(&g_DDBackBuffer, 0);
  for (int32_t y = 0; y < 64; ++y)
    for (int32_t x = 0; x < 80; ++x) {
      const bool inside = x >= 24 && x < 56 && y >= 16 && y < 48 && SpritePixel(x - 24, y - 16) != 0;
      ASSERT_EQ(Value(&g_DDBackBuffer, x, y), inside ? 160u : kScreenIndex) << x << "," << y;
    }
}

// With the project's cycling switch on, a palette screen draws the hero's
// boxes in their own colour every frame; off, the colour steps through
// four numbers every eight frames.
TEST_F(PaletteScreenChara, HeroBoxesKeepTheirColourWhileTheEntriesCycle) {
  const struct {
    int32_t sw;
    std::vector<uint32_t> seen;
  } cases[] = {{1, {8, 8, 8, 8}}, {0, {8, 9, 10, 11}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sw);
    StartAt(8, 96, 80);
    g_SystemData.bPaletteAnim = c.sw;
    cHero& hero = AddHero(20, 10);
    hero.m_Def.m_bTransparent = 1;  // only the boxes show
    hero.m_rcDraw = cDrawRect{20, 10, 51, 41};
    hero.m_BoxDisplay = {cBoxShow{0, 1, 8, 0, 3, 6, 5, 0}};
    std::vector<uint32_t> seen;
    for (int32_t frame = 0; frame < 32; ++frame) {
      hero.Draw(&g_DDBackBuffer, 0);
      if (frame % 8 == 0) seen.push_back(Value(&g_DDBackBuffer, 20 + 2, 10 + 3));
    }
    EXPECT_EQ(seen, c.seen);
    TearDown();
    SetUp();
  }
}

// So do the distance areas: their blink stands still with the switch on
// (one colour every frame), and runs with it off (four colours over 32
// frames).
TEST_F(PaletteScreenChara, DistanceAreasKeepTheirColourWhileTheEntriesCycle) {
  const struct {
    int32_t sw;
    size_t colours;
  } cases[] = {{1, 1}, {0, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sw);
    StartAt(8, 640, 480);
    g_SystemData.bPaletteAnim = c.sw;
    NpcList.emplace_back();
    cNpc& npc = NpcList.back();
    npc.m_bOnScreen = 1;
    npc.m_bActive = 1;
    npc.m_nDrawW = npc.m_nDrawH = 32;
    npc.m_dX = 100;
    npc.m_dY = 200;
    npc.UpdateRect();  // drawn from (100, 200): the lines at rows 184 and 248
    cEdCond cond;
    cond.m_nKind = kCondDistance;
    cond.m_nShape = 3;  // lines above and below
    cond.m_nValue = 1;
    cond.m_nLeftSource = 1;
    cond.m_nStatus = 40;
    npc.m_Def.m_Conds = {cond};
    std::set<uint32_t> seen;
    for (int32_t frame = 0; frame < 32; ++frame) {
      DrawDistanceCondAreas(&g_DDBackBuffer);
      seen.insert(Value(&g_DDBackBuffer, 10, 184));
    }
    EXPECT_EQ(seen.size(), c.colours);
    TearDown();
    SetUp();
  }
}

}  // namespace
