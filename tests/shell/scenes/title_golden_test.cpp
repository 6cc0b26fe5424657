// The title's pictures in both modes, from the fixture's pictures: the menu
// drawn from the menu picture with its cursor, and the continue list with
// one saved slot.  Compared with their golden images (the parts of the
// screen that hold the menu and the list), which the two modes share:
// the title draws only blits, fills and the system fonts' texts.
#include <gtest/gtest.h>

#include "tests/media/golden_image.h"
#include "tests/shell/scenes/title_fixture.h"

namespace {

struct TitleCrop {
  int32_t x, y, w, h;
};

void FixedSaveTime(SYSTEMTIME& time) {
  time = SYSTEMTIME{};
  time.wYear = 2026;
  time.wMonth = 12;
  time.wDay = 13;
  time.wHour = 9;
  time.wMinute = 5;
}

class TitleGolden : public TitleFixture, public ::testing::WithParamInterface<Mode> {
 protected:
  void TearDown() override {
    SetLocalTimeSource(nullptr);
    TitleFixture::TearDown();
  }

  static void ExpectScreen(const std::string& name, const TitleCrop& c) {
    const std::vector<uint32_t> screen = Pixels(&g_DDBackBuffer);
    ASSERT_EQ(screen.size(), 640u * 480u);
    std::vector<uint32_t> part;
    for (int32_t y = c.y; y < c.y + c.h; ++y)
      for (int32_t x = c.x; x < c.x + c.w; ++x)
        part.push_back(screen[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)] | 0xFF000000u);
    ExpectGoldenIn(std::filesystem::path(__FILE__).parent_path() / "golden", name, part, c.w, c.h);
  }
};

TEST_P(TitleGolden, MenuAndContinueListMatchTheirImages) {
  StartLayer(GetParam(), true);
  SetLocalTimeSource(&FixedSaveTime);
  cSaveData saved;
  ASSERT_EQ(saved.SaveToSlot(2), 1);
  EnterTitle();
  Press(kMenuDown, 0);
  ExpectScreen("title_menu", {160, 224, 320, 256});
  Frame(0, 1);
  Frame();
  Press(kMenuDown, 0);
  Press(kMenuDown, 0);
  ExpectScreen("title_slots", {144, 144, 352, 192});
}

INSTANTIATE_TEST_SUITE_P(BothModes, TitleGolden, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                           return std::string(ModeName(info.param));
                         });

}  // namespace
