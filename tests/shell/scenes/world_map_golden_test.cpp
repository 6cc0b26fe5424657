// The world map's picture in both modes: the background picture, chips and
// icons (one cleared), the figure, the stage information with its best
// score, and the lives box, once with a count and once unlimited ("∞").
// The two modes share the images: the map draws only blits, fills and
// the system fonts' texts.
#include <gtest/gtest.h>

#include "tests/media/golden_image.h"
#include "tests/shell/scenes/world_map_fixture.h"

namespace {

class WorldMapGolden : public WorldMapFixture, public ::testing::WithParamInterface<Mode> {
 protected:
  static void ExpectMapScreen(const std::string& name) {
    std::vector<uint32_t> screen = Pixels(&g_DDBackBuffer);
    ASSERT_EQ(screen.size(), 640u * 480u);
    for (uint32_t& p : screen) p |= 0xFF000000u;
    ExpectGoldenIn(std::filesystem::path(__FILE__).parent_path() / "golden", name, screen, 640,
                   480);
  }
};

TEST_P(WorldMapGolden, MapFigureStageInformationAndLivesMatchTheirImages) {
  StartLayer(GetParam(), true);
  g_WorldMapData.bBackPicture = 1;
  g_WorldMapData.strBackPicture = "bmp\\WorldBack.bmp";
  for (int32_t x = 0; x < 20; ++x)
    g_WorldMapData.vCell[static_cast<size_t>(g_WorldMapData.CellIndex(x, 2))] = 7;
  g_WorldMapData.vCell[static_cast<size_t>(g_WorldMapData.CellIndex(7, 6))] = 1;
  AddStageIcon(5, 5, 10, 1);
  cWorldIcon& cleared = AddStageIcon(8, 4, 11, 1);
  cleared.vEntry.front().nGraphic = 2;
  g_SaveData.SetFlag(11, 1);
  g_SystemData.bMapLives = 1;
  g_SystemData.bMapOption = 1;
  g_SaveData.SetStage(kMapFixtureStage, 0, 0, 0);
  g_SaveData.RecordStageScore(g_SaveData.strStagePath, g_SaveData.strStageKey, 0, 0, 0, 1234);
  g_SaveData.nLives = 12;
  g_SaveData.nWalkerState = 3;
  g_SceneManager.m_nEntryMode = kSceneMapMenu;
  EnterMap();
  ASSERT_EQ(map_->m_nStep, 1);
  MapFrame();
  ExpectMapScreen("world_map");
  g_SaveData.nLives = kUnlimitedLives;
  for (int32_t i = 0; i < 45; ++i) MapFrame();  // the figure's second picture
  ExpectMapScreen("world_map_unlimited");
}

INSTANTIATE_TEST_SUITE_P(BothModes, WorldMapGolden, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                           return std::string(ModeName(info.param));
                         });

}  // namespace
