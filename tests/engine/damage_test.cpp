#include <gtest/gtest.h>

#include <climits>

#include "content/ed_stage.h"
#include "engine/rules/damage.h"
#include "engine/shots/shot.h"
#include "engine/state/engine_hooks.h"
#include "project/save_data.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

class DamageTest : public EngineFixture {};

const std::vector<std::string> kDamageMap(15, std::string(20, '.'));

bool DamageRunning(const cChara& c, size_t flow) {
  return flow < c.m_vRunFlow.size() && c.m_vRunFlow[flow].m_bRunning != 0;
}

// A computer character with one waiting flow per trigger given.
cEdChara WithFlows(std::vector<std::pair<int32_t, int32_t>> triggerIds, int32_t maxHp = 100) {
  cEdChara def = MakeCharaDef(1, maxHp, 1);
  for (const auto& [trigger, id] : triggerIds)
    def.m_Flows.push_back(MakeFlow(trigger, {MakeCmd(1, 10)}, id));
  return def;
}

TEST_F(DamageTest, HpTakenByPowerAndDefence) {
  EngineWorld world(kDamageMap, 1, 0.5, 1);
  std::vector<int32_t> effects;
  EngineHooks().startHitEffect = [&](int32_t e, const double*, const double*, int32_t) {
    effects.push_back(e);
  };
  struct Case {
    int32_t power, defence, maxHp, hp;
    int32_t wantHp, wantDied;
  };
  const Case cases[] = {
      {5, 8, 100, 50, 50, 0},
      {0, 0, 100, 50, 50, 0},
      {12, 2, 100, 50, 40, 0},
      {-5, 8, 100, 50, 55, 0},                    // a negative power heals whatever the defence
      {2000000, 0, 3000000, 1500000, 500001, 0},  // at most 999999 a hit
      {INT_MAX, INT_MIN, 3000000, 1500000, 500001, 0},
      {INT_MIN, 0, 100, 10, 100, 0},  // heals to the maximum
      {10, 0, 100, 10, 0, 1},
  };
  for (const Case& c : cases) {
    cEdChara vdef = MakeCharaDef(1, c.maxHp, 1);
    vdef.m_nDefence = c.defence;
    cNpc& victim = world.AddNpc(vdef, 2, 2);
    victim.m_nHp = c.hp;
    cEdChara adef = MakeCharaDef(1, 10, 1);
    adef.m_nRamPower = c.power;
    adef.m_sEffect = 4;
    cNpc& attacker = world.AddNpc(adef, 3, 2);
    EXPECT_EQ(victim.TakeCharaDamage(attacker), c.wantDied) << c.power;
    EXPECT_EQ(victim.m_nHp, c.wantHp) << c.power;
    cNpc& victim2 = world.AddNpc(vdef, 2, 2);
    victim2.m_nHp = c.hp;
    cShotHit shot;
    shot.nPower = c.power;
    EXPECT_EQ(victim2.TakeShotDamage(shot), c.wantDied) << c.power;
    EXPECT_EQ(victim2.m_nHp, c.wantHp) << c.power;
  }
  EXPECT_EQ(effects.size(), std::size(cases));  // every body hit, no shot hit (effect 0)
}

