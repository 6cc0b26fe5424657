// The title's menus and the world map's ranking where palette entry
// 0 is not the transparent colour: in surface mode what the menu picture
// and the ranking leave of their surfaces is the surface's key (an index
// at 8 bits), as the transparent value clears them in texture mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "media/draw/surface_lock.h"
#include "shell/scenes/scene_world_map.h"
#include "tests/shell/scenes/world_map_fixture.h"

namespace {

constexpr int32_t kBpps[] = {32, 16, 8};

// The palette picture with index 17 as its first pixel: the transparent
// colour (at 8 bits the key index) is no longer palette entry 0.
std::string PaletteKeyedBy17() {
  return TitleBmp(16, 24, [](int32_t x, int32_t y) -> uint32_t {
    if (x == 0 && y == 0) return 17;
    return y < 8 ? 0u : static_cast<uint32_t>(16 * (y - 8) + x);
  });
}

// How many pixels of the scene surface in [left, right) x [top, bottom)
// (cut to the surface) are not its key.
int32_t NotKey(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (g_ScenePic.empty()) return -1;
  DDSURFACEDATA* surface = &g_ScenePic.front();
  const uint32_t key = surface->lpDDraw->dwColorKey;
  EXPECT_NE(key, PalNumToRGB(0));
  cSurfaceLock lock(surface);
  EXPECT_TRUE(lock.Locked());
  int32_t wrong = 0;
  for (int32_t y = top; y < std::min(bottom, lock.m_nHeight); ++y)
    for (int32_t x = left; x < std::min(right, lock.m_nWidth); ++x) wrong += lock.Get(x, y) != key;
  return wrong;
}

// How many pixels of the scene surface hold the value.
int32_t Count(uint32_t value) {
  if (g_ScenePic.empty()) return -1;
  cSurfaceLock lock(&g_ScenePic.front());
  EXPECT_TRUE(lock.Locked());
  int32_t n = 0;
  for (int32_t y = 0; y < lock.m_nHeight; ++y)
    for (int32_t x = 0; x < lock.m_nWidth; ++x) n += lock.Get(x, y) == value;
  return n;
}

using TitleKeyFill = TitleFixture;
TEST_F(TitleKeyFill, APictureMenuLeavesTheKeyBesideItsRows) {
  for (const int32_t bpp : kBpps) {
    SCOPED_TRACE(bpp);
    Write("bmp/plt/Palette.bmp", PaletteKeyedBy17());
    StartLayer(Mode::kSurface, false, bpp);
    ASSERT_NE(g_SystemData.bTitleMenuBitmap, 0);
    EnterTitle();
    EXPECT_EQ(NotKey(0, 0, 32, INT32_MAX), 0);  // the picture's rows start at x 32
    TearDown();
    SetUp();
  }
}

// A menu of texts over a window picture smaller than its box: the part of
// the box that the picture leaves is still as the surface was made, and
// that is its key; the texts start at x 32.
TEST_F(TitleKeyFill, AMenuOfTextsLeavesTheKeyBeyondASmallWindowPicture) {
  for (const int32_t bpp : kBpps) {
    SCOPED_TRACE(bpp);
    Write("bmp/plt/Palette.bmp", PaletteKeyedBy17());
    Write("bmp/Window.bmp", TitleBmp(16, 16, [](int32_t, int32_t) -> uint32_t { return 64; }));
    g_SystemData.bTitleMenuBitmap = 0;
    StartLayer(Mode::kSurface, true, bpp);
    EnterTitle();
    ASSERT_EQ(g_ScenePic.size(), 1u);
    EXPECT_EQ(NotKey(17, 17, 32, g_ScenePic[0].nHeight - 1), 0);
    TearDown();
    SetUp();
  }
}

// The ranking table over a window picture smaller than its box: what the
// picture, the frame and the texts leave is the key, and nothing is
// palette colour 0.
using WorldMapKeyFill = WorldMapFixture;
TEST_F(WorldMapKeyFill, TheRankingLeavesTheKeyBeyondASmallWindowPicture) {
  for (const int32_t bpp : kBpps) {
    SCOPED_TRACE(bpp);
    Write("bmp/plt/Palette.bmp", PaletteKeyedBy17());
    Write("bmp/Window.bmp", TitleBmp(16, 16, [](int32_t, int32_t) -> uint32_t { return 64; }));
    StartLayer(Mode::kSurface, true, bpp);
    cSceneWorldMap map;
    map.Frame();
    ASSERT_EQ(g_ScenePic.size(), 1u);
    EXPECT_EQ(Count(PalNumToRGB(0)), 0);
    EXPECT_GT(Count(g_ScenePic[0].lpDDraw->dwColorKey), 272 * 352 / 2);
    TearDown();
    SetUp();
  }
}

}  // namespace
