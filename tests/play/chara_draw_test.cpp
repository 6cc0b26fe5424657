// What drawing a character does besides its picture: the animation it
// shows, the effect it steps (or holds), its mark, its gauges, and the end
// of its death presentation.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/objects/chara_lists.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/draw/surface_lock.h"
#include "project/database.h"
#include "project/system_data.h"
#include "project/frame_tables.h"
#include "tests/play/chara_draw_fixture.h"

namespace {

using CharaDrawTest = CharaDrawFixture;

// A command animation showing `frame` until its end.
cCmdAnime Anime(int32_t frame, int32_t linked, int32_t countdown, int32_t held) {
  static const std::vector<std::vector<cAnimStep>> kTables[] = {
      {{{0, 99, 0}, {kAnimStepEnd, 0, 0}}}, {{{1, 99, 0}, {kAnimStepEnd, 0, 0}}},
      {{{2, 99, 0}, {kAnimStepEnd, 0, 0}}}, {{{3, 99, 0}, {kAnimStepEnd, 0, 0}}},
      {{{4, 99, 0}, {kAnimStepEnd, 0, 0}}}, {{{5, 99, 0}, {kAnimStepEnd, 0, 0}}},
  };
  cCmdAnime a;
  a.seq.SetTable(&kTables[frame]);
  a.seq.Start(0, 1);
  a.bCmdLinked = linked;
  a.nRemain = countdown;
  a.bPaused = held;
  return a;
}

TEST_F(CharaDrawTest, UpdateAnimesChoosesTheAnimationShown) {
  struct Entry {
    int32_t linked, countdown, held;
  };
  struct Case {
    const char* name;
    std::vector<Entry> list;  // entry i shows frame i + 1
    int32_t frame;            // 0: the own sequencer's
  } cases[] = {
      {"none: the own animation", {}, 0},
      {"only held ones: the own animation", {{1, 3, 1}}, 0},
      {"a played one", {{0, 0, 0}}, 1},
      {"the first played one", {{0, 0, 0}, {0, 0, 0}}, 1},
      {"a scheduled one over a played one", {{0, 0, 0}, {1, 5, 0}}, 2},
      {"a played one after a scheduled one is not taken", {{1, 5, 0}, {0, 0, 0}}, 1},
      {"the scheduled one nearest its end", {{1, 5, 0}, {1, 3, 0}, {1, 4, 0}}, 2},
      {"held entries are passed over", {{1, 1, 1}, {1, 4, 0}}, 2},
      {"run out: the first beyond another run out", {{1, 0, 0}, {1, -2, 0}}, 2},
      {"then the latest to run out", {{1, 0, 0}, {1, -3, 0}, {1, -1, 0}, {1, -2, 0}}, 3},
      {"then any run-out one, played ones too", {{1, 0, 0}, {1, -3, 0}, {0, 0, 0}}, 3},
      {"then nothing still running", {{1, 0, 0}, {1, -3, 0}, {1, 4, 0}}, 2},
  };
  cNpc& n = AddNpc(0, 0);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    n.m_AnimeList.clear();
    for (size_t i = 0; i < k.list.size(); ++i)
      n.m_AnimeList.push_back(Anime(static_cast<int32_t>(i) + 1, k.list[i].linked,
                                    k.list[i].countdown, k.list[i].held));
    EXPECT_EQ(n.UpdateAnimes(1), k.frame);
  }
}

TEST_F(CharaDrawTest, FrozenDrawDrawsButNeitherTicksNorSteps) {
  ASSERT_TRUE(Start(Mode::kTexture, 96, 80));
  SetEffects({{1, 10, 6, 32, 0, 0}});
  cNpc& n = AddNpc(32, 24);
  n.m_AnimeList.push_back(Anime(0, 1, 9, 0));
  n.m_CharaEffect.Start(1, 0, 0);
  const double value = n.m_CharaEffect.m_dValue;
  n.Draw(&g_DDBackBuffer, 1);
  EXPECT_EQ(n.m_Anime.m_nTick, 0);
  EXPECT_EQ(n.m_AnimeList.front().seq.m_nTick, 0);
  EXPECT_EQ(n.m_AnimeList.front().nRemain, 9);
  EXPECT_DOUBLE_EQ(n.m_CharaEffect.m_dValue, value);
  EXPECT_NE(Screen(), std::vector<uint32_t>(96 * 80, 0xFF000000u | kBackdrop));
  n.Draw(&g_DDBackBuffer, 0);
  EXPECT_EQ(n.m_AnimeList.front().nRemain, 8);
  EXPECT_GT(n.m_CharaEffect.m_dValue, value);
}

