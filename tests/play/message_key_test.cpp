// A message without a frame leaves nothing but its text to the transparent
// blit that shows it: in surface mode the rest of its surface is the
// surface's key (an index at 8 bits), even where palette entry 0 is an
// ordinary colour.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/objects/chara_lists.h"
#include "media/draw/dd_surface_lists.h"
#include "play/scene_game.h"
#include "tests/media/media_fixture.h"

namespace {

using MessageKey = MediaFixture;

TEST_F(MessageKey, AnUnframedMessageIsClearedToTheKey) {
  const struct {
    const char* what;
    int32_t bpp, windowed;
    uint32_t key;  // the transparent value set
  } runs[] = {{"surface 32", 32, 1, 0xFF00FFu}, {"surface 16", 16, 0, 0xF81Fu}, {"surface 8", 8, 0, 5u}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.what);
    DDRelease();
    ASSERT_TRUE(DDInit(0, g_hMainWindow, 64, 48, run.bpp, 0, run.windowed, 1, 60, 0, nullptr,
                       nullptr, 0));
    g_Palette[0] = PALETTEENTRY{3, 7, 11, 0};
    g_DDTransmit = run.key;
    ASSERT_NE(PalNumToRGB(0), run.key);
    ClearEngineObjects();
    auto scene = std::make_unique<cSceneGame>();
    {
      cMessage m(kMessageText, "AB", 0, 0, 0, kPosScreenCentre, 0, 0, 0, 0, 0, 0, kShowForTime, 5,
                 0, 0, 0, 0, 0, 0, 0, 0, 0);
      ASSERT_NE(m.m_lpSurface, nullptr);
      ASSERT_GT(m.m_lpSurface->nWidth, 0);
      const std::vector<uint32_t> pixels = Raw(m.m_lpSurface);
      EXPECT_EQ(pixels, std::vector<uint32_t>(pixels.size(), run.key));
      m.ReleaseSurface();
    }
    scene->ClearMessageSurfaces();
    scene.reset();
    ClearEngineObjects();
  }
}

}  // namespace
