// The menu scenes' fade-in on a palette screen draws the scene's own
// surface again before each step (the title's menu, the option page, the
// world map's ranking, the challenge list); at 32 bits it is drawn once.
#include <gtest/gtest.h>

#include "media/draw/surface_lock.h"
#include "project/interface_texts.h"
#include "project/save_data.h"
#include "shell/scenes/scene_challenge.h"
#include "shell/scenes/scene_option.h"
#include "shell/scenes/scene_world_map.h"
#include "tests/shell/scenes/list_scenes_fixture.h"
#include "tests/shell/scenes/option_fixture.h"
#include "tests/shell/scenes/world_map_fixture.h"

namespace {

constexpr uint32_t kRedrawMark = 0xAB;

// The scene's first frame (its entry and one fade-in step); then its
// surface is marked all over and one more fade-in step runs.  True when
// that step drew the surface again.
bool FadeInRedraws(cScene& scene) {
  scene.Frame();
  EXPECT_EQ(scene.m_nStep, 0);
  if (g_ScenePic.empty()) return false;
  DDSURFACEDATA* surface = &g_ScenePic.front();
  {
    cSurfaceLock lock(surface);
    EXPECT_TRUE(lock.Locked());
    for (int32_t y = 0; y < lock.m_nHeight; ++y)
      for (int32_t x = 0; x < lock.m_nWidth; ++x) lock.Put(x, y, kRedrawMark);
  }
  scene.FadeIn();
  cSurfaceLock lock(surface);
  for (int32_t y = 0; y < lock.m_nHeight; ++y)
    for (int32_t x = 0; x < lock.m_nWidth; ++x)
      if (lock.Get(x, y) != kRedrawMark) return true;
  return false;
}

const struct {
  int32_t bpp;
  bool redraws;
} kRedrawCases[] = {{8, true}, {32, false}};

using TitleFadeIn = TitleFixture;
TEST_F(TitleFadeIn, RedrawsTheMenuOnAPaletteScreen) {
  for (const auto& c : kRedrawCases) {
    SCOPED_TRACE(c.bpp);
    StartLayer(Mode::kSurface, true, c.bpp);
    cSceneTitle title;
    EXPECT_EQ(FadeInRedraws(title), c.redraws);
    TearDown();
    SetUp();
  }
}

using OptionFadeIn = OptionFixture;
TEST_F(OptionFadeIn, RedrawsThePageOnAPaletteScreen) {
  for (const auto& c : kRedrawCases) {
    SCOPED_TRACE(c.bpp);
    StartLayer(Mode::kSurface, true, c.bpp);
    cSceneOption option;
    EXPECT_EQ(FadeInRedraws(option), c.redraws);
    TearDown();
    SetUp();
  }
}

using WorldMapFadeIn = WorldMapFixture;
TEST_F(WorldMapFadeIn, RedrawsTheRankingOnAPaletteScreen) {
  for (const auto& c : kRedrawCases) {
    SCOPED_TRACE(c.bpp);
    StartLayer(Mode::kSurface, true, c.bpp);
    AddStageIcon(5, 5, 30, 1);
    g_SceneManager.m_nEntryMode = kSceneMapMenu;
    cSceneWorldMap map;
    EXPECT_EQ(FadeInRedraws(map), c.redraws);
    TearDown();
    SetUp();
  }
}

class ChallengeFadeIn : public ListSceneFixture<cSceneChallenge> {
 protected:
  void SetUp() override {
    ListSceneFixture<cSceneChallenge>::SetUp();
    dir_.MakeDir("data");
    dir_.MakeDir("data/stg4");
    g_SceneManager.m_nGameMode = kModeChallenge;
    g_SceneManager.m_nKind = kSceneChallenge;
    g_SaveData.vChallenge.assign(static_cast<size_t>(ChallengeStageCount()), cSavePair());
  }
};
TEST_F(ChallengeFadeIn, RedrawsTheListOnAPaletteScreen) {
  for (const auto& c : kRedrawCases) {
    SCOPED_TRACE(c.bpp);
    StartLayer(Mode::kSurface, true, c.bpp);
    cSceneChallenge challenge;
    EXPECT_EQ(FadeInRedraws(challenge), c.redraws);
    TearDown();
    SetUp();
  }
}

}  // namespace