TEST_F(DamageTest, KnockBackFollowsTheAttacker) {
  EngineWorld world(kDamageMap, 1, 0.5, 1);
  cEdChara adef = MakeCharaDef(1, 10, 0);
  adef.m_cRamImpact = 5;
  cNpc& attacker = world.AddNpc(adef, 3, 2);
  attacker.m_dVx = -2;
  attacker.m_dVy = 1;  // a walker falling slower than eight frames of gravity
  cNpc& victim = world.AddNpc(MakeCharaDef(1, 10, 1), 2, 2);
  victim.TakeCharaDamage(attacker);
  EXPECT_LT(victim.m_dImpactVx, 0);
  EXPECT_EQ(victim.m_dImpactVy, 0);
  EXPECT_EQ(victim.m_bImpact, 1);
  cShotHit shot;
  shot.cImpact = 5;
  shot.dImpactDx = 0;
  shot.dImpactDy = 1;
  cNpc& victim2 = world.AddNpc(MakeCharaDef(1, 10, 1), 2, 2);
  victim2.TakeShotDamage(shot);
  EXPECT_EQ(victim2.m_dImpactVx, 0);
  EXPECT_GT(victim2.m_dImpactVy, 0);
  // A shot without a speed of its own pushes the way it faces.
  cShot still;
  still.m_Def.m_cImpact = 5;
  still.m_Def.m_nPower = 3;
  still.m_nDir = 0;
  cNpc& victim3 = world.AddNpc(MakeCharaDef(1, 10, 1), 2, 2);
  victim3.TakeShotDamage(still);
  EXPECT_LT(victim3.m_dImpactVx, 0);
  EXPECT_EQ(victim3.m_dImpactVy, 0);
  EXPECT_EQ(victim3.m_nHp, 7);
}

TEST_F(DamageTest, HitFlowsOnBothSides) {
  EngineWorld world(kDamageMap, 1, 0.5, 1);
  world.AddHero(MakeCharaDef(0, 10, 0), 1, 1);
  struct Case {
    int32_t power, impact, credit;
    bool victimDamaged, victimImpacted, parentDealt, parentImpact;
  };
  const Case cases[] = {
      {0, 0, 1, false, false, false, false},
      {5, 0, 0, true, false, false, false},
      {-5, 3, 1, true, true, true, true},
      {0, 3, 1, false, true, false, true},
  };
  for (const Case& c : cases) {
    cNpc& victim = world.CreateNpc(WithFlows({{1, 0}, {2, 0}}), 2, 2);
    // The parent's flows answer only the attack group 7.
    cNpc& parent = world.CreateNpc(WithFlows({{18, 7}, {19, 7}}), 5, 2);
    cEdChara adef = MakeCharaDef(1, 10, 1);
    adef.m_nRamPower = c.power;
    adef.m_cRamImpact = static_cast<int8_t>(c.impact);
    cNpc& attacker = world.CreateNpc(adef, 3, 2);
    attacker.LinkHeroAndParent(&parent);
    attacker.m_bCreditOwner = c.credit;
    attacker.m_cAttackGroup = 7;
    victim.OnHitByChara(attacker);
    EXPECT_EQ(DamageRunning(victim, 0), c.victimDamaged) << c.power << " " << c.impact;
    EXPECT_EQ(DamageRunning(victim, 1), c.victimImpacted) << c.power << " " << c.impact;
    EXPECT_EQ(DamageRunning(parent, 0), c.parentDealt) << c.power << " " << c.impact;
    EXPECT_EQ(DamageRunning(parent, 1), c.parentImpact) << c.power << " " << c.impact;

    cNpc& victim2 = world.CreateNpc(WithFlows({{1, 0}, {2, 0}}), 2, 2);
    cNpc& owner = world.CreateNpc(WithFlows({{18, 7}, {19, 7}}), 5, 2);
    cShotHit shot;
    shot.nPower = c.power;
    shot.cImpact = static_cast<int8_t>(c.impact);
    shot.lpOwner = &owner;
    shot.bCreditOwner = c.credit;
    shot.cCreditGroup = 7;
    victim2.OnHitByShot(shot);
    EXPECT_EQ(DamageRunning(victim2, 0), c.victimDamaged) << c.power << " " << c.impact;
    EXPECT_EQ(DamageRunning(victim2, 1), c.victimImpacted) << c.power << " " << c.impact;
    EXPECT_EQ(DamageRunning(owner, 0), c.parentDealt) << c.power << " " << c.impact;
    EXPECT_EQ(DamageRunning(owner, 1), c.parentImpact) << c.power << " " << c.impact;
  }
}

