// The stage picture's draw layers: the hero, items, characters and shots
// of the eight layers between the map's back and front tiles, and all of
// them in one pass when the stage draws without layers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content/ed_stage.h"
#include "engine/objects/chara_lists.h"
#include "engine/objects/item.h"
#include "engine/shots/shot.h"
#include "engine/state/map_tiles.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_system_surfaces.h"
#include "play/draw/sprite.h"
#include "tests/engine/engine_world.h"
#include "tests/play/stage_picture_fixture.h"

namespace {

// The characters' cells: the hero's and four computer characters'.
constexpr uint32_t kCharaColours[] = {0xE0E0E0, 0x3050F0, 0xF03030, 0x30D040, 0xA040C0};
// The shots' cells, one per row of the shot sheet.
constexpr uint32_t kShotColours[] = {0x40F0F0, 0xFF9020, 0xFF80C0};
constexpr uint32_t kItemColour = 0xF0E040;
constexpr int32_t kLayeredDrawCharaRows[] = {4, 5, 22, 23};

// One animation frame held for ever.
const std::vector<std::vector<cAnimStep>> kShotSteps = {{{0, 60, 0}, {-2, 0, 0}}};

// A round picture with a dark rim, of the cell's colour; 0 outside it.
uint32_t Disc(int32_t x, int32_t y, int32_t size, uint32_t colour) {
  const int32_t dx = 2 * x - (size - 1);
  const int32_t dy = 2 * y - (size - 1);
  const int32_t r = size - 2;
  const int32_t d = dx * dx + dy * dy;
  if (d > r * r) return 0;
  return d > (r - 4) * (r - 4) ? 0x101010u : colour;
}

class LayeredDrawTest : public StagePictureTest {
 protected:
  void TearDown() override {
    for (int32_t row : kLayeredDrawCharaRows) DDReleaseSurface(&g_SystemSurface[row]);
    DDReleaseSurface(&g_SystemSurface[kSysRowShots]);
    StagePictureTest::TearDown();
  }

  // The layer with the object sheets, the stage's layered-drawing flag,
  // and a block of the front tile layer beside the back layer's block.
  bool Start(Mode mode, int32_t layered) {
    if (!StartLayer(mode)) return false;
    const auto chara = [](int32_t x, int32_t y) -> uint32_t {
      return x / 32 < 5 ? Disc(x % 32, y % 32, 32, kCharaColours[x / 32]) : 0;
    };
    for (int32_t row : kLayeredDrawCharaRows)
      if (!MakeSheet(row, 160, 64, chara)) return false;
    if (!MakeSheet(40, 480, 32,
                   [](int32_t x, int32_t y) -> uint32_t {
                     const int32_t ix = x % 32, iy = y % 32;
                     if (ix < 4 || iy < 4 || ix >= 28 || iy >= 28) return 0;
                     return ix < 6 || iy < 6 || ix >= 26 || iy >= 26 ? 0x604000u : kItemColour;
                   }) ||
        !MakeSheet(kSysRowShots, 64, 480, [](int32_t x, int32_t y) -> uint32_t {
          return y / 16 < 3 ? Disc(x % 16, y % 16, 16, kShotColours[y / 16]) : 0;
        }))
      return false;
    SelectSpriteSurfaces();
    g_Stage.m_bDrawLayers = layered;
    SetTile(9, 10, 1);
    EngineWorld::Tile(9, 10).m_bFront = 1;
    return true;
  }

  // Screen positions become map positions at the scene's scroll.
  double MapX(int32_t x) const { return static_cast<int32_t>(scene_->m_ScrollX.m_dPos) + x; }
  double MapY(int32_t y) const { return static_cast<int32_t>(scene_->m_ScrollY.m_dPos) + y; }

