// The seventeen draw modes on a small screen, in both back ends, at size
// factor 1 and for the routes of a scaled picture at 2; a flashed picture
// in texture mode.  Compared with their golden images.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "project/database.h"
#include "project/system_data.h"
#include "scene/palette_cycle.h"
#include "tests/play/chara_draw_fixture.h"
#include "tests/play/play_golden.h"

namespace {

// The effect of each draw mode with values that show it: entry k is of
// kind k (entry 0 none).
const std::vector<CharaDrawFixture::Rec> kModeEffects = {
    {1, 10, 6, 32, 0, 0},    {2, 10, 4, 32, 4, 0},   {3, 10, 4, 32, 4, 0},
    {4, 10, 4, 32, 2, 2},    {5, 10, 4, 32, 2, 2},   {6, 10, 0, 0, 0, 0},
    {7, 10, 30, 1440, 0, 0}, {8, 10, 30, 1440, 0, 0}, {9, 10, 8, 256, 0, 0},
    {10, 10, 12, 0, 2, 0},   {11, 10, 48, 64, 0, 0}, {12, 10, 20, 5, 2, 0},
    {13, 10, 2, 1, 200, 0},  {14, 10, 9999, 0, 0, 0}, {15, 10, 4, 8, 0, 0},
    {16, 10, 2, 4, 0, 0},
};

using Param = std::tuple<Mode, int32_t, int32_t>;

// Draws a character in draw mode `drawMode` (no effect for 0) on a small
// screen and compares the screen with the image `name`.
class DrawModeGolden : public CharaDrawFixture, public ::testing::WithParamInterface<Param> {
 protected:
  void DrawAndCompare(Mode mode, int32_t drawMode, int32_t factor, bool flash,
                      const std::string& name) {
    ASSERT_TRUE(Start(mode, factor == 1 ? 80 : 112, factor == 1 ? 64 : 112));
    SetEffects(kModeEffects);
    cNpc& n = AddNpc(24, factor == 1 ? 16 : 24, factor);
    if (flash) {
      // Invincible with flash colour 3, the project's flashing on, and no
      // posture offset for invincibility.
      g_Database.m_AnimeSet[0].m_nOffset1 = 0;
      g_SystemData.bOption287 = 1;
      n.m_Def.m_nInvincible = 1;
      n.m_Def.m_nInvincibleTint = 3;
      g_FlashColor[3] = FLASHCOLOR{static_cast<int32_t>(0xFF803000u), 7};
    }
    if (drawMode != 0) n.m_CharaEffect.Start(drawMode, 0, 0);
    if (drawMode == 4 || drawMode == 5) n.m_CharaEffect.nWork[0] = 45;  // the wave's phase
    if (drawMode == 6) n.m_CharaEffect.nWork[1] = 1;                    // blink: shown
    n.Draw(&g_DDBackBuffer, 0);
    ExpectPlayGolden(name, Screen(), g_DDBackBuffer.nWidth, g_DDBackBuffer.nHeight);
  }
};

TEST_P(DrawModeGolden, MatchesItsImage) {
  const auto [mode, drawMode, factor] = GetParam();
  DrawAndCompare(mode, drawMode, factor, false,
                 "chara_mode" + std::to_string(drawMode) + "_x" + std::to_string(factor) + "_" +
                     ModeName(mode));
}

// Texture mode carries an invincible character's flash through each route.
using FlashGolden = DrawModeGolden;
TEST_P(FlashGolden, MatchesItsImage) {
  const auto [mode, drawMode, factor] = GetParam();
  DrawAndCompare(mode, drawMode, factor, true,
                 "chara_flash_mode" + std::to_string(drawMode) + "_x" + std::to_string(factor));
}

std::string Name(const ::testing::TestParamInfo<Param>& info) {
  return std::string(ModeName(std::get<0>(info.param))) + "_mode" +
         std::to_string(std::get<1>(info.param)) + "_x" + std::to_string(std::get<2>(info.param));
}

const auto kBothModes = ::testing::Values(Mode::kTexture, Mode::kSurface);

INSTANTIATE_TEST_SUITE_P(EveryMode, DrawModeGolden,
                         ::testing::Combine(kBothModes, ::testing::Range(0, 17),
                                            ::testing::Values(1)),
                         Name);
// The routes of a scaled picture, through the work surfaces.
INSTANTIATE_TEST_SUITE_P(Scaled, DrawModeGolden,
                         ::testing::Combine(kBothModes,
                                            ::testing::Values(0, 1, 7, 8, 10, 12, 13, 15, 16),
                                            ::testing::Values(2)),
                         Name);
INSTANTIATE_TEST_SUITE_P(Flashed, FlashGolden,
                         ::testing::Combine(::testing::Values(Mode::kTexture),
                                            ::testing::Values(0, 8, 12, 13, 15),
                                            ::testing::Values(1, 2)),
                         Name);

}  // namespace