TEST_F(DamageTest, InvincibilityCountsSubSteps) {
  EngineWorld world(kDamageMap, 2, 0.5, 1);  // two sub-steps a frame
  g_Stage.m_nInvincibleCom = 20;
  g_Stage.m_nInvinciblePlayer = 3;
  cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 1), 2, 2);
  npc.SetInvincible();
  EXPECT_EQ(npc.m_nInvincible, 40);
  for (int32_t i = 0; i < 39; ++i) npc.TickInvincible();
  EXPECT_EQ(npc.IsInvincible(), 1);
  npc.TickInvincible();
  EXPECT_EQ(npc.IsInvincible(), 0);
  npc.TickInvincible();
  EXPECT_EQ(npc.m_nInvincible, 0);
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 1, 1);
  hero.SetInvincible();
  EXPECT_EQ(hero.m_nInvincible, 6);
}

TEST_F(DamageTest, PerAttackerInvincibilityOutlastsTheGeneralOne) {
  EngineWorld world(kDamageMap, 1, 0.5, 1);
  g_Stage.m_nInvincibleCom = 2;
  g_Stage.m_nRepeatGuardCom = 10;
  cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 1), 2, 2);
  const int32_t a = 41, b = 42;
  npc.SetInvincibleFrom(a);
  EXPECT_EQ(npc.IsInvincibleTo(b), 1);
  npc.TickInvincible();
  npc.TickInvincible();
  EXPECT_EQ(npc.IsInvincible(), 0);
  EXPECT_EQ(npc.IsInvincibleTo(b), 0);
  EXPECT_EQ(npc.IsInvincibleTo(a), 1);
  for (int32_t i = 0; i < 7; ++i) npc.TickInvincible();
  EXPECT_EQ(npc.IsInvincibleTo(a), 1);
  npc.TickInvincible();
  EXPECT_EQ(npc.IsInvincibleTo(a), 0);
  EXPECT_TRUE(npc.m_InvincibleFrom.empty());
}

TEST_F(DamageTest, DeathScoreClamps) {
  EngineWorld world(kDamageMap, 1, 0.5, 1);
  struct Case {
    int32_t before, value, want;
  };
  const Case cases[] = {
      {3, -10, 0}, {999990, 100, 999999}, {5, INT_MIN, 0}, {999999, INT_MAX, 999999}, {7, 5, 12},
  };
  for (const Case& c : cases) {
    cEdChara def = MakeCharaDef(1, 10, 1);
    def.m_nScore = c.value;
    cNpc& npc = world.AddNpc(def, 2, 2);
    g_SaveData.nStageScore = c.before;
    EXPECT_EQ(npc.Die(), 0);
    EXPECT_EQ(g_SaveData.nStageScore, c.want) << c.before << " " << c.value;
    EXPECT_EQ(npc.m_bDead, 1);
  }
}

TEST_F(DamageTest, DeathRunsItsFlowsItemAndEffect) {
  EngineWorld world(kDamageMap, 1, 0.5, 1);
  world.AddHero(MakeCharaDef(0, 10, 0), 1, 1);
  std::vector<int32_t> effects, items;
  EngineHooks().startCharaEffect = [&](cChara&, int32_t e, int32_t type, int32_t) {
    effects.push_back(e * 10 + type);
  };
  EngineHooks().applyItem = [&](cItem& item, cHero&) {
    items.push_back(item.m_Def.m_sGraphic);
    return 0;
  };
  cEdChara def = WithFlows({{3, 0}});
  def.m_Flows[0].m_Cmds = {MakeCmd(22, 0), MakeCmd(1, 10)};
  def.m_sCharaEffect2 = 6;
  def.m_nCharaEffect2Type = 2;
  cNpc& npc = world.CreateNpc(def, 2, 2);
  cEdItem item;
  item.m_sGraphic = 9;
  npc.m_Item.SetDefinition(npc.m_nKey, item, 1);
  EXPECT_EQ(npc.Die(), 0);
  EXPECT_TRUE(DamageRunning(npc, 0));
  EXPECT_GT(npc.m_vRunFlow[0].m_nCur, 0);  // its first step taken at once
  EXPECT_EQ(items, std::vector<int32_t>{9});
  EXPECT_EQ(effects, std::vector<int32_t>{62});
}