TEST_F(CharaDrawTest, HiddenCharacterStepsItsEffectToItsEndAndDrawsNothing) {
  ASSERT_TRUE(Start(Mode::kSurface, 96, 80));
  SetEffects({{8, 1, 0, 90, 0, 0}});  // six frames
  for (const int32_t transparent : {0, 1}) {
    cNpc& n = AddNpc(32, 24);
    n.m_bNotDrawn = !transparent;
    n.m_Def.m_bTransparent = static_cast<uint8_t>(transparent);
    n.m_CharaEffect.Start(1, 0, 0);
    int32_t frames = 0;
    while (n.m_CharaEffect.sIndex != 0 && frames < 20) {
      n.Draw(&g_DDBackBuffer, 0);
      ++frames;
    }
    EXPECT_EQ(frames, 7) << transparent;
  }
  EXPECT_EQ(Screen(), std::vector<uint32_t>(96 * 80, 0xFF000000u | kBackdrop));
}

TEST_F(CharaDrawTest, MarkSixteenIsTheCellAtThirtyTwoThirtyTwo) {
  for (const Mode mode : {Mode::kTexture, Mode::kSurface}) {
    SCOPED_TRACE(ModeName(mode));
    ASSERT_TRUE(Start(mode, 96, 80));
    cNpc& n = AddNpc(40, 30);
    n.m_Def.m_sSymbol = 16;
    n.Draw(&g_DDBackBuffer, 0);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{31, 31}, std::pair{5, 17}})
      EXPECT_EQ(ScreenAt(40 + x, 30 + y), MarkPixel(32 + x, 32 + y));
    EXPECT_EQ(ScreenAt(72, 30), kBackdrop);
    ClearEngineObjects();
    for (DDSURFACEDATA& s : g_SystemSurface) {
      DDReleaseSurface(&s);
      s.Clear();
    }
    DDRelease();
  }
}

TEST_F(CharaDrawTest, HpGaugeShowsItsTimeItsLossShrinkingAway) {
  ASSERT_TRUE(Start(Mode::kTexture, 96, 80));
  cNpc& n = AddNpc(24, 40);
  n.m_rcDraw = cDrawRect{24, 40, 55, 71};
  ASSERT_EQ(n.ChangeHp(-4, 1, 1), 0);  // 10 to 6 of 10: 30 pixels, 20 lost
  const int32_t x = 24 + 16 - 25;
  const int32_t y = 40 - 3;
  // The width of the lost part shown in the frame drawn.
  const auto lost = [&] {
    int32_t w = 0;
    for (int32_t i = 30; i < 50; ++i) w += ScreenAt(x + i, y) == GaugeRowColour(4) ? 1 : 0;
    return w;
  };
  std::vector<int32_t> widths;
  for (int32_t frame = 0; frame < 121; ++frame) {
    DDFillRect(&g_DDBackBuffer, 0, 0, 96, 80, 1);
    n.DrawHpGauge(&g_DDBackBuffer);
    widths.push_back(lost());
    if (frame < 120) {
      EXPECT_EQ(ScreenAt(x, y), GaugeRowColour(1)) << frame;
      EXPECT_EQ(ScreenAt(x + 29, y + 1), GaugeRowColour(1)) << frame;
      EXPECT_EQ(ScreenAt(x + 49, y), widths.back() == 20 ? GaugeRowColour(4) : GaugeRowColour(0))
          << frame;
    } else {
      EXPECT_EQ(ScreenAt(x, y), kBackdrop);
    }
  }
  EXPECT_EQ(widths[0], 20);
  EXPECT_EQ(widths[30], 10);
  EXPECT_EQ(widths[59], 0);
  EXPECT_EQ(widths[60], 0);
  for (size_t i = 1; i < widths.size(); ++i) EXPECT_LE(widths[i], widths[i - 1]);
  EXPECT_EQ(n.m_HpGauge.nCount, 0);
  n.m_bDead = 1;
  n.StartHpGauge(-1);
  n.DrawHpGauge(&g_DDBackBuffer);
  EXPECT_EQ(n.m_HpGauge.nCount, 120);  // a dead character's gauge holds
}