  void Place(cChara& c, int32_t cell, int32_t z, int32_t x, int32_t y) {
    cEdChara def = MakeCharaDef(c.m_nOperation, 10, 0);
    def.m_sGraphic = static_cast<int16_t>(cell);
    def.m_nGraphicKind = 1;
    def.m_sAnimeSet = 0;
    def.m_nZ = static_cast<uint8_t>(z);
    c.m_nKey = scene_->m_nCharaSerial++;
    c.Setup(c.m_nKey, c.m_nOperation, 0, 1, cell, nullptr, 0, 0, 0, 32, 32, 32, 32, 0, 0, 0);
    c.Init(&def, 0, 0, 0, 0, 0);
    c.m_dX = MapX(x) + c.m_nDrawOfsX;
    c.m_dY = MapY(y) + c.m_nDrawOfsY;
    c.m_bOnScreen = 1;
  }
  cHero& Hero(int32_t z, int32_t x, int32_t y) {
    HeroList.emplace_back();
    Place(HeroList.back(), 0, z, x, y);
    return HeroList.back();
  }
  cNpc& Npc(int32_t cell, int32_t z, int32_t x, int32_t y) {
    NpcList.emplace_back();
    NpcList.back().m_nOperation = 1;
    Place(NpcList.back(), cell, z, x, y);
    return NpcList.back();
  }
  cItem& Item(int32_t x, int32_t y) {
    cEdItem def;
    def.m_sGraphic = 0;
    ItemList.emplace_back();
    cItem& it = ItemList.back();
    it.SetDefinition(static_cast<int32_t>(ItemList.size()), def, 0);
    it.m_dX = MapX(x) + it.m_nDrawOfsX;
    it.m_dY = MapY(y) + it.m_nDrawOfsY;
    it.m_bOnScreen = 1;
    return it;
  }
  cShot& Shot(int32_t cell, int32_t z, int32_t x, int32_t y) {
    scene_->m_ShotList.emplace_back();
    cShot& s = scene_->m_ShotList.back();
    s.m_bShot = 1;
    s.m_nGraphic = cell;
    s.m_Def.m_cSize = 1;
    s.m_Def.m_nZ = static_cast<uint8_t>(z);
    s.m_bFlying = 1;
    s.m_Anime.SetTable(&kShotSteps);
    s.m_Anime.Start(0, 1);
    s.m_nDrawW = s.m_nDrawH = 16;
    s.m_dX = MapX(x);
    s.m_dY = MapY(y);
    s.m_dRight = s.m_dX + 15;
    s.m_dBottom = s.m_dY + 15;
    return s;
  }

  // The scene: the back layer's block at (160, 320), the front layer's at
  // (288, 320); objects of several layers overlapping each other and both.
  void Populate() {
    Hero(3, 176, 320);
    Npc(1, 1, 160, 308);   // under the hero, over the back block
    Npc(2, 5, 200, 304);   // over the hero
    Npc(3, 3, 200, 336);   // the hero's layer: after the hero
    Npc(4, 7, 296, 320);   // under the front block
    Item(144, 320);        // under the blue character
    Item(184, 336);        // under the hero and the green character
    Shot(0, 0, 160, 300);  // under the blue character
    Shot(1, 3, 208, 328);  // over the green character, under the red one
    Shot(2, 7, 224, 300);  // over the red character
    Shot(2, 7, 280, 340);  // under the front block
  }
};

const Mode kLayeredDrawModes[] = {Mode::kTexture, Mode::kSurface};

// Points where the two orders differ, and one where the front block hides
// the purple character in both.
struct Probe {
  const char* what;
  int32_t x, y;
  uint32_t layered, single;
};
constexpr Probe kProbes[] = {
    {"hero and blue character", 180, 330, kCharaColours[0], kCharaColours[1]},
    {"red character and orange shot", 216, 332, kCharaColours[2], kShotColours[1]},
    {"hero and item", 196, 344, kCharaColours[0], kItemColour},
    {"front block over the purple character", 300, 336, 0xE08020, 0xE08020},
};

void ExpectProbes(const std::vector<uint32_t>& picture, int32_t layered) {
  for (const Probe& p : kProbes)
    EXPECT_EQ(picture[static_cast<size_t>(p.y * 640 + p.x)] & 0xFFFFFFu,
              layered ? p.layered : p.single)
        << p.what;
}

TEST_F(LayeredDrawTest, ObjectsStackByTheirLayersBetweenTheTileLayers) {
  for (Mode mode : kLayeredDrawModes) {
    SCOPED_TRACE(ModeName(mode));
    ASSERT_TRUE(Start(mode, 1));
    Populate();
    scene_->DrawLiveStage();
    ExpectProbes(Picture(), 1);
    ExpectSmallGolden("layered_draw", mode);
    TearDown();
    SetUp();
  }
}

TEST_F(LayeredDrawTest, WithoutLayersEveryObjectDrawsInOnePass) {
  for (Mode mode : kLayeredDrawModes) {
    SCOPED_TRACE(ModeName(mode));
    ASSERT_TRUE(Start(mode, 0));
    Populate();
    scene_->DrawLiveStage();
    ExpectProbes(Picture(), 0);
    ExpectSmallGolden("single_layer_draw", mode);
    TearDown();
    SetUp();
  }
}

// A depth past the last layer, as only a damaged file has, draws in the
// last layer: the hero over a character of layer 6, the shot over both.
TEST_F(LayeredDrawTest, DepthPastTheLastLayerDrawsInTheLast) {
  ASSERT_TRUE(Start(Mode::kTexture, 1));
  Npc(2, 6, 120, 200);
  Hero(255, 128, 200);
  Shot(1, 200, 140, 210);
  scene_->DrawLiveStage();
  const std::vector<uint32_t> picture = Picture();
  const auto at = [&](int32_t x, int32_t y) {
    return picture[static_cast<size_t>(y * 640 + x)] & 0xFFFFFFu;
  };
  EXPECT_EQ(at(134, 216), kCharaColours[0]);  // the hero over the red character
  EXPECT_EQ(at(148, 218), kShotColours[1]);   // the shot over the hero
}

}  // namespace
