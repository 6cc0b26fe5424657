// Messages over the stage: the '#' codes, the size, the time (also in wait
// loops), the pop-in, the refresh of the codes, the place on the screen
// and the end with the character they belong to.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/checked.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/engine_hooks.h"
#include "media/draw/dd_surface_lists.h"
#include "platform/cp932_literal.h"
#include "play/scene_game.h"
#include "play/show/show_install.h"
#include "project/save_data.h"

namespace {

class MessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearEngineObjects();
    ResetEngineHooks();
    g_SaveData.Reset();
    scene_ = std::make_unique<cSceneGame>();
    scene_->m_vStageVar.assign(kStageVarCount, 0);
    g_SaveData.SetVariable(5, 42);
    g_SaveData.SetVariable(1, -7);
    g_SaveData.SetVariable(2, INT_MIN);
    g_SaveData.SetVariable(1000, 3);
    scene_->m_vStageVar[3] = 9;
  }
  void TearDown() override {
    scene_->ClearMessageSurfaces();
    scene_.reset();
    ClearEngineObjects();
    ResetEngineHooks();
    g_SaveData.Reset();
  }

  // A text message of the message command's usual values.
  static cMessage Text(const std::string& text, int32_t posKind, int32_t showMode,
                       int32_t frames = 0, int32_t countInWait = 0) {
    return cMessage(kMessageText, text, 0, 0, 0, posKind, 0, 0, 0, 0, 0, 0, showMode, frames,
                    countInWait, 0, 0, 0, 0, 0, 0, 0, 0);
  }

  cHero& AddHero(double x, double y) {
    HeroList.emplace_back();
    cHero& h = HeroList.back();
    h.m_nKey = 7;
    h.m_dX = x;
    h.m_dY = y;
    h.m_nDrawW = 32;
    h.m_nDrawH = 32;
    return h;
  }

  std::unique_ptr<cSceneGame> scene_;
};

TEST_F(MessageTest, CodesInsertTheirVariables) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"#C5", "42"},
      {"#C5_4", "  42"},
      {"#c5_4Z.", "0042"},
      {"#C5_3P", "+ 42"},
      {"#5c", "42"},
      {"#SC5", "42"},    // common wins
      {"#C5_92", "42"},  // the last width digit wins
      {"#C5..", "42."},  // one dot goes with the code
      {"#S3.more", "9more"},
      {"a#C5b#S3!", "a42b9!"},
      {"#S3c", "0"},      // the c still selects a common variable
      {"#C1_3", "-  7"},  // the sign before the padding
      {"#C1_3Z", "-007"},
      {"#C2", "-2147483648"},
      {"#C2_Z", "-2147483648"},
      {"#C1000", "3"},
      {"#C0", "#C0"},
      {"#C1001", "#C1001"},
      {"#S999", "0"},
      {"#S1000", "#S1000"},  // the stage variables end at 999
      {"#S1000_3P", "#S1000_3P"},
      {"#C99999999999", "#C99999999999"},
      {"#X5", "#X5"},
      {"#C", "#C"},
      {"#", "#"},
      {"##C5", "#42"},
      // A lead byte takes the next byte with it, whatever it is.
      {"\x81#C5", "\x81#C5"},
      {"漢#C5"_sj, "漢42"_sj},
  };
  const uint64_t reports = BadIndexReports();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    std::string text = k.text;
    cMessage::ExpandText(text);
    EXPECT_EQ(text, k.shown);
  }
  // A save file may keep fewer common variables; codes past them stay.
  g_SaveData.vCommonVars.resize(6);
  std::string text = "#C5 #C6 #C1000";
  cMessage::ExpandText(text);
  EXPECT_EQ(text, "42 #C6 #C1000");
  EXPECT_EQ(BadIndexReports(), reports);
}

TEST_F(MessageTest, SizeIsTheTextInTheMessageFontAndTwoMore) {
  int32_t w = 0, h = 0;
  MeasureMessageText(w, h, "AB\nCDE");
  EXPECT_EQ(w, 3 * 16 + 2);
  EXPECT_EQ(h, 2 * 16 + 2);
  MeasureMessageText(w, h, "漢字"_sj);
  EXPECT_EQ(w, 2 * 16 + 2);
  const cMessage icon = MakeExtraLifeMessage(0);
  EXPECT_EQ(icon.m_nMsgW, 16);
  EXPECT_EQ(icon.m_nMsgH, 16);
}

