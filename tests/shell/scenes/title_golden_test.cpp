// The title's pictures in both modes, from the fixture's pictures: the menu
// drawn from the menu picture with its cursor, and the continue list with
// one saved slot.  Compared with their golden images (the parts of the
// screen that hold the menu and the list), which the two modes share:
// the title draws only blits, fills and the system fonts' texts.
#include <gtest/gtest.h>

#include "tests/shell/scenes/scene_golden.h"
#include "tests/shell/scenes/title_fixture.h"

namespace {

using TitleGolden = SceneGolden<TitleFixture>;

TEST_P(TitleGolden, MenuAndContinueListMatchTheirImages) {
  StartLayer(GetParam(), true);
  SetLocalTimeSource(&FixedSaveTime);
  cSaveData saved;
  ASSERT_EQ(saved.SaveToSlot(2), 1);
  EnterTitle();
  Press(kMenuDown, 0);
  ExpectScreenPart("title_menu", 160, 224, 320, 256);
  Frame(0, 1);
  Frame();
  Press(kMenuDown, 0);
  Press(kMenuDown, 0);
  ExpectScreenPart("title_slots", 144, 144, 352, 192);
}

INSTANTIATE_TEST_SUITE_P(BothModes, TitleGolden, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         GoldenModeName);

}  // namespace
