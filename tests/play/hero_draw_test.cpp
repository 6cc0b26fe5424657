// The hero's own drawing: its shown boxes with their blinking colours, and
// the window of the limited view's mask centred on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/objects/hero.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/draw/surface_lock.h"
#include "tests/play/chara_draw_fixture.h"

namespace {

using HeroDrawTest = CharaDrawFixture;

uint32_t PaletteColour(int32_t n) {
  const PALETTEENTRY& e = g_Palette[static_cast<size_t>(n)];
  return uint32_t{e.peRed} << 16 | uint32_t{e.peGreen} << 8 | e.peBlue;
}

TEST_F(HeroDrawTest, ShownBoxesCycleThroughFourColoursEveryEightFrames) {
  ASSERT_TRUE(Start(Mode::kTexture, 96, 80));
  for (int32_t i = 0; i < 4; ++i)
    g_Palette[static_cast<size_t>(8 + i)] =
        PALETTEENTRY{static_cast<uint8_t>(0x40 * i + 0x20), 0x90, static_cast<uint8_t>(0xF0 - i), 0};
  cHero& hero = AddHero(20, 10);
  hero.m_Def.m_bTransparent = 1;  // only the boxes show
  hero.m_rcDraw = cDrawRect{20, 10, 51, 41};
  hero.m_nDrawOfsX = 8;
  hero.m_nDrawOfsY = 4;
  // The body box filled; the character box framed, placed from the body.
  hero.m_BoxDisplay = {cBoxShow{0, 1, 8, 2, 3, 6, 5, 0}, cBoxShow{1, 2, 8, 1, 20, 10, 6, 4},
                       cBoxShow{3, 0, 8, 0, 0, 40, 40, 7}};
  std::string seen;
  for (int32_t frame = 0; frame < 34; ++frame) {
    DDFillRect(&g_DDBackBuffer, 0, 0, 96, 80, 1);
    hero.Draw(&g_DDBackBuffer, 0);
    const uint32_t body = ScreenAt(20 + 2, 10 + 3);
    const int32_t k = frame % 32 / 8;
    EXPECT_EQ(body, PaletteColour(8 + k)) << frame;
    EXPECT_EQ(ScreenAt(20 + 2 + 5, 10 + 3 + 4), PaletteColour(8 + k)) << frame;  // filled
    // The frame: its edge drawn, its inside not.
    const int32_t fx = 20 + 8 + 1, fy = 10 + 4 + 20;
    EXPECT_EQ(ScreenAt(fx, fy), PaletteColour(8 + (frame + 4) % 32 / 8)) << frame;
    EXPECT_EQ(ScreenAt(fx + 4, fy + 3), kBackdrop) << frame;
  }
  EXPECT_EQ(hero.m_BoxDisplay[0].nBlink, 2);
  EXPECT_EQ(hero.m_BoxDisplay[1].nBlink, 6);
  EXPECT_EQ(hero.m_BoxDisplay[2].nBlink, 7);  // not shown: no blink
}

TEST_F(HeroDrawTest, LimitedViewShowsTheMasksWindowAboutTheHero) {
  ASSERT_TRUE(Start(Mode::kSurface, 640, 480));
  DDSURFACEDATA* mask = &g_SystemSurface[65];
  const int32_t w = 1280 + 128, h = 960 + 128;
  ASSERT_TRUE(DDCreateSurface(mask, w, h, 1, 1, 0, 0, 0));
  {
    cSurfaceLock lock(mask);
    ASSERT_TRUE(lock.Locked());
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) lock.Put(x, y, static_cast<uint32_t>(x << 12 | y));
  }
  cHero& hero = AddHero(0, 0);
  scene_->m_nViewRadius = 64;
  struct Case {
    const char* name;
    int32_t mode, left, top, dir;
    int32_t sx, sy;
  } cases[] = {
      {"square view", 3, 100, 200, 0, 704 - 16 - 100, 544 - 16 - 200},
      {"ahead of a hero facing right", 4, 100, 200, 1, 704 - 16 - 100 + 16 - 64, 544 - 16 - 200},
      {"ahead of a hero facing left", 2, 100, 200, 0, 704 - 16 - 100 - 16 + 64, 544 - 16 - 200},
      {"kept inside the mask", 1, -2000, 3000, 0, w - 640, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    hero.m_Def.m_bViewLimit = static_cast<uint8_t>(k.mode);
    hero.m_nDir = k.dir;
    hero.m_rcDraw = cDrawRect{k.left, k.top, k.left + 31, k.top + 31};
    hero.DrawOverlay(&g_DDBackBuffer);
    EXPECT_EQ(ScreenAt(0, 0), static_cast<uint32_t>(k.sx << 12 | k.sy) & 0xFFFFFFu);
    EXPECT_EQ(ScreenAt(639, 479), static_cast<uint32_t>((k.sx + 639) << 12 | (k.sy + 479)) & 0xFFFFFFu);
  }
  // No limit: nothing drawn.
  DDFillRect(&g_DDBackBuffer, 0, 0, 640, 480, 1);
  hero.m_Def.m_bViewLimit = 0;
  hero.DrawOverlay(&g_DDBackBuffer);
  EXPECT_EQ(ScreenAt(0, 0), kBackdrop);
}

}  // namespace
