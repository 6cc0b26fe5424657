#include <gtest/gtest.h>

#include <algorithm>

#include "content/ed_stage.h"
#include "engine/shots/shot.h"
#include "engine/state/engine_hooks.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

class AttacksTest : public EngineFixture {};

const std::vector<std::string> kAttacksMap(15, std::string(20, '.'));

bool Fired(const cChara& c, int32_t trigger) {
  return std::ranges::count(FiredTriggers(c), trigger) > 0;
}

bool Running(const cChara& c, size_t flow) {
  return flow < c.m_vRunFlow.size() && c.m_vRunFlow[flow].m_bRunning != 0;
}

// Puts both hit boxes of `c` on the square at (x, y) of side 16 and makes
// it take part.
void Boxes(cChara& c, double x, double y) {
  const double box[4] = {x, y, x + 15, y + 15};
  std::copy(box, box + 4, c.m_CharaBoxEdge);
  std::copy(box, box + 4, c.m_ShotBoxEdge);
  c.m_bActive = 1;
}

cEdChara Def(int32_t operation, int32_t faction, int32_t hp, int32_t ram) {
  cEdChara def = MakeCharaDef(operation, hp, 1);
  def.m_nSide = static_cast<uint8_t>(faction);
  def.m_nRamPower = ram;
  def.m_Flows.push_back(MakeFlow(1, {MakeCmd(1, 10)}));  // on damage
  return def;
}

cShot& AddTestShot(cGameState& game, int32_t faction, double x, double y, int32_t power) {
  cShot temp;
  temp.m_nCollisionKind = faction;
  temp.m_bShot = 1;
  temp.m_dX = temp.m_dHitL = x;
  temp.m_dY = temp.m_dHitT = y;
  temp.m_dRight = temp.m_dHitR = x + 7;
  temp.m_dBottom = temp.m_dHitB = y + 7;
  temp.m_Def.m_nPower = power;
  return AddShot(game.m_ShotList, temp);
}

TEST_F(AttacksTest, OnlyDifferentSidesMeet) {
  struct Case {
    int32_t sideA, sideB;
    bool meet;
  };
  for (const Case& c : {Case{1, 1, false}, Case{1, 2, true}, Case{3, 0, true}}) {
    EngineWorld world(kAttacksMap, 1, 0.5, 1);
    g_Stage.m_nInvincibleCom = 0;  // the shot leaves no invincibility
    cNpc& a = world.CreateNpc(Def(1, c.sideA, 50, 4), 2, 2);
    cNpc& b = world.CreateNpc(Def(1, c.sideB, 50, 4), 2, 2);
    Boxes(a, 64, 64);
    Boxes(b, 70, 64);
    AddTestShot(world.Game(), c.sideA, 72, 68, 3);
    EXPECT_EQ(world.Game().CheckAttacks(), 0);
    EXPECT_EQ(Fired(a, 4), c.meet) << c.sideA << c.sideB;
    EXPECT_EQ(Fired(b, 4), c.meet);
    EXPECT_EQ(Fired(b, 7), c.meet);
    EXPECT_EQ(a.m_nHp, c.meet ? 46 : 50);
    EXPECT_EQ(b.m_nHp, c.meet ? 43 : 50);  // body hit, then the shot
    EXPECT_EQ(world.Game().m_ShotList.size(), c.meet ? 0u : 1u);
    EXPECT_EQ(world.Game().m_bShotListBusy, 0);
  }
}

TEST_F(AttacksTest, HitFlowsBeforeOrAfterTheOtherDamage) {
  for (const int32_t early : {0, 1}) {
    EngineWorld world(kAttacksMap, 1, 0.5, 1);
    world.Game().m_Rules.bEarlyHitTrigger = early;
    cEdChara da = Def(1, 1, 50, 4), db = Def(1, 2, 50, 4);
    da.m_sEffect = db.m_sEffect = 1;
    cNpc& v = world.CreateNpc(da, 2, 2);
    cNpc& x = world.CreateNpc(db, 2, 2);
    Boxes(v, 64, 64);
    Boxes(x, 70, 64);
    // When X takes its damage, has V's damage flow started yet?
    int32_t vFlowAtX = -1;
    EngineHooks().startHitEffect = [&](int32_t, const double* struck, const double*, int32_t) {
      if (struck == x.m_CharaBoxEdge) vFlowAtX = Running(v, 0) ? 1 : 0;
    };
    EXPECT_EQ(world.Game().CheckAttacks(), 0);
    EXPECT_EQ(vFlowAtX, early) << early;
    EXPECT_TRUE(Running(v, 0));
    EXPECT_TRUE(Running(x, 0));
    EXPECT_EQ(std::count(world.sounds.begin(), world.sounds.end(), 7), 1);
    EXPECT_TRUE(v.IsInvincibleTo(x.m_nKey));
  }
}

