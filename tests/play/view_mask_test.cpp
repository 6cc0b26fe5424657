// The limited-view mask: colour 16 around a square or round hole of the
// hero's view radius, and the rotation sheets drawn again after the
// display was lost.
#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/hero.h"
#include "engine/state/map_tiles.h"
#include "media/draw/dd_restore.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/draw/dd_test_hooks.h"
#include "tests/play/sheets_fixture.h"

namespace {

class ViewMaskTest : public SheetsFixture {
 protected:
  void AddHero(int32_t mode) {
    HeroList.emplace_back();
    HeroList.back().m_Def.m_bViewLimit = static_cast<uint8_t>(mode);
  }
  // The mask (row 65) read back; its size in w, h.
  std::vector<uint32_t> Mask(int32_t& w, int32_t& h) {
    std::vector<uint32_t> px;
    EXPECT_TRUE(DDReadSurfacePixels(&g_SystemSurface[kSysRowViewMask], px, &w, &h));
    return px;
  }
  bool IsMaskColour(uint32_t p) const { return Shows(p) && (p & 0xFFFFFF) == kMaskRgb; }
};

INSTANTIATE_TEST_SUITE_P(Modes, ViewMaskTest, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         ModeTestName);

TEST_P(ViewMaskTest, RadiusZeroLeavesTheWholeMaskColour16) {
  AddHero(3);
  scene_->m_nViewRadius = 0;
  scene_->CreateViewMask();
  int32_t w = 0, h = 0;
  const std::vector<uint32_t> px = Mask(w, h);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 960);
  int32_t other = 0;
  for (uint32_t p : px) other += IsMaskColour(p) ? 0 : 1;
  EXPECT_EQ(other, 0);
}

// Which pixels of the mask are see-through: every pixel is checked against
// the expected shape around the centre.
struct ViewCase {
  int32_t mode;
  int32_t radius;  // as set
  int32_t used;    // as the mask is made
  bool round;
};

TEST_P(ViewMaskTest, SquareAndRoundViewsCutTheirHoleAtTheCentre) {
  const ViewCase cases[] = {
      {3, 32, 32, false},
      {4, 48, 48, false},
      {0, 16, 16, false},
      {1, 32, 32, true},
      {2, 40, 40, true},
      // Only a damaged file has a range beyond 40 half blocks: the widest view.
      {3, 41 * 16, 640, false},
      {1, -16, 640, true},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " radius " << c.radius);
    ClearEngineObjects();
    AddHero(c.mode);
    scene_->m_nViewRadius = c.radius;
    scene_->CreateViewMask();
    EXPECT_EQ(scene_->m_nViewRadius, c.used);
    int32_t w = 0, h = 0;
    const std::vector<uint32_t> px = Mask(w, h);
    ASSERT_EQ(w, 1280 + 2 * c.used);
    ASSERT_EQ(h, 960 + 2 * c.used);
    const int32_t cx = w / 2, cy = h / 2, r = c.used;
    int32_t wrong = 0;
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) {
        const uint32_t p = px[static_cast<size_t>(y) * static_cast<size_t>(w) + x];
        const bool inSquare = x >= cx - r && x < cx + r && y >= cy - r && y < cy + r;
        if (!inSquare) {
          wrong += IsMaskColour(p) ? 0 : 1;
          continue;
        }
        if (!c.round) {
          wrong += Shows(p) ? 1 : 0;
          continue;
        }
        // The round hole: well inside the circle and well outside it; the
        // rim's rounding is the disc blit's.
        const int64_t dx = x - cx, dy = y - cy, d2 = dx * dx + dy * dy;
        if (d2 <= int64_t{r - 2} * (r - 2)) wrong += Shows(p) ? 1 : 0;
        if (d2 >= int64_t{r + 1} * (r + 1)) wrong += IsMaskColour(p) ? 0 : 1;
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_P(ViewMaskTest, ATrueColourProjectCutsTheHoleWithItsTransparentColour) {
  g_SystemData.nColourMode = 1;
  g_Palette[0] = PALETTEENTRY{0x01, 0x02, 0x03, 0};  // no longer the transparent colour
  for (int32_t mode : {1, 3}) {
    ClearEngineObjects();
    AddHero(mode);
    scene_->m_nViewRadius = 32;
    scene_->CreateViewMask();
    int32_t w = 0, h = 0;
    const std::vector<uint32_t> px = Mask(w, h);
    EXPECT_FALSE(Shows(px[static_cast<size_t>(h / 2) * static_cast<size_t>(w) + w / 2])) << mode;
  }
}

TEST_P(ViewMaskTest, LostRotationSheetsAreBuiltAgainBeforeTheNextFrame) {
  WritePicture("shot.bmp", 128, 480);
  LoadShotRows("shot.bmp");
  scene_->BuildShotSheets();
  std::vector<uint32_t> built;
  ASSERT_TRUE(DDReadSurfacePixels(&g_SystemSurface[64], built, nullptr, nullptr));
  if (Texture()) {
    // The device goes and comes back: surfaces without a file return empty
    // and flagged for their owners to draw again.
    DDTestLoseDevice(0);
    ASSERT_EQ(DDRestoreSurface(), 1);
  } else {
    // Surface mode keeps these sheets in system memory; a restore that
    // flags them is taken as given.
    g_SystemSurface[63].bLost = 1;
  }
  ASSERT_TRUE(RotationSheetsLost());
  g_Stage.m_nWidth = 20;
  g_Stage.m_nHeight = 15;
  g_Stage.SetHitLevel(1);
  BuildMapGrid(20, 15);
  SetupScrollAxes(g_Stage);
  scene_->m_nStep = 2;
  scene_->DrawLiveStage();
  EXPECT_FALSE(RotationSheetsLost());
  EXPECT_EQ(g_SystemSurface[63].bLost + g_SystemSurface[64].bLost, 0);
  std::vector<uint32_t> again;
  ASSERT_TRUE(DDReadSurfacePixels(&g_SystemSurface[64], again, nullptr, nullptr));
  EXPECT_TRUE(again == built);
}

}  // namespace
