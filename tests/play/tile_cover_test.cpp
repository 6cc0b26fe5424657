// The back background layers leave out the cells that opaque back tiles
// cover: the picture after the back tiles is the same, pixel for pixel, as
// with the layers drawn over the whole screen.
#include <gtest/gtest.h>

#include "content/ed_cond.h"
#include "content/ed_stage.h"
#include "core/numeric.h"
#include "engine/state/game_state.h"
#include "engine/state/map_tiles.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_init.h"
#include "media/draw/dd_scene.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_surface_lists.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/draw/surface_lock.h"
#include "play/draw/scr_effect_work.h"
#include "play/draw/tile_cover.h"
#include "play/show/effect.h"
#include "tests/engine/engine_world.h"
#include "tests/play/stage_picture_fixture.h"

namespace {

class TileCoverTest : public StagePictureTest {
 protected:
  // The layer in `mode` at `bpp` bits (16 and 8: full screen).
  bool Start(Mode mode, int32_t bpp) {
    if (!StartLayer(mode)) return false;
    if (bpp == 32) return true;
    TearDownLayer();
    return DDInit(mode == Mode::kTexture ? 1 : 0, g_hMainWindow, 640, 480, bpp, 0, 0, 1, 60, 0,
                  nullptr, nullptr, 0) &&
           MakeSheets();
  }
  static void TearDownLayer() {
    for (int32_t row : {2, 43, 55, 56}) DDReleaseSurface(&g_SystemSurface[row]);
    DDRelease();
  }

  // The block sheet as the game loads it (drawn as quads in texture mode):
  // cells 1 and 3 opaque, cell 2 with a transparent hole, cell 4 opaque
  // but for one pixel at its corner.
  static bool MakeBlockSheet() {
    DDSURFACEDATA* s = &g_SystemSurface[2];
    if (!DDCreateSurface(s, 480, 32, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0)) return false;
    cSurfaceLock lock(s);
    if (!lock.Locked()) return false;
    const uint32_t key = DDIsSurfaceMode() ? s->lpDDraw->dwColorKey : 0u;
    for (int32_t y = 0; y < 32; ++y)
      for (int32_t x = 0; x < 480; ++x) {
        const int32_t cell = x / 32, cx = x % 32;
        const bool hole = (cell == 2 && cx > 10 && cx < 20 && y > 8 && y < 14) ||
                          (cell == 4 && cx == 31 && y == 31);
        uint32_t c = 0xFF000000u | static_cast<uint32_t>(cell * 40) << 16 |
                     static_cast<uint32_t>(y * 7) << 8 | static_cast<uint32_t>(cx * 5 + 3);
        uint32_t v = ColourFor(lock, c);
        if (v == key) v ^= 2;
        lock.Put(x, y, hole ? key : v);
      }
    return true;
  }
  // A colour written as the surface holds it.
  static uint32_t ColourFor(const cSurfaceLock& lock, uint32_t argb) {
    if (lock.m_nBpp == 32) return argb;
    if (lock.m_nBpp == 16)
      return 0x8000u | ((argb >> 9) & 0x7C00u) | ((argb >> 6) & 0x3E0u) | ((argb >> 3) & 0x1Fu) |
             0x0421u;
    return (argb & 0xFFu) | 1;
  }
  static bool MakeSheets() {
    return MakeBlockSheet() &&
           MakeSheet(
               43, 64, 480,
               [](int32_t x, int32_t y) -> uint32_t { return x % 32 == y % 32 ? 0xFFFF00u : 0; }) &&
           MakeSheet(55, 640, 480,
                     [](int32_t x, int32_t y) -> uint32_t {
                       return static_cast<uint32_t>(x * 255 / 639) << 16 |
                              static_cast<uint32_t>(y * 255 / 479) << 8 | 0x40u;
                     }) &&
           MakeSheet(56, 48, 40, [](int32_t x, int32_t y) -> uint32_t {
             return x < 8 || y < 8 ? 0 : 0x2040F0u + static_cast<uint32_t>(x * 3);
           });
  }

  // Tiles on every cell of the map: mostly opaque, with holey ones, holes
  // in the map, a hidden tile, front tiles, an overlay and a tile whose
  // conditions held once for good.
  static void FillMap() {
    for (int32_t r = 0; r < 15; ++r)
      for (int32_t c = 0; c < 20; ++c) {
        cMapTile& t = EngineWorld::Tile(c, r);
        const int32_t k = (c * 7 + r * 3) % 17;
        t.m_sGraphic = static_cast<int16_t>(k == 0 ? 2 : k == 1 ? 0 : k == 2 ? 4 : 1 + (k % 2) * 2);
        t.m_bHidden = k == 3 ? 1 : 0;
        t.m_bFront = k == 4 ? 1 : 0;
        t.m_bOverlay = k == 5 ? 1 : 0;
        if (k == 6) {
          t.m_Conds.assign(1, cEdCond{});
          t.m_bCondOnce = 1;
          t.m_bCondPassed = 1;
        }
      }
  }

