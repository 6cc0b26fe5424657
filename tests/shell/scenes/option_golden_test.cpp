// The option page in both modes, from the title's fixture pictures: the
// rows with the cursor, and a value being changed with its two arrows.
// Compared with their golden images (the part of the screen that holds the
// header and the rows), which the two modes share: the page draws only
// blits, the frame box and the system fonts' texts.
#include <gtest/gtest.h>

#include "tests/media/golden_image.h"
#include "tests/shell/scenes/option_fixture.h"

namespace {

class OptionGolden : public OptionFixture, public ::testing::WithParamInterface<Mode> {
 protected:
  static void ExpectPage(const std::string& name) {
    const std::vector<uint32_t> screen = Pixels(&g_DDBackBuffer);
    ASSERT_EQ(screen.size(), 640u * 480u);
    constexpr int32_t kW = 480, kH = 224;
    std::vector<uint32_t> part;
    for (int32_t y = 0; y < kH; ++y)
      for (int32_t x = 0; x < kW; ++x)
        part.push_back(screen[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)] | 0xFF000000u);
    ExpectGoldenIn(std::filesystem::path(__FILE__).parent_path() / "golden", name, part, kW, kH);
  }
};

TEST_P(OptionGolden, RowsAndAValueBeingChangedMatchTheirImages) {
  StartLayer(GetParam(), true);
  for (cNamedValue& entry : g_SystemData.vOptionMenu) entry.nValue = 1;
  g_OptionData.nRankingMode = 2;
  g_OptionData.strRankingName = "ABC";
  EnterOption();
  Tap(kMenuDown, 0);
  ExpectPage("option_rows");
  Tap(kMenuDown, 0);
  Tap(0, 1);
  Tap(kMenuDown, 0);
  ExpectPage("option_changing");
}

INSTANTIATE_TEST_SUITE_P(BothModes, OptionGolden, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                           return std::string(ModeName(info.param));
                         });

}  // namespace
