// The seventeen draw modes on a small screen, in both back ends, at size
// factor 1 and 2 (the picture then goes through the work surfaces),
// compared with their golden images.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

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

class DrawModeGolden : public CharaDrawFixture,
                       public ::testing::WithParamInterface<std::tuple<Mode, int32_t, int32_t>> {};

TEST_P(DrawModeGolden, MatchesItsImage) {
  const auto [mode, drawMode, factor] = GetParam();
  const int32_t side = factor == 1 ? 96 : 128;
  ASSERT_TRUE(Start(mode, side, factor == 1 ? 80 : 128));
  SetEffects(kModeEffects);
  cNpc& n = AddNpc(32, factor == 1 ? 24 : 32, factor);
  if (drawMode != 0) n.m_CharaEffect.Start(drawMode, 0, 0);
  if (drawMode == 4 || drawMode == 5) n.m_CharaEffect.nWork[0] = 45;  // the wave's phase
  if (drawMode == 6) n.m_CharaEffect.nWork[1] = 1;                    // blink: shown
  n.Draw(&g_DDBackBuffer, 0);
  const std::string name = "chara_mode" + std::to_string(drawMode) + "_x" +
                           std::to_string(factor) + "_" + ModeName(mode);
  ExpectPlayGolden(name, Screen(), g_DDBackBuffer.nWidth, g_DDBackBuffer.nHeight);
}

std::string Name(const ::testing::TestParamInfo<std::tuple<Mode, int32_t, int32_t>>& info) {
  return std::string(ModeName(std::get<0>(info.param))) + "_mode" +
         std::to_string(std::get<1>(info.param)) + "_x" + std::to_string(std::get<2>(info.param));
}

INSTANTIATE_TEST_SUITE_P(AllModes, DrawModeGolden,
                         ::testing::Combine(::testing::Values(Mode::kTexture, Mode::kSurface),
                                            ::testing::Range(0, 17), ::testing::Values(1, 2)),
                         Name);

}  // namespace