  // Layers behind: a fill, the big picture at half speed, the small one
  // moving by itself over the big one.
  static void SetLayers() {
    g_Stage.m_BgLayers.assign(3, cEdBgLayer{});
    g_Stage.m_BgLayers[0].m_bPlainFill = 1;
    g_Stage.m_BgLayers[0].m_nFillColour = 20;
    g_Stage.m_BgLayers[1].m_dFactorX = 0.5;
    g_Stage.m_BgLayers[1].m_dFactorY = 0.25;
    g_Stage.m_BgLayers[2].m_bAutoX = 1;
    g_Stage.m_BgLayers[2].m_dOffsetX = 13;
    g_Stage.m_BgLayers[2].m_dFactorX = 3;
  }

  // A back picture over the map that blends in texture mode: its alpha
  // grows across it, from 0 to 255.
  bool AddBackPicture() {
    g_PictureBmp.emplace_back();
    DDSURFACEDATA* s = &g_PictureBmp.back();
    if (!DDCreateSurface(s, 256, 100, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0)) return false;
    {
      cSurfaceLock lock(s);
      if (!lock.Locked()) return false;
      for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 0; x < 256; ++x)
          lock.Put(x, y,
                   lock.m_nBpp == 32 ? static_cast<uint32_t>(x) << 24 | 0x30A0E0u
                                     : ColourFor(lock, 0xFF30A0E0u) ^ (x & 4));
    }
    scene_->m_PictureList.emplace_back();
    scene_->m_PictureList.back().Set(1, 0, 0, 256, 100, 0, 0, 100, 0, 0, 0, 0, 0);
    return true;
  }
  // The back picture at (150, 100) on the screen.
  void PlaceBackPicture() {
    cPicture& p = scene_->m_PictureList.back();
    p.m_dX = 150 + (g_lpSceneGame != nullptr ? g_lpSceneGame->m_ScrollX.m_dPos : 0);
    p.m_dY = 100 + (g_lpSceneGame != nullptr ? g_lpSceneGame->m_ScrollY.m_dPos : 0);
  }

  // The target after the back layers, the back pictures and the back
  // tiles, over a target first filled with `poison`.
  std::vector<uint32_t> DrawBack(bool covered, uint32_t poison, cTileCover& cover) {
    DDSURFACEDATA* target = StageTarget();
    DDFillRectColor(target, 0, 0, 640, 480, poison);
    cover = cTileCover{};
    if (covered)
      FindTileCover(cover, target, DoubleToInt32(scene_->m_ScrollX.m_dPos),
                    DoubleToInt32(scene_->m_ScrollY.m_dPos));
    SetBackgroundCover(covered ? &cover : nullptr);
    scene_->DrawBackgrounds(target, 0);
    SetBackgroundCover(nullptr);
    scene_->DrawPictures(target, 0, 0);
    scene_->DrawMapTiles(target, 0);
    return Raw(target);
  }
};

TEST_F(TileCoverTest, CoveredLayersGiveTheSamePictureInEveryModeDepthAndScroll) {
  struct Case {
    Mode mode;
    int32_t bpp;
    int32_t virtualTarget;
  } cases[] = {{Mode::kTexture, 32, 0}, {Mode::kTexture, 32, 1}, {Mode::kSurface, 32, 0},
               {Mode::kTexture, 16, 0}, {Mode::kSurface, 16, 0}, {Mode::kSurface, 8, 0}};
  const int32_t scrolls[][2] = {{0, 0}, {13, 7}, {31, 31}, {96 + 17, 64 + 1}, {5000, 5000}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(ModeName(k.mode)) + " " + std::to_string(k.bpp) +
                 (k.virtualTarget ? " virtual" : ""));
    ASSERT_TRUE(Start(k.mode, k.bpp));
    ASSERT_TRUE(MakeBlockSheet());
    FillMap();
    SetLayers();
    ASSERT_TRUE(AddBackPicture());
    if (k.virtualTarget) DDSetVirtualMode(1);
    int32_t coveredCases = 0;
    for (const auto& s : scrolls) {
      SCOPED_TRACE(std::to_string(s[0]) + ", " + std::to_string(s[1]));
      scene_->m_ScrollX.m_dPos = scene_->m_ScrollX.m_nMin + s[0];
      scene_->m_ScrollY.m_dPos = scene_->m_ScrollY.m_nMin + s[1];
      scene_->m_ScrollX.Clamp();
      scene_->m_ScrollY.Clamp();
      scene_->ScrollBackgrounds();
      PlaceBackPicture();
      cTileCover cover, none;
      const std::vector<uint32_t> with = DrawBack(true, 0xFF5A3C1Eu, cover);
      const std::vector<uint32_t> without = DrawBack(false, 0xFF1E3C5Au, none);
      ASSERT_EQ(with.size(), without.size());
      size_t differ = 0;
      for (size_t i = 0; i < with.size(); ++i) differ += with[i] != without[i];
      EXPECT_EQ(differ, 0u);
      // Some cells covered and some not.
      int32_t cells = 0;
      for (uint32_t row : cover.rows) cells += __builtin_popcount(row);
      if (cells > 0) ++coveredCases;
      EXPECT_LT(cells, kMapWindowColumns * kMapWindowRows);
    }
    // Texture mode below 32 bits draws every layer whole.
    if (k.mode == Mode::kSurface || k.bpp == 32) {
      EXPECT_EQ(coveredCases, 5);
    }
    if (k.virtualTarget) DDSetVirtualMode(0);
    scene_->ClearPictures();
    TearDown();
    SetUp();
  }
}

}  // namespace
