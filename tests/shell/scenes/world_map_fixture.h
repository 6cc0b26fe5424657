#pragma once
// The world-map scene over the title's layer and pictures, with the map's
// own pictures and a small world map made in memory: 20 x 15 cells of a
// passable chip, the hero on (5, 5), and a stage file with a hero at
// data\stg4\a.stg4_809 for the icons' stages.
#include <cstdlib>
#include <memory>
#include <string>

#include "content/ed_stage.h"
#include "project/ranking.h"
#include "project/world_map.h"
#include "shell/scenes/scene_world_map.h"
#include "tests/shell/scenes/title_fixture.h"

inline constexpr const char* kMapFixtureStage = "data\\stg4\\a.stg4_809";

class WorldMapFixture : public TitleFixture {
 protected:
  void SetUp() override {
    TitleFixture::SetUp();
    ResetWorldMapStatics();
    g_Ranking = cRanking();
    dir_.MakeDir("data");
    dir_.MakeDir("data/stg4");
    // Chips: picture k a block of colour 120 + 8k with a transparent corner;
    // stage icons: row r in column 0 a diamond of colour 150 + r, cleared
    // (column 1) a square of 170 + r.
    Write("bmp/WorldMapChip.bmp", TitleBmp(160, 64, [](int32_t x, int32_t y) -> uint32_t {
            const int32_t k = x / 32 + 5 * (y / 32);
            return x % 32 < 8 && y % 32 < 8 ? 0u : static_cast<uint32_t>(120 + 8 * k);
          }));
    Write("bmp/WorldEvent.bmp", TitleBmp(64, 128, [](int32_t x, int32_t y) -> uint32_t {
            const int32_t r = y / 32, cx = x % 32 - 16, cy = y % 32 - 16;
            if (x < 32) return std::abs(cx) + std::abs(cy) < 12 ? 150u + static_cast<uint32_t>(r) : 0u;
            return std::abs(cx) < 10 && std::abs(cy) < 10 ? 170u + static_cast<uint32_t>(r) : 0u;
          }));
    Write("bmp/WorldBack.bmp", TitleBmp(800, 600, [](int32_t x, int32_t y) -> uint32_t {
            return static_cast<uint32_t>(40 + (x / 64 + y / 64) % 6);
          }));
    // The title's cursors, the life symbol at (0, 48) and the figure's
    // eight pictures from (0, 64): a shape per facing, shifted in the
    // second picture of each.
    Write("bmp/Accessory.bmp", TitleBmp(128, 208, [](int32_t x, int32_t y) -> uint32_t {
            if (x < 32 && y < 32) return x < y + 8 && x < 40 - y ? 200 : 0;
            if (x >= 64 && x < 80 && y < 16) return x - 64 < y + 4 && x - 64 < 20 - y ? 210 : 0;
            if (x < 16 && y >= 48 && y < 64) return (x - 8) * (x - 8) + (y - 56) * (y - 56) < 40 ? 220 : 0;
            if (y >= 64 && y < 128) {
              const int32_t picture = x / 32 + 4 * ((y - 64) / 32);
              const int32_t px = x % 32, py = y % 32, shift = (x / 32) % 2 == 1 ? 4 : 0;
              return px >= 8 + shift && px < 24 + shift && py >= 4 + picture && py < 28
                         ? 224u + static_cast<uint32_t>(picture)
                         : 0u;
            }
            return 0;
          }));
    g_WorldMapData = cWorldMapData();
    for (uint32_t& cell : g_WorldMapData.vCell) cell = 5;
    g_SaveData.nMapX = 5;
    g_SaveData.nMapY = 5;
    g_SceneManager.m_nEntryMode = kSceneTitle;
    // The stage every icon offers.
    g_Stage.Clear();
    g_Stage.m_nWidth = 20;
    g_Stage.m_nHeight = 15;
    cEdChara& hero = g_Stage.m_PlacedCharas.emplace_back();
    hero.m_sGraphic = 1;
    hero.m_nOperation = kCharaByPlayer;
    ASSERT_EQ(g_Stage.SaveToFile(kMapFixtureStage), 1);
    g_Stage.Clear();
  }

  void TearDown() override {
    map_.reset();
    g_WorldMapData = cWorldMapData();
    g_SystemBmpDesc[54].szFileName = "bmp\\WorldBack.bmp";
    g_Stage.Clear();
    g_Stage2.Clear();
    g_Ranking = cRanking();
    ResetWorldMapStatics();
    TitleFixture::TearDown();
  }

  // An icon on (x, y) with one stage entry of clear flag `flag`.
  static cWorldIcon& AddStageIcon(int32_t x, int32_t y, int32_t flag, int32_t decideOnly) {
    cWorldIcon& icon = g_WorldMapData.vIcon.emplace_back();
    icon.nX = x;
    icon.nY = y;
    cWorldEntry& e = icon.vEntry.front();
    e.nClearFlag = flag;
    e.bPassThrough = decideOnly;
    e.nGraphic = 1;
    e.strCaption = "STAGE A";
    e.strStageFile = kMapFixtureStage;
    return icon;
  }

  // A new world-map scene run through its fade-in (it has then chosen the
  // walk, the stage menu or a stage start).
  void EnterMap() {
    map_ = std::make_unique<cSceneWorldMap>();
    for (int32_t i = 0; i < 40 && map_->m_nStep <= 0; ++i) MapFrame();
  }

  void MapFrame(uint16_t dir = 0, int16_t buttons = 0) {
    g_Input[0].m_wDir = static_cast<int16_t>(dir);
    g_Input[0].m_wButton = buttons;
    map_->Frame();
  }
  void MapPress(uint16_t dir, int16_t buttons) {
    MapFrame(dir, buttons);
    MapFrame();
  }

  const MENUCURSORPOS& Hero() { return g_MenuCursor.Current(); }

  std::unique_ptr<cSceneWorldMap> map_;
};
