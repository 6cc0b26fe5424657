#include "play/show/display_cmds.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/cmd_kinds.h"
#include "content/ed_cmd.h"
#include "content/ed_stage.h"
#include "engine/commands/cmd_table.h"
#include "engine/commands/display_rows.h"
#include "engine/objects/chara_lists.h"
#include "engine/objects/item_cmds.h"
#include "engine/objects/run_flow.h"
#include "project/database.h"
#include "project/effect_params.h"
#include "project/save_data.h"
#include "tests/play/play_world.h"

namespace {

cEdCmd Command(uint8_t kind, std::vector<int32_t> params) {
  cEdCmd cmd;
  cmd.m_nKind = kind;
  cmd.m_Params = std::move(params);
  return cmd;
}

class DisplayCmds : public PlayWorld {
 protected:
  void SetUp() override {
    PlayWorld::SetUp();
    InstallDisplayCommands();
    MakeStage(FloorStage(40, 20, 3, 10));
    StartGame();
  }
  void TearDown() override {
    ResetDisplayBodies();
    PlayWorld::TearDown();
  }

  // Runs the command as the hero's action, or as an item command.
  static void RunDisplayCommand(cEdCmd& cmd, bool byItem) {
    cHero& hero = *TheHero();
    if (byItem) {
      ItemCmdExecTable[cmd.m_nKind - kItemCmdKindOffset](hero, cmd);
      return;
    }
    cRunCmd run;
    run.m_lpCmd = &cmd;
    EXPECT_EQ(hero.ExecCmd(run), 0);
  }
};

TEST_F(DisplayCmds, DisplayPositionsByMode) {
  Game().m_ScrollX.m_dPos = 64;
  Game().m_ScrollY.m_dPos = 32;
  cHero& hero = *TheHero();
  hero.m_rcDraw.left = 200;
  hero.m_rcDraw.top = 100;
  hero.m_nDrawW = 32;
  hero.m_nDrawH = 32;
  cNpc chara;
  chara.m_rcDraw.left = 100;
  chara.m_rcDraw.top = 50;
  chara.m_nDrawW = 33;
  chara.m_nDrawH = 21;
  const int32_t margin = Game().m_ScrollX.m_nMargin;
  ASSERT_EQ(margin, 10);
  ASSERT_EQ(Game().m_ScrollY.m_nMargin, 10);
  struct Case {
    int32_t mode;
    double x, y;
  };
  // A 21 x 11 thing at tile (2, 3) moved by (3, -2); halves 10 and 5.
  const Case cases[] = {
      {kAtScreenCentre, 64 + 320 - 10 + 3, 32 + 240 - 5 - 2},
      {kAtCharaCentre, 100 + 16 - 10 + 3 + 64, 50 + 10 - 5 - 2 + 32},
      {kAtHeroCentre, 200 + 16 - 10 + 3 + 64, 100 + 16 - 5 - 2 + 32},
      {kAtScreenTile, 64 + 2 * 32 + 3, 32 + 3 * 32 - 2},
      {kAtStageTile, (2 + 10) * 32 + 3, (3 + 10) * 32 - 2},
      {7, 3, -2},
  };
  for (const Case& c : cases) {
    double x = 0, y = 0;
    GetDisplayPos(21, 11, chara, c.mode, 2, 3, 3, -2, x, y);
    EXPECT_EQ(x, c.x) << c.mode;
    EXPECT_EQ(y, c.y) << c.mode;
  }
  // Halves of odd and negative sizes are truncated toward zero.
  double x = 0, y = 0;
  GetDisplayPos(-21, 33, chara, kAtScreenCentre, 0, 0, 0, 0, x, y);
  EXPECT_EQ(x, 64 + 320 + 10);
  EXPECT_EQ(y, 32 + 240 - 16);
}

TEST_F(DisplayCmds, BackgroundCommandShowsHidesAndTogglesExistingLayersOnly) {
  g_Stage.m_BgLayers.assign(2, cEdBgLayer{});
  struct Case {
    int32_t layer, op;
    int32_t shown1, shown2;
  };
  const Case cases[] = {
      {2, 1, 1, 0}, {1, 2, 0, 0}, {1, 2, 1, 0}, {2, 0, 1, 1}, {0, 1, 1, 1},  // layer 0: nothing
      {3, 1, 1, 1},  // above the count: nothing
      {1, 5, 1, 1},  // an unknown operation: nothing
  };
  // Through the action table and the item table in turn.
  bool byItem = false;
  for (const Case& c : cases) {
    cEdCmd cmd = Command(kCmdBackground, {c.layer, c.op});
    RunDisplayCommand(cmd, byItem);
    byItem = !byItem;
    EXPECT_EQ(g_Stage.m_BgLayers[0].m_bShown, c.shown1) << c.layer << " " << c.op;
    EXPECT_EQ(g_Stage.m_BgLayers[1].m_bShown, c.shown2) << c.layer << " " << c.op;
  }
}

TEST_F(DisplayCmds, CharaEffectCommandStartsTheEffectOnTheExecutingCharacter) {
  g_Database.m_CharaEffect.assign(3, cDbCharaEffect{});
  g_Database.m_CharaEffect[2].m_nKind = 1;
  g_Database.m_CharaEffect[2].m_nParam[0] = 5;
  g_Database.MakeWorkingCopies();
  BuildCharaEffectInstances(g_CharaEffectParams, g_CharaEffectParams2);
  // p0 is taken as 16 bits.
  cEdCmd cmd = Command(kCmdCharaEffect, {0x10002, 2, 1});
  RunDisplayCommand(cmd, false);
  const cCharaEffectState& e = TheHero()->m_CharaEffect;
  EXPECT_EQ(e.sIndex, 2);
  EXPECT_EQ(e.m_nPlayMode, 2);
  EXPECT_EQ(e.m_bLoop, 1);
  g_CharaEffectParams.clear();
  g_CharaEffectParams2.clear();
  g_Database.m_CharaEffect.clear();
  g_Database.m_CharaEffectWork.clear();
}

TEST_F(DisplayCmds, MusicCommandPlaysTheStageMusicWithItsLoopFlag) {
  g_SaveData.bStageBgmLoop = 0;
  cEdCmd cmd = Command(kCmdPlayBgm, {3, 1});
  RunDisplayCommand(cmd, true);
  EXPECT_EQ(g_SaveData.bStageBgmLoop, 1);
}

}  // namespace
