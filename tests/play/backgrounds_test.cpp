// Background layers and map tiles of the stage picture.
#include <gtest/gtest.h>

#include "content/ed_stage.h"
#include "engine/state/map_tiles.h"
#include "media/draw/dd_palette.h"
#include "media/draw/dd_system_surfaces.h"
#include "tests/engine/engine_world.h"
#include "tests/play/stage_picture_fixture.h"

namespace {

class BackgroundsTest : public StagePictureTest {
 protected:
  static uint32_t Colour(uint32_t palNum) {
    return 0xFF000000u | (PalNumToRGB(palNum) & 0xFFFFFFu);
  }
  static uint32_t At(const std::vector<uint32_t>& px, int32_t x, int32_t y) {
    return px[static_cast<size_t>(y * 640 + x)];
  }
  // The test picture's colour at (x, y), as StartLayer makes it.
  static uint32_t TestPicture(int32_t x, int32_t y) {
    const uint32_t b = ((x / 40 + y / 40) % 2) ? 0xC0u : 0x30u;
    return 0xFF000000u | (static_cast<uint32_t>(x * 255 / 639) << 16) |
           (static_cast<uint32_t>(y * 255 / 479) << 8) | b;
  }
};

const Mode kModes[] = {Mode::kTexture, Mode::kSurface};

TEST_F(BackgroundsTest, LayersTileScrollAndCoverInTheirOrder) {
  for (Mode mode : kModes) {
    SCOPED_TRACE(ModeName(mode));
    ASSERT_TRUE(StartLayer(mode));
    // A small picture with a transparent border, scrolling by itself, and
    // a front strip at half the camera's speed across and none down.
    ASSERT_TRUE(MakeSheet(56, 48, 40, [](int32_t x, int32_t y) -> uint32_t {
      return x < 8 || y < 8 ? 0 : 0x2040F0u + static_cast<uint32_t>(x * 3);
    }));
    ASSERT_TRUE(MakeSheet(57, 100, 60, [](int32_t x, int32_t y) -> uint32_t {
      return y > 5 ? 0 : (x < 50 ? 0xF0F0F0u : 0x800080u);
    }));
    g_Stage.m_BgLayers.assign(3, cEdBgLayer{});
    g_Stage.m_BgLayers[0].m_dFactorX = 0.5;
    g_Stage.m_BgLayers[0].m_dFactorY = 0.25;
    g_Stage.m_BgLayers[1].m_bAutoX = 1;
    g_Stage.m_BgLayers[1].m_bAutoY = 1;
    g_Stage.m_BgLayers[1].m_dFactorX = 7.5;
    g_Stage.m_BgLayers[1].m_dFactorY = -3;
    g_Stage.m_BgLayers[2].m_nFront = 1;
    g_Stage.m_BgLayers[2].m_dFactorX = 0.5;
    g_Stage.m_BgLayers[2].m_dFactorY = 0;
    scene_->m_ScrollX.m_dPos = scene_->m_ScrollX.m_nMin + 64;
    for (int32_t i = 0; i < 3; ++i) scene_->DrawLiveStage();
    EXPECT_DOUBLE_EQ(g_Stage.m_BgLayers[1].m_dOffsetX, 48 - 22.5);
    EXPECT_DOUBLE_EQ(g_Stage.m_BgLayers[1].m_dOffsetY, 9);
    ExpectSmallGolden("backgrounds", mode);
    TearDown();
    SetUp();
  }
}

TEST_F(BackgroundsTest, HalfFactorMovesAtHalfTheCameraSpeed) {
  ASSERT_TRUE(StartLayer(Mode::kTexture));
  g_Stage.m_BgLayers[0].m_dFactorX = 0.5;
  scene_->m_ScrollX.m_dPos = scene_->m_ScrollX.m_nMin + 64;
  scene_->DrawLiveStage();
  const std::vector<uint32_t> px = Picture();
  for (int32_t x : {0, 100, 607}) EXPECT_EQ(At(px, x, 5), TestPicture(x + 32, 5)) << x;
  EXPECT_EQ(At(px, 608, 5), TestPicture(0, 5));  // wrapped
}

TEST_F(BackgroundsTest, BackdropShowsWhereNoLayerIsDrawn) {
  struct Case {
    const char* name;
    int32_t shown, front, missingPicture;
  } cases[] = {
      {"no layer shown", 0, 0, 0},
      {"only a front layer", 1, 1, 0},
      {"a layer whose picture is missing", 1, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(StartLayer(Mode::kTexture));
    if (k.missingPicture) DDReleaseSurface(&g_SystemSurface[55]);
    g_Stage.m_BgLayers[0].m_bShown = k.shown;
    g_Stage.m_BgLayers[0].m_nFront = k.front;
    g_Stage.m_BgLayers[0].m_bAutoX = k.missingPicture;
    g_Stage.m_BgLayers[0].m_dFactorX = 5;
    scene_->DrawLiveStage();
    EXPECT_EQ(At(Picture(), 300, 100), k.front ? TestPicture(300, 100) : Colour(16));
    TearDown();
    SetUp();
  }
}

TEST_F(BackgroundsTest, AutoScrollWrapsAtThePictureAndHoldsInThePause) {
  ASSERT_TRUE(StartLayer(Mode::kSurface));
  cEdBgLayer& l = g_Stage.m_BgLayers[0];
  l.m_bAutoX = 1;
  l.m_bAutoY = 1;
  l.m_dFactorX = 30;
  l.m_dFactorY = -700;
  l.m_dOffsetX = 10;
  l.m_dOffsetY = 5;
  scene_->ScrollBackgrounds();
  EXPECT_DOUBLE_EQ(l.m_dOffsetX, 620);
  EXPECT_DOUBLE_EQ(l.m_dOffsetY, 225);
  scene_->m_nStep = kStepPause;
  scene_->ScrollBackgrounds();
  EXPECT_DOUBLE_EQ(l.m_dOffsetX, 620);
  // Drawn from the offsets: the picture's column 620 at the screen's left.
  scene_->m_nStep = kStepPlay;
  l.m_dFactorX = 0;
  l.m_dFactorY = 0;
  scene_->DrawLiveStage();
  EXPECT_EQ(At(Picture(), 0, 0), TestPicture(620, 225));
  EXPECT_EQ(At(Picture(), 20, 0), TestPicture(0, 225));
}

TEST_F(BackgroundsTest, TilesOfBothLayersWithTheirOverlays) {
  for (Mode mode : kModes) {
    SCOPED_TRACE(ModeName(mode));
    ASSERT_TRUE(StartLayer(mode));
    cMapTile& marked = EngineWorld::Tile(5, 10);
    marked.m_bOverlay = 1;
    SetTile(7, 13, 2);
    EngineWorld::Tile(7, 13).m_bFront = 1;
    EngineWorld::Tile(7, 13).m_bOverlay = 1;
    SetTile(9, 13, 1);
    EngineWorld::Tile(9, 13).m_bHidden = 1;
    AddHero(7, 13);
    scene_->DrawLiveStage();
    ExpectSmallGolden("tiles", mode);
    TearDown();
    SetUp();
  }
}

TEST_F(BackgroundsTest, ABlockShowsThePictureOfItsGraphicKind) {
  for (Mode mode : kModes) {
    SCOPED_TRACE(ModeName(mode));
    ASSERT_TRUE(StartLayer(mode));
    // Item pictures are 32 x 64 cells: picture 1 is at (32, 0).
    ASSERT_TRUE(MakeSheet(40, 480, 64, [](int32_t x, int32_t) -> uint32_t {
      return x / 32 == 1 ? 0x11AA55u : 0x555555u;
    }));
    SetTile(10, 12, 1);
    EngineWorld::Tile(10, 12).m_nGraphicKind = kGraphicItem;
    scene_->DrawLiveStage();
    const int32_t x = (10 + kMapMargin) * 32 - static_cast<int32_t>(scene_->m_ScrollX.m_dPos);
    const int32_t y = (12 + kMapMargin) * 32 - static_cast<int32_t>(scene_->m_ScrollY.m_dPos);
    const std::vector<uint32_t> px = Picture();
    EXPECT_EQ(At(px, x + 3, y + 3), 0xFF11AA55u);
    EXPECT_EQ(At(px, x + 28, y + 28), 0xFF11AA55u);
    TearDown();
    SetUp();
  }
}

}  // namespace
