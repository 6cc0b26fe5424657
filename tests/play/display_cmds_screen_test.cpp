// The screen-effect command over a running drawing layer: an effect that
// stops takes the picture out of the virtual back buffer.
#include <gtest/gtest.h>

#include <vector>

#include "content/cmd_kinds.h"
#include "content/ed_cmd.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_scene.h"
#include "engine/objects/hero.h"
#include "play/show/display_cmds.h"
#include "tests/play/stage_picture_fixture.h"

namespace {

class DisplayScreenCmd : public StagePictureTest {};

TEST_F(DisplayScreenCmd, NoEffectLeavesTheVirtualBackBuffer) {
  ASSERT_TRUE(StartLayer(Mode::kTexture));
  SetScrEffects({ScrEffect(2, {10, 4, 4})});
  cHero& hero = AddHero(3, 3);
  cEdCmd cmd;
  cmd.m_nKind = kCmdScrEffect;
  struct Case {
    int32_t effect;
    int32_t virtualAfter;
  };
  for (const Case& c : {Case{1, 1}, Case{0, 0}}) {
    DDSetVirtualMode(1);
    cmd.m_Params = {c.effect, 0, 0};
    CmdScrEffect(hero, cmd);
    EXPECT_EQ(scene_->m_ScrEffect.sIndex, c.effect);
    EXPECT_EQ(lpDTCon->bVirtual, c.virtualAfter) << c.effect;
  }
}

}  // namespace