TEST_F(CharaDrawTest, BlinkOfIntervalOneAlternatesEveryFrame) {
  ASSERT_TRUE(Start(Mode::kSurface, 96, 80));
  SetEffects({{6, 10, 0, 0, 0, 0}});
  g_Database.m_CharaEffect[1].m_nParam[1] = 1;
  g_Database.MakeWorkingCopies();
  cNpc& n = AddNpc(32, 24);
  n.m_CharaEffect.Start(1, 0, 0);
  std::string shown;
  for (int32_t frame = 0; frame < 8; ++frame) {
    DDFillRect(&g_DDBackBuffer, 0, 0, 96, 80, 1);
    n.Draw(&g_DDBackBuffer, 0);
    shown += ScreenAt(48, 40) == kBackdrop ? '.' : '#';
  }
  EXPECT_EQ(shown, "..#.#.#.");
}

TEST_F(CharaDrawTest, UsersCharacterEndsItsDeathASecondAfterItsEffect) {
  ASSERT_TRUE(Start(Mode::kTexture, 96, 80));
  SetEffects({{1, 1, 0, 30, 0, 0}});  // ends on its seventh step
  cHero& hero = AddHero(8, 8);
  cNpc& npc = AddNpc(48, 8);
  for (cChara* c : {static_cast<cChara*>(&hero), static_cast<cChara*>(&npc)}) {
    c->m_bDead = 1;
    c->m_CharaEffect.Start(1, 0, 0);
  }
  std::string heroDone, npcDone;
  for (int32_t frame = 0; frame < 70; ++frame) {
    heroDone += hero.DrawWithEffect(&g_DDBackBuffer, 0) ? '1' : '0';
    npcDone += npc.DrawWithEffect(&g_DDBackBuffer, 0) ? '1' : '0';
  }
  EXPECT_EQ(heroDone, std::string(67, '0') + "111");
  EXPECT_EQ(npcDone.substr(0, 7), "0000001");
  // Without an effect a computer character is done at once.
  cNpc& plain = AddNpc(8, 48);
  plain.m_bDead = 1;
  EXPECT_EQ(plain.DrawWithEffect(&g_DDBackBuffer, 0), 1);
}

TEST_F(CharaDrawTest, CharacterStartsWithItsDefinitionsEffect) {
  SetEffects({{1, 10, 0, 32, 0, 0}, {9, 10, 0, 256, 0, 0}});
  cNpc& n = AddNpc(0, 0);
  cEdChara def = n.m_Def;
  def.m_sCharaEffect1 = 2;
  def.m_nCharaEffect1Type = 2;   // there and back
  def.m_nCharaEffect1Start = 1;  // looping
  n.Init(&def, 0, 0, 0, 0, 0);
  EXPECT_EQ(n.m_CharaEffect.sIndex, 2);
  EXPECT_EQ(n.m_CharaEffect.Kind(), 9);
  EXPECT_EQ(n.m_CharaEffect.m_nPlayMode, 2);
  EXPECT_EQ(n.m_CharaEffect.m_bLoop, 1);
  def.m_sCharaEffect1 = 0;
  n.Init(&def, 0, 0, 0, 0, 0);
  EXPECT_EQ(n.m_CharaEffect.sIndex, 0);
}