TEST_F(DamageTest, DeathUnderAnEndRequestKeepsTheLinks) {
  struct Case {
    int32_t endRequest, itemResult, want;
  };
  const Case cases[] = {{1, 0, 1}, {0, 1, 1}, {2, 0, 0}, {0, 2, 0}};
  for (const Case& c : cases) {
    EngineWorld world(kDamageMap, 1, 0.5, 1);
    cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 1, 1);
    EngineHooks().applyItem = [&](cItem&, cHero&) { return c.itemResult; };
    cNpc& npc = world.CreateNpc(MakeCharaDef(1, 10, 1), 2, 2);
    cEdItem item;
    npc.m_Item.SetDefinition(npc.m_nKey, item, 1);
    world.Game().m_nEndRequest = c.endRequest;
    EXPECT_EQ(npc.Die(), c.want);
    EXPECT_EQ(npc.m_bDead, c.want == 1 ? 0 : 1);
    EXPECT_EQ(npc.m_vTarget[0] == &hero, c.want == 1);
    EXPECT_EQ(hero.m_vLinkFrom.size(), c.want == 1 ? 1u : 0u);
  }
}

TEST_F(DamageTest, AfterADeathNothingPointsAtTheDead) {
  EngineWorld world(kDamageMap, 1, 0.5, 1);
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 1, 1);
  cNpc& parent = world.CreateNpc(MakeCharaDef(1, 10, 1), 2, 2);
  cNpc& dead = world.CreateNpc(MakeCharaDef(1, 10, 1), 3, 2);
  cNpc& child = world.CreateNpc(MakeCharaDef(1, 10, 1), 4, 2);
  dead.LinkHeroAndParent(&parent);
  child.LinkHeroAndParent(&dead);
  child.SetTarget(2, &dead, 1);
  hero.SetTarget(1, &dead, 1);
  dead.SetTarget(3, &child, 1);
  cShot aimed, owned;
  aimed.m_lpTarget = &dead;
  owned.m_lpParent = &dead;
  dead.m_vLinkFrom2 = {{&aimed, 0}, {&owned, 4}};
  EXPECT_EQ(dead.Die(), 0);
  // Take the dead character out of the list; everything else carries on.
  NpcList.remove_if([](const cNpc& n) { return n.m_bDead != 0; });
  for (cChara* c :
       {static_cast<cChara*>(&hero), static_cast<cChara*>(&parent), static_cast<cChara*>(&child)}) {
    // Reading through every link is safe under the sanitizer.
    for (const cCharaLink& l : c->m_vLinkFrom) EXPECT_GE(l.lpChara->m_nKey, 0);
    for (cChara* t : c->m_vTarget)
      if (t != nullptr) {
        EXPECT_GE(t->m_nHp, 0);
      }
    EXPECT_EQ(c->m_lpParent, nullptr);
  }
  EXPECT_EQ(hero.m_vTarget[1], nullptr);
  EXPECT_EQ(child.m_vTarget[2], nullptr);
  EXPECT_EQ(child.m_vTarget[0], &hero);
  EXPECT_EQ(hero.m_vLinkFrom.size(), 2u);  // the parent and the child
  EXPECT_TRUE(parent.m_vLinkFrom.empty());
  EXPECT_EQ(aimed.m_lpTarget, nullptr);
  EXPECT_EQ(owned.m_lpParent, nullptr);
  world.Step(3);
}

}  // namespace