TEST_F(MessageTest, TextMessagesTakeTheirSurfacesInThePoolAndGiveThemBack) {
  cMessage a = Text("A", kPosScreenCentre, kShowForTime, 1);
  cMessage b = Text("BB", kPosScreenCentre, kShowForTime, 5);
  ASSERT_EQ(Off_Msg.size(), 2u);
  EXPECT_EQ(g_MsgBmpDesc.size(), 2u);
  EXPECT_EQ(a.PoolIndex(), 0);
  EXPECT_EQ(b.PoolIndex(), 1);
  EXPECT_EQ(MakeExtraLifeMessage(0).m_lpSurface, nullptr);
  EXPECT_EQ(a.Update(nullptr, 0), 0);
  EXPECT_EQ(a.Update(nullptr, 0), 1);
  ASSERT_EQ(Off_Msg.size(), 1u);
  EXPECT_EQ(b.PoolIndex(), 0);
}

TEST_F(MessageTest, TimedMessageCountsInWaitLoopsOnlyWhenAsked) {
  const struct {
    const char* name;
    int32_t frozen, countInWait;
    int32_t ends;  // the update that ends it, 0: never
  } cases[] = {
      {"live frames", 0, 0, 31},
      {"wait loop, counting in waits", 1, 1, 31},
      {"wait loop, not counting", 1, 0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    cMessage m = Text("T", kPosScreenCentre, kShowForTime, 30, k.countInWait);
    int32_t ended = 0;
    for (int32_t f = 1; f <= 100 && ended == 0; ++f)
      if (m.Update(nullptr, k.frozen) == 1) ended = f;
    EXPECT_EQ(ended, k.ends);
    if (ended == 0) m.ReleaseSurface();
  }
  cMessage untilKey = Text("K", kPosScreenCentre, kShowUntilKey, 1);
  for (int32_t f = 0; f < 10; ++f) EXPECT_EQ(untilKey.Update(nullptr, 0), 0);
  untilKey.ReleaseSurface();
}

TEST_F(MessageTest, PopInOpensOnlyMessagesThatWaitForTheKey) {
  const struct {
    int32_t showMode, noPopIn, popIn;
  } cases[] = {{kShowUntilKey, 0, 1},
               {kShowUntilKey, 1, 0},
               {kShowForTime, 0, 0},
               {kShowUntilStageEnd, 0, 0}};
  for (const auto& k : cases) {
    cMessage m(kMessageText, "P", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, k.showMode, 30, 0, 0, k.noPopIn, 0,
               0, 0, 1, 0, 0);
    EXPECT_EQ(m.m_bPopIn, k.popIn);
    m.ReleaseSurface();
  }
  // Ten frames to open, counted also while a wait loop draws.
  cMessage m = Text("P", kPosScreenCentre, kShowUntilKey);
  for (int32_t f = 1; f <= 12; ++f) {
    m.Update(nullptr, 1);
    EXPECT_DOUBLE_EQ(m.m_dPopIn, f < 10 ? f : 10);
  }
  m.ReleaseSurface();
}

TEST_F(MessageTest, RefreshShowsTheNewValueAtItsPeriodInTheSamePoolPlace) {
  cMessage first = Text("x", kPosScreenCentre, kShowUntilStageEnd);
  cMessage m(kMessageText, "#C5", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kShowUntilStageEnd, 0, 0, 0, 0, 1,
             1, 4, 0, 0, 0);
  cMessage last = Text("y", kPosScreenCentre, kShowUntilStageEnd);
  EXPECT_EQ(m.m_strText, "42");
  EXPECT_EQ(m.m_nMsgW, 34);
  g_SaveData.SetVariable(5, 12345);
  scene_->m_nFrame = 6;
  m.Update(nullptr, 0);
  EXPECT_EQ(m.m_strText, "42");
  scene_->m_nFrame = 8;
  m.Update(nullptr, 0);
  EXPECT_EQ(m.m_strText, "12345");
  EXPECT_EQ(m.m_strSource, "#C5");
  EXPECT_EQ(m.m_nMsgW, 5 * 16 + 2);
  EXPECT_EQ(m.PoolIndex(), 1);
  EXPECT_EQ(Off_Msg.size(), 3u);
  EXPECT_EQ(std::next(Off_Msg.begin())->nWidth, 0);  // no drawing layer: an empty place
}

TEST_F(MessageTest, ClampKeepsTheMessageOnTheScreen) {
  const struct {
    int32_t x, y, w, h;
    int32_t cx, cy;
  } cases[] = {
      {630, 100, 20, 18, 620, 100},  // x + w > 638: x = 640 - w
      {618, 100, 20, 18, 618, 100},  // ends at 638: kept
      {619, 100, 20, 18, 620, 100},  // past 638 it goes to the edge
      {-5, 19, 20, 18, 0, 20},       // y <= 19: y = 20
      {10, 461, 20, 18, 10, 462},    // y + h > 478: y = 480 - h
  };
  for (const auto& k : cases) {
    cMessage m = MakeExtraLifeMessage(0);
    m.m_nPosKind = kPosScreen;
    m.m_bScreenFixed = 1;
    m.m_nOfsX = k.x;
    m.m_nOfsY = k.y;
    m.m_nMsgW = k.w;
    m.m_nMsgH = k.h;
    m.m_bClamp = 1;
    int32_t x = 0, y = 0;
    ASSERT_TRUE(m.Locate(x, y));
    EXPECT_EQ(x, k.cx) << k.x;
    EXPECT_EQ(y, k.cy) << k.y;
  }
}

TEST_F(MessageTest, ScreenMessagesScrollWithTheMapUnlessFixed) {
  scene_->m_ScrollX.m_dPos = 320.7;
  scene_->m_ScrollY.m_dPos = 100;
  cMessage loose = Text("AB", kPosScreenCentre, kShowUntilStageEnd);
  cMessage fixed = loose;
  fixed.m_bScreenFixed = 1;
  int32_t x = 0, y = 0;
  ASSERT_TRUE(loose.Locate(x, y));
  EXPECT_EQ(x, 320 - 34 / 2);
  EXPECT_EQ(y, 240 - 18 / 2);
  scene_->m_ScrollX.m_dPos = 330.2;
  scene_->m_ScrollY.m_dPos = 96;
  ASSERT_TRUE(loose.Locate(x, y));
  EXPECT_EQ(x, 320 - 17 - 10);
  EXPECT_EQ(y, 240 - 9 + 4);
  ASSERT_TRUE(fixed.Locate(x, y));
  EXPECT_EQ(x, 320 - 17);
  EXPECT_EQ(y, 240 - 9);
  loose.ReleaseSurface();
}

TEST_F(MessageTest, CharacterMessagesFollowOrKeepTheirFirstPlace) {
  cHero& hero = AddHero(400.5, 300.9);
  hero.m_nDrawOfsX = 4;
  hero.m_nDrawOfsY = 2;
  scene_->m_ScrollX.m_dPos = 100.6;
  scene_->m_ScrollY.m_dPos = 50.2;
  cMessage m = MakeExtraLifeMessage(hero.m_nKey);
  cMessage follows = m;
  follows.m_bScreenFixed = 0;
  // x = trunc(400.5 - 100) + 32/2 - 16/2 - 4; y = trunc(300.9 - 50) - 2 - 16.
  const struct {
    int32_t posKind, x, y;
  } places[] = {{kPosAboveHero, 304, 232},
                {kPosBelowHero, 304, 250 + 32 - 2 + 1},
                {kPosOnHero, 304, 250 + 16 - 8 - 2}};
  for (const auto& p : places) {
    cMessage k = follows;
    k.m_nPosKind = p.posKind;
    int32_t x = 0, y = 0;
    ASSERT_TRUE(k.Locate(x, y));
    EXPECT_EQ(x, p.x) << p.posKind;
    EXPECT_EQ(y, p.y) << p.posKind;
  }
  int32_t x = 0, y = 0;
  ASSERT_TRUE(m.Locate(x, y));
  hero.m_dX += 50;
  ASSERT_TRUE(m.Locate(x, y));
  EXPECT_EQ(x, 304);
  ASSERT_TRUE(follows.Locate(x, y));
  EXPECT_EQ(x, 354);
}

TEST_F(MessageTest, MessagesOfAGoneCharacterEndButTimersRunOn) {
  cHero& hero = AddHero(400, 300);
  cMessage text(kMessageText, "hi", 0, 0, 0, kPosAboveChara, 0, 0, 0, 0, 0, 0, kShowUntilStageEnd,
                0, 0, hero.m_nKey, 0, 0, 0, 0, 0, 0, 0);
  cMessage icon = MakeItemIconMessage(hero.m_nKey, 2, 3, 0);
  cMessage extra = MakeExtraLifeMessage(hero.m_nKey);
  cMessage timer = icon;
  timer.m_nKind = kMessageTimer;
  for (cMessage* m : {&text, &icon, &extra, &timer}) EXPECT_EQ(m->Update(nullptr, 0), 0);
  ClearEngineObjects();
  EXPECT_EQ(text.Update(nullptr, 0), 1);
  EXPECT_EQ(icon.Update(nullptr, 0), 1);
  EXPECT_EQ(extra.Update(nullptr, 0), 1);
  EXPECT_EQ(timer.Update(nullptr, 0), 0);
  EXPECT_TRUE(Off_Msg.empty());
}

TEST_F(MessageTest, TakenItemAndExtraLifeMessagesRiseOverTheHero) {
  cHero& hero = AddHero(400, 300);
  InstallShowHooks();
  hero.ShowItemMessage(2, 17, 1);
  scene_->AddExtraLifeNotice();
  ASSERT_EQ(scene_->m_MessageList.size(), 2u);
  const cMessage& item = scene_->m_MessageList.front();
  const cMessage& extra = scene_->m_MessageList.back();
  for (const cMessage* m : {&item, &extra}) {
    EXPECT_EQ(m->m_nPosKind, kPosAboveHero);
    EXPECT_EQ(m->m_nCharaKey, hero.m_nKey);
    EXPECT_EQ(m->m_bScreenFixed, 1);
    EXPECT_EQ(m->m_nShowMode, kShowForTime);
    EXPECT_EQ(m->m_nTimeLeft, 30);
    EXPECT_EQ(m->m_bPopIn, 0);
  }
  EXPECT_EQ(item.m_nKind, kMessageIcon);
  EXPECT_EQ(item.m_nIconType, 2);
  EXPECT_EQ(item.m_nIconIndex, 17);
  EXPECT_EQ(item.m_nIconSub, 1);
  EXPECT_EQ(item.m_bCountInWait, 0);
  EXPECT_EQ(extra.m_nKind, kMessageExtraLife);
  EXPECT_EQ(extra.m_bCountInWait, 1);
  // Both leave the list after their 30 frames.
  for (int32_t f = 0; f < 30; ++f) scene_->DrawMessages(nullptr, 0);
  EXPECT_EQ(scene_->m_MessageList.size(), 2u);
  scene_->DrawMessages(nullptr, 0);
  EXPECT_TRUE(scene_->m_MessageList.empty());
}

TEST_F(MessageTest, StageStartClearsMessagesAndTheirSurfaces) {
  scene_->m_MessageList.push_back(Text("a", kPosScreenCentre, kShowUntilStageEnd));
  scene_->ClearDisplayParts();
  EXPECT_TRUE(scene_->m_MessageList.empty());
  EXPECT_TRUE(Off_Msg.empty());
  EXPECT_TRUE(g_MsgBmpDesc.empty());
}

TEST_F(MessageTest, SceneReleasesPictureAndMessageSurfacesWhenItGoes) {
  scene_->m_MessageList.push_back(Text("a", kPosScreenCentre, kShowUntilStageEnd));
  g_PictureBmp.emplace_back();
  g_PictureBmpDesc.emplace_back();
  scene_.reset();
  EXPECT_TRUE(Off_Msg.empty());
  EXPECT_TRUE(g_MsgBmpDesc.empty());
  EXPECT_TRUE(g_PictureBmp.empty());
  EXPECT_TRUE(g_PictureBmpDesc.empty());
  scene_ = std::make_unique<cSceneGame>();
}

}  // namespace