TEST_F(AttacksTest, ShotOnAnInvincibleCharacter) {
  struct Case {
    int32_t power, weakShots;
    bool hitFlow, sound;
  };
  const Case cases[] = {
      {0, 0, true, true},    // no power: still the damage step
      {0, 1, true, false},   // weak shots: only the hit flows
      {5, 0, false, false},  // a strong shot passes the invincible
  };
  for (const Case& c : cases) {
    EngineWorld world(kAttacksMap, 1, 0.5, 1);
    world.Game().m_Rules.bWeakShots = c.weakShots;
    cNpc& s = world.CreateNpc(Def(1, 2, 50, 0), 2, 2);
    Boxes(s, 64, 64);
    s.m_nInvincible = 10;
    AddTestShot(world.Game(), 1, 66, 66, c.power);
    EXPECT_EQ(world.Game().CheckAttacks(), 0);
    EXPECT_EQ(Fired(s, 7), c.hitFlow) << c.power << c.weakShots;
    EXPECT_EQ(std::count(world.sounds.begin(), world.sounds.end(), 7), c.sound ? 1 : 0);
    EXPECT_EQ(s.m_nHp, 50);
  }
}

TEST_F(AttacksTest, PiercingShotHitsOnce) {
  struct Case {
    int32_t isShot, pierce;
    int32_t wantHp;
    size_t wantShots;
  };
  // A sword always goes on; a shot goes on when it pierces, else vanishes.
  for (const Case& c : {Case{0, 0, 47, 1}, Case{1, 1, 47, 1}, Case{1, 0, 47, 0}}) {
    EngineWorld world(kAttacksMap, 1, 0.5, 1);
    cNpc& s = world.CreateNpc(Def(1, 2, 50, 0), 2, 2);
    Boxes(s, 64, 64);
    cShot& shot = AddTestShot(world.Game(), 1, 66, 66, 3);
    shot.m_bShot = c.isShot;
    shot.m_Def.m_nPierce = static_cast<uint8_t>(c.pierce);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(world.Game().CheckAttacks(), 0);
      s.m_nInvincible = 0;
    }
    EXPECT_EQ(s.m_nHp, c.wantHp) << c.isShot << c.pierce;
    EXPECT_EQ(world.Game().m_ShotList.size(), c.wantShots);
    EXPECT_EQ(world.Game().m_ShotFaction[1].size(), c.wantShots);
  }
}

TEST_F(AttacksTest, ShotsShootEachOtherDown) {
  struct Case {
    int32_t canX, strengthX, canY, strengthY;
    bool keepX, keepY;
  };
  const Case cases[] = {
      {1, 3, 1, 3, false, false}, {1, 5, 1, 3, true, false}, {1, 3, 1, 5, false, true},
      {1, 9, 0, 0, false, true},  {0, 0, 0, 0, true, true},
  };
  for (const Case& c : cases) {
    EngineWorld world(kAttacksMap, 1, 0.5, 1);
    cShot& x = AddTestShot(world.Game(), 1, 66, 66, 0);
    x.m_Def.m_bShotVsShot = static_cast<uint8_t>(c.canX);
    x.m_Def.m_nVanishValue = static_cast<uint8_t>(c.strengthX);
    cShot& y = AddTestShot(world.Game(), 4, 70, 70, 0);
    y.m_Def.m_bShotVsShot = static_cast<uint8_t>(c.canY);
    y.m_Def.m_nVanishValue = static_cast<uint8_t>(c.strengthY);
    EXPECT_EQ(world.Game().CheckAttacks(), 0);
    EXPECT_EQ(world.Game().m_ShotFaction[1].size(), c.keepX ? 1u : 0u) << c.strengthX;
    EXPECT_EQ(world.Game().m_ShotFaction[4].size(), c.keepY ? 1u : 0u) << c.strengthY;
    EXPECT_EQ(world.Game().m_ShotList.size(), (c.keepX ? 1u : 0u) + (c.keepY ? 1u : 0u));
  }
}

TEST_F(AttacksTest, EarlyEndFreesTheShotList) {
  EngineWorld world(kAttacksMap, 1, 0.5, 1);
  cHero& hero = world.AddHero(Def(0, 0, 3, 0), 2, 2);
  Boxes(hero, 64, 64);
  cNpc& other = world.CreateNpc(Def(1, 2, 50, 0), 2, 2);
  Boxes(other, 64, 64);
  AddTestShot(world.Game(), 1, 66, 66, 5);
  // A shot a command erased while the list was held: flagged only.
  AddTestShot(world.Game(), 1, 300, 300, 0).m_bErased = 1;
  // The hero's death ends the check before the other character is reached.
  EXPECT_EQ(world.Game().CheckAttacks(), 2);
  EXPECT_EQ(world.Game().m_bShotListBusy, 0);
  ASSERT_EQ(world.Game().m_ShotList.size(), 1u);
  EXPECT_EQ(world.Game().m_ShotList.front().m_bErased, 0);
  EXPECT_EQ(world.Game().m_ShotFaction[1].size(), 1u);
  EXPECT_FALSE(Fired(other, 7));
}

}  // namespace
