// The display commands over the stage's messages, effects, pictures,
// screen effect and colour tone, and the waits they start.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "content/cmd_kinds.h"
#include "content/ed_cmd.h"
#include "core/thread.h"
#include "core/winmsg.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/program_flags.h"
#include "media/draw/dd_surface_lists.h"
#include "media/input/input_script.h"
#include "play/scene_game.h"
#include "play/show/display_cmds.h"
#include "play/wait_loop.h"
#include "project/database.h"
#include "project/effect_params.h"
#include "project/frame_tables.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/play/play_world.h"

namespace {

int32_t g_nLoopFrames = 0;

void CountLoopFrame() {
  if (++g_nLoopFrames < 1000) return;
  ADD_FAILURE() << "the nested loop did not end";
  if (thPause.IsRunning()) PostThreadMessageA(thPause.m_dwThreadId, WM_QUIT, 0, 0);
}

InputScript Script(const std::string& text) {
  InputScript script;
  std::string error;
  EXPECT_TRUE(ParseInputScript(text, script, &error)) << error;
  return script;
}

// A message command: `text` at the screen centre in display mode `mode`,
// with the ID and flags given.
cEdCmd MessageCmd(const std::string& text, int32_t mode, int32_t stop, int32_t byId, int32_t id,
                  int32_t erase) {
  cEdCmd cmd;
  cmd.m_nKind = kCmdMessage;
  cmd.m_Params.assign(18, 0);
  cmd.m_Params[6] = mode;
  cmd.m_Params[7] = 10;
  cmd.m_Params[8] = stop;
  cmd.m_Params[12] = byId;
  cmd.m_Params[13] = id;
  cmd.m_Params[15] = erase;
  cmd.m_strName = text;
  return cmd;
}

cEdCmd Cmd(uint8_t kind, std::vector<int32_t> params) {
  cEdCmd cmd;
  cmd.m_nKind = kind;
  cmd.m_Params = std::move(params);
  return cmd;
}

class DisplayShowCmds : public PlayWorld {
 protected:
  void SetUp() override {
    PlayWorld::SetUp();
    g_bAppActive = 1;
    g_nLoopFrames = 0;
    SetNestedFrameHook(&CountLoopFrame);
    g_Database.SetDefaults();
  }
  void TearDown() override {
    if (game_) {
      Game().ClearPictures();
      Game().ClearMessageSurfaces();
    }
    SetNestedFrameHook(nullptr);
    g_bAppActive = 0;
    g_EffectFrameTables.clear();
    g_Database.SetDefaults();
    PlayWorld::TearDown();
  }
  void Start(int32_t hitLevel = 1) {
    MakeStage(FloorStage(20, 11, 3, 10), hitLevel);
    StartGame();
  }
  cHero& Hero() { return *TheHero(); }
};

TEST_F(DisplayShowCmds, GameWaitCountsSixLoopFramesATenthAtAnyFrameScale) {
  for (int32_t hitLevel : {1, 2}) {
    Start(hitLevel);
    ASSERT_EQ(g_Stage.m_nFrameScale, hitLevel);
    g_nLoopFrames = 0;
    const size_t before = Game().m_MessageList.size();
    ScriptedInput keys(Script(""));
    CmdGameWait(Hero(), Cmd(kCmdGameWait, {5}));
    EXPECT_EQ(g_nLoopFrames, 30) << hitLevel;
    EXPECT_EQ(keys.Polls(), 31) << hitLevel;
    EXPECT_EQ(Game().m_MessageList.size(), before) << hitLevel;
  }
}

TEST_F(DisplayShowCmds, MessageByIdIsSetAgainInPlaceOrReplacedWhereItWas) {
  Start();
  std::list<cMessage>& list = Game().m_MessageList;
  CmdMessage(Hero(), MessageCmd("first", 1, 0, 0, 0, 0), 0);
  CmdMessage(Hero(), MessageCmd("ABCD", 1, 0, 1, 7, 0), 0);
  CmdMessage(Hero(), MessageCmd("last", 1, 0, 0, 0, 0), 0);
  ASSERT_EQ(list.size(), 3u);
  cMessage* second = &*std::next(list.begin());
  DDSURFACEDATA* surface = second->m_lpSurface;
  // The same size: the same object, its surface drawn again.
  CmdMessage(Hero(), MessageCmd("WXYZ", 1, 0, 1, 7, 0), 0);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(&*std::next(list.begin()), second);
  EXPECT_EQ(second->m_strText, "WXYZ");
  EXPECT_EQ(second->m_lpSurface, surface);
  // A larger text: a new message at the same place in the list.
  CmdMessage(Hero(), MessageCmd("a longer one", 1, 0, 1, 7, 0), 0);
  ASSERT_EQ(list.size(), 3u);
  auto it = list.begin();
  EXPECT_EQ(it->m_strText, "first");
  EXPECT_EQ((++it)->m_strText, "a longer one");
  EXPECT_EQ(it->m_nId, 7);
  EXPECT_EQ((++it)->m_strText, "last");
  // Erasing needs the ID; with it the message goes.
  CmdMessage(Hero(), MessageCmd("", 1, 0, 0, 7, 1), 0);
  EXPECT_EQ(list.size(), 3u);
  CmdMessage(Hero(), MessageCmd("", 1, 0, 1, 8, 1), 0);
  EXPECT_EQ(list.size(), 3u);
  CmdMessage(Hero(), MessageCmd("", 1, 0, 1, 7, 1), 0);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(std::next(list.begin())->m_strText, "last");
}

TEST_F(DisplayShowCmds, StoppingMessageWaitsForTheKeyAndLeavesAfterwards) {
  Start();
  // A message that continues none opens with its sound and waits 10
  // frames before the key counts.
  struct Case {
    int32_t chained;
    int64_t polls;
    std::vector<int32_t> sounds;
  };
  const Case cases[] = {{0, 12, {11, 12}}, {1, 2, {12}}};
  for (const Case& c : cases) {
    sounds.clear();
    ScriptedInput keys(Script("1\n1 z\n9\n1 z\n"));
    CmdMessage(Hero(), MessageCmd("hello", 0, 1, 0, 0, 0), c.chained);
    EXPECT_EQ(keys.Polls(), c.polls) << c.chained;
    EXPECT_EQ(sounds, c.sounds) << c.chained;
    EXPECT_TRUE(Game().m_MessageList.empty());
    EXPECT_TRUE(Off_Msg.empty());
  }
}

TEST_F(DisplayShowCmds, EffectCommandScalesClearsAndMayHoldTheGame) {
  Start();
  g_Database.m_Effect.resize(2);
  cDbEffect& e = g_Database.m_Effect[1];
  e.m_nCellWidth = 33;
  e.m_nCellHeight = 20;
  e.m_Frames.assign(2, cDbEffectFrame{});
  e.m_Frames[0].m_nDuration = 2;
  e.m_Frames[1].m_nDuration = 3;
  BuildEffectFrameTables(g_EffectFrameTables);
  CmdEffect(Hero(), Cmd(kCmdEffect, {1, 0, 0, 0, 0, 0, 150, 0}));
  ASSERT_EQ(Game().m_EffectList.size(), 1u);
  EXPECT_EQ(Game().m_EffectList.back().m_nEffW, 50);  // 49.5 away from zero
  EXPECT_EQ(Game().m_EffectList.back().m_nEffH, 30);
  EXPECT_EQ(g_nLoopFrames, 0);
  // Holding the game: the frames' times, 6 frames a tenth, in which the
  // held effect plays to its end while the first one stays frozen.
  ScriptedInput keys(Script(""));
  CmdEffect(Hero(), Cmd(kCmdEffect, {1, 0, 0, 0, 0, 0, 100, 1}));
  EXPECT_EQ(g_nLoopFrames, 30);
  ASSERT_EQ(Game().m_EffectList.size(), 1u);
  EXPECT_EQ(Game().m_EffectList.back().m_bAlwaysAnimate, 0);
  CmdEffect(Hero(), Cmd(kCmdEffect, {0, 0, 0, 0, 0, 0, 100, 0}));
  EXPECT_TRUE(Game().m_EffectList.empty());
}

TEST_F(DisplayShowCmds, PictureCommandLoadsPlacesReplacesAndErases) {
  Start();
  dir_.MakeDir("bmp");
  dir_.WriteFile("bmp/sign.bmp", Bmp24(40, 30, [](int32_t, int32_t) { return 0x3050A0u; }));
  g_Database.m_Picture.resize(2);
  g_Database.m_Picture[1].m_strFile = "bmp\\sign.bmp";
  Game().m_ScrollX.m_dPos = 0;
  Game().m_ScrollY.m_dPos = 0;
  // p0 picture, p1 mode, p2-p5 place, p6 layer, p7 scale, p8 display mode,
  // p9 time, p10 stop, p11 screen-fixed, p12 by ID, p13 ID, p14 one frame.
  auto picture = [](int32_t number, int32_t scale, int32_t byId, int32_t id) {
    return Cmd(kCmdPicture, {number, 3, 1, 2, 0, 0, 0, scale, 1, 0, 0, 0, byId, id, 0});
  };
  CmdPicture(Hero(), picture(1, 100, 0, 0));
  CmdPicture(Hero(), picture(1, 50, 1, 4));
  CmdPicture(Hero(), picture(1, 100, 0, 0));
  std::list<cPicture>& list = Game().m_PictureList;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(g_PictureBmp.size(), 3u);
  const cPicture& half = *std::next(list.begin());
  EXPECT_EQ(half.m_nWidth, 20);
  EXPECT_EQ(half.m_nHeight, 15);
  EXPECT_EQ(half.m_dX, 32);
  EXPECT_EQ(half.m_dY, 64);
  // By ID: replaced at its place; erased with number 0.
  CmdPicture(Hero(), picture(1, 200, 1, 4));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(std::next(list.begin())->m_nWidth, 80);
  CmdPicture(Hero(), picture(0, 100, 1, 4));
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(g_PictureBmp.size(), 2u);
  CmdPicture(Hero(), picture(0, 100, 1, 9));
  EXPECT_EQ(list.size(), 2u);
  // Number 0 without the ID erases them all.
  CmdPicture(Hero(), picture(0, 100, 0, 0));
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(g_PictureBmp.empty());
  // A file that is not there: the box, the report line, the close.
  g_Database.m_Picture[1].m_strFile = "bmp\\gone.bmp";
  TakePosted();
  CmdPicture(Hero(), picture(1, 100, 0, 0));
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
  EXPECT_NE(Report().find("gone.bmp"), std::string::npos);
}

TEST_F(DisplayShowCmds, StoppingPictureShowsItForItsTimeThenLeaves) {
  Start();
  dir_.MakeDir("bmp");
  dir_.WriteFile("bmp/sign.bmp", Bmp24(8, 8, [](int32_t, int32_t) { return 0xFFFFFFu; }));
  g_Database.m_Picture.resize(2);
  g_Database.m_Picture[1].m_strFile = "bmp\\sign.bmp";
  ScriptedInput keys(Script(""));
  CmdPicture(Hero(), Cmd(kCmdPicture, {1, 0, 0, 0, 0, 0, 0, 100, 2, 3, 1, 0, 0, 0, 0}));
  EXPECT_EQ(g_nLoopFrames, 18);
  EXPECT_TRUE(Game().m_PictureList.empty());
  EXPECT_TRUE(g_PictureBmp.empty());
}

TEST_F(DisplayShowCmds, ScreenEffectAndColourCommandsHandTheirValuesOn) {
  Start();
  g_Database.m_ScrEffect.assign(3, cDbScrEffect{});
  g_Database.m_ScrEffect[2].m_nKind = 2;
  g_Database.m_ScrEffect[2].m_nParam[0] = 10;
  g_Database.MakeWorkingCopies();
  BuildScrEffectInstances(g_ScrEffectParams, g_ScrEffectParams2);
  // p0 taken as 16 bits, then the play mode and the loop flag.
  CmdScrEffect(Hero(), Cmd(kCmdScrEffect, {0x20002, 2, 1}));
  EXPECT_EQ(Game().m_ScrEffect.sIndex, 2);
  EXPECT_EQ(Game().m_ScrEffect.m_nPlayMode, 2);
  EXPECT_EQ(Game().m_ScrEffect.m_bLoop, 1);
  CmdScrEffect(Hero(), Cmd(kCmdScrEffect, {0, 0, 0}));
  EXPECT_EQ(Game().m_ScrEffect.sIndex, 0);
  g_ScrEffectParams.clear();
  g_ScrEffectParams2.clear();
  // The colour tone takes the first eight values.
  CmdScreenColor(Hero(), Cmd(kCmdScreenColour, {255, 64, 32, 50, 0, 2, 1, 3}));
  const cColorTone& tone = Game().m_ColorTone;
  EXPECT_EQ(tone.m_cRed, 255);
  EXPECT_EQ(tone.m_cGreen, 64);
  EXPECT_EQ(tone.m_cBlue, 32);
  EXPECT_EQ(tone.m_nStrength, 50);
  EXPECT_EQ(tone.m_nDuration, 12);
  EXPECT_EQ(tone.m_bFlash, 1);
  EXPECT_EQ(tone.m_nFlashCount, 3);
  // Parameters missing from a damaged command count as 0.
  CmdScreenColor(Hero(), Cmd(kCmdScreenColour, {9}));
  EXPECT_EQ(tone.m_cRed, 9);
  EXPECT_EQ(tone.m_nFlashCount, 0);
}

}  // namespace
