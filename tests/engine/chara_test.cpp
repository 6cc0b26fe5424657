#include <gtest/gtest.h>

#include <climits>

#include "engine/objects/chara_lists.h"
#include "tests/engine/engine_world.h"

namespace {

class CharaTest : public EngineFixture {};

const std::vector<std::string> kCharaMap(15, std::string(20, '.'));

TEST_F(CharaTest, ChangeHpCases) {
  EngineWorld world(kCharaMap, 1, 0.5, 1);
  struct Case {
    int32_t maxHp, hp, invincible, delta, force;
    int32_t wantHp, wantResult, wantGaugeCount;
    double wantChange;
  };
  const Case cases[] = {
      {100, 50, 1, -5, 0, 50, 0, 0, 0},  // invincible: ignored
      {100, 50, 1, -5, 1, 45, 0, 120, -2.5},
      {100, 90, 0, 100, 0, 100, 0, 120, 5},  // cut to +10
      {100, 5, 0, -9, 0, 0, 1, 0, 0},
      {INT_MAX, INT_MAX - 1, 0, INT_MAX, 0, INT_MAX, 0, 120, 50.0 / INT_MAX},
      {100, -100, 0, INT_MIN, 0, 0, 1, 0, 0},
      {0, 0, 0, 7, 0, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    cEdChara def = MakeCharaDef(1, c.maxHp, 0);
    def.m_nInvincible = static_cast<uint8_t>(c.invincible);
    cNpc& n = world.AddNpc(def, 1, 1);
    n.m_nHp = c.hp;
    EXPECT_EQ(n.ChangeHp(c.delta, c.force, 1), c.wantResult) << c.hp << " " << c.delta;
    EXPECT_EQ(n.m_nHp, c.wantHp) << c.hp << " " << c.delta;
    EXPECT_EQ(n.m_HpGauge.nCount, c.wantGaugeCount) << c.hp << " " << c.delta;
    EXPECT_DOUBLE_EQ(n.m_HpGauge.dChange, c.wantChange) << c.hp << " " << c.delta;
  }
}

TEST_F(CharaTest, ChangeSpAndGaugesWithoutMaximum) {
  EngineWorld world(kCharaMap, 1, 0.5, 1);
  cEdChara def = MakeCharaDef(1, 10, 0);
  def.m_nMaxSp = 0;
  cNpc& n = world.AddNpc(def, 1, 1);
  EXPECT_EQ(n.ChangeSp(5, 1), 1);
  EXPECT_EQ(n.m_nSp, 0);
  n.m_Def.m_nMaxSp = -3;
  n.StartSpGauge(4);
  EXPECT_EQ(n.m_SpGauge.nLength, 0);
  EXPECT_EQ(n.m_SpGauge.dStep, 0);
  n.m_Def.m_nMaxSp = INT_MAX;
  n.m_nSp = INT_MAX;
  EXPECT_EQ(n.ChangeSp(INT_MAX, 1), 0);
  EXPECT_EQ(n.m_nSp, INT_MAX);
  EXPECT_EQ(n.ChangeSp(INT_MIN, 1), 0);
  EXPECT_EQ(n.m_nSp, 0);
}

TEST_F(CharaTest, LinksAnimeSetsAndTilePosition) {
  EngineWorld world(kCharaMap, 1, 0.5, 1);
  const int32_t set = EngineWorld::AddAnimeSet(40, 2);
  cEdChara heroDef = MakeCharaDef(0, 10, 0);
  cHero& hero = world.AddHero(heroDef, 2, 3);
  cEdChara def = MakeCharaDef(1, 10, 0);
  def.m_sAnimeSet = static_cast<int16_t>(set);
  cNpc& a = world.AddNpc(def, 4, 5);
  cNpc& b = world.AddNpc(def, 4, 5);
  a.LinkHeroAndParent(&b);
  a.LinkHeroAndParent(&b);
  b.LinkHeroAndParent(nullptr);
  ASSERT_EQ(hero.m_vLinkFrom.size(), 2u);
  EXPECT_EQ(b.m_vLinkFrom.size(), 1u);
  EXPECT_EQ(a.m_vTarget[0], &hero);
  // The placed character sits on its tile: x = (col + 10) x 32 + offset + 0.5.
  EXPECT_EQ(a.m_dX, (4 + 10) * 32 + 8 + 0.5);
  EXPECT_EQ(a.m_dY, (5 + 10) * 32);
  ASSERT_EQ(a.m_Anime.m_Table.size(), 4u);
  EXPECT_EQ(a.m_Anime.m_Table[1][0].nFrame, 41);
  EXPECT_EQ(a.m_Anime.m_Table[1][0].nTime, 12);
  a.m_Anime.m_nStep = 1;
  a.SetAnimeSet(set, 0);  // the current set without force: nothing
  EXPECT_EQ(a.m_Anime.m_nStep, 1);
  a.SetAnimeSet(set, 1);
  EXPECT_EQ(a.m_Anime.m_nStep, 0);
}

}  // namespace