TEST_F(CharaDrawTest, BadgeShowsTheCarriedItemsIconAboveTheCharacter) {
  ASSERT_TRUE(Start(Mode::kSurface, 96, 80));
  DDSURFACEDATA* strip = &g_SystemSurface[42];  // the small item icons
  ASSERT_TRUE(DDCreateSurface(strip, 64, 16, 1, 1, 0, 0, 0));
  {
    cSurfaceLock lock(strip);
    ASSERT_TRUE(lock.Locked());
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 64; ++x) lock.Put(x, y, 0x102030u + static_cast<uint32_t>(x << 8 | y));
  }
  cNpc& n = AddNpc(40, 40);
  n.m_rcDraw = cDrawRect{40, 40, 71, 71};
  n.m_bBadgeIcon = 1;
  n.m_Item.m_Def.m_nGraphicKind = 2;
  n.m_Item.m_Def.m_sGraphic = 2;
  n.m_Item.m_nDrawW = n.m_Item.m_nDrawH = 32;
  n.m_nBadgeBlink = 62;
  n.DrawBadgeIcon(&g_DDBackBuffer);  // 63: not yet
  EXPECT_EQ(ScreenAt(48, 24), kBackdrop);
  n.DrawBadgeIcon(&g_DDBackBuffer);  // 64: shown, centred 16 pixels above
  EXPECT_EQ(ScreenAt(48, 24), 0x102030u + (32u << 8));
  EXPECT_EQ(ScreenAt(63, 39), 0x102030u + (47u << 8 | 15u));
  EXPECT_EQ(ScreenAt(64, 24), kBackdrop);
}

TEST_F(CharaDrawTest, DrawFrameAddsThePostureOffsetsAndFlashesTheInvincible) {
  ASSERT_TRUE(Start(Mode::kTexture, 64, 48));
  g_Database.m_AnimeSet[0].m_nOffset1 = 100;  // invincible
  g_Database.m_AnimeSet[0].m_nOffset2 = 20;   // the second posture
  g_Database.m_AnimeSet[0].m_nOffset3 = 3;    // flying
  cNpc& n = AddNpc(0, 0);
  n.m_Def.m_sGraphic = 7;
  n.m_Def.m_nInvincibleTint = 4;
  struct Case {
    uint8_t flying, second, invincible;
    int32_t option;
    int32_t graphic, flash;
  } cases[] = {
      {0, 0, 0, 1, 7, 0},   {1, 0, 0, 1, 10, 0},  {0, 1, 0, 1, 27, 0},
      {0, 0, 1, 1, 107, 4}, {1, 1, 1, 1, 130, 4}, {0, 0, 1, 0, 107, 0},
  };
  for (const Case& k : cases) {
    n.m_Def.m_nFlying = k.flying;
    n.m_Def.m_bZeroHitBoxes = k.second;
    n.m_Def.m_nInvincible = k.invincible;
    g_SystemData.bOption287 = k.option;
    int32_t flash = -1;
    EXPECT_EQ(n.GetDrawFrame(&flash), k.graphic);
    EXPECT_EQ(flash, k.flash);
  }
  n.m_Def.m_nInvincibleTint = 10;  // not a flash colour
  int32_t flash = -1;
  n.GetDrawFrame(&flash);
  EXPECT_EQ(flash, 0);
  // Surface mode never flashes.
  ClearEngineObjects();
  DDRelease();
  ASSERT_TRUE(Init(Mode::kSurface, true, 64, 48));
  cNpc& m = AddNpc(0, 0);
  m.m_Def.m_nInvincible = 1;
  m.m_Def.m_nInvincibleTint = 4;
  m.GetDrawFrame(&flash);
  EXPECT_EQ(flash, 0);
}

TEST_F(CharaDrawTest, FindCharaByKeyFindsTheHeroFirst) {
  cNpc& npc = AddNpc(0, 0);
  cHero& hero = AddHero(0, 0);
  npc.m_nKey = 5;
  hero.m_nKey = 5;
  EXPECT_EQ(FindCharaByKey(5), static_cast<cChara*>(&hero));
  hero.m_nKey = 6;
  EXPECT_EQ(FindCharaByKey(5), static_cast<cChara*>(&npc));
  EXPECT_EQ(FindCharaByKey(7), nullptr);
}

}  // namespace
