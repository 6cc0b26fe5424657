#include "engine/rules/death_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/ed_cmd.h"
#include "content/ed_item.h"
#include "engine/objects/hero.h"
#include "engine/shots/shot.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

class DeathRulesTest : public EngineFixture {};

const std::vector<std::string> kDeathRulesRoom(6, std::string(16, '.'));

cEdChara EnemyDef() {
  cEdChara d = MakeCharaDef(1, 10, 0);
  d.m_nSide = 2;  // not the hero's side
  return d;
}

struct DeathScene {
  EngineWorld world{kDeathRulesRoom, 1, 0.5, 1};
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 0), 1, 1);
  cTestGame& game = world.Game();
  std::vector<cNpc*> npcs;  // keys 1 to n

  explicit DeathScene(int32_t n) {
    for (int32_t i = 0; i < n; ++i) npcs.push_back(&world.AddNpc(EnemyDef(), 3 + i, 1));
  }
  std::vector<int32_t> Keys() const {
    std::vector<int32_t> keys;
    for (const cNpc& n : NpcList) keys.push_back(n.m_nKey);
    return keys;
  }
  // The keys of the computer's characters in the faction lists.
  std::vector<int32_t> ListedKeys() const {
    std::vector<int32_t> keys;
    for (const auto& side : game.m_CharaFaction)
      for (const cChara* c : side)
        if (c != &hero) keys.push_back(c->m_nKey);
    std::sort(keys.begin(), keys.end());
    return keys;
  }
};

TEST_F(DeathRulesTest, AWalkGoesOnPastCharactersRemovedUnderIt) {
  // At the visit of key `at`, `act` removes or adds characters; the walk
  // sees `visited`.
  using Act = std::function<void(DeathScene&)>;
  const auto remove = [](std::vector<int32_t> keys) {
    return [keys](DeathScene& s) {
      for (int32_t k : keys) RemoveGameObject(NpcList, *s.npcs[static_cast<size_t>(k - 1)]);
    };
  };
  struct Case {
    const char* name;
    int32_t at;
    Act act;
    std::vector<int32_t> visited;
    bool currentGone;
  };
  const Case cases[] = {
      {"itself", 2, remove({2}), {1, 2, 3, 4, 5}, true},
      {"the next", 2, remove({3}), {1, 2, 4, 5}, false},
      {"the one before", 2, remove({1}), {1, 2, 3, 4, 5}, false},
      {"itself and the next", 2, remove({2, 3}), {1, 2, 4, 5}, true},
      {"every one", 2, remove({1, 2, 3, 4, 5}), {1, 2}, true},
      {"the last adds one",
       5,
       [](DeathScene& s) { s.world.AddNpc(EnemyDef(), 12, 1); },
       {1, 2, 3, 4, 5, 6},
       false},
      {"an inner walk removes the odd ones",
       2,
       [](DeathScene&) {
         cNpcWalk inner(NpcList);
         while (cNpc* n = inner.Next())
           if (n->m_nKey % 2 == 1) RemoveGameObject(NpcList, *n);
       },
       {1, 2, 4},
       false},
  };
  for (const Case& c : cases) {
    DeathScene s(5);
    std::vector<int32_t> visited;
    bool gone = false;
    cNpcWalk walk(NpcList);
    while (cNpc* n = walk.Next()) {
      visited.push_back(n->m_nKey);
      if (n->m_nKey != c.at) continue;
      c.act(s);
      gone = walk.CurrentGone() != 0;
    }
    EXPECT_EQ(visited, c.visited) << c.name;
    EXPECT_EQ(gone, c.currentGone) << c.name;
    EXPECT_EQ(s.ListedKeys(), s.Keys()) << c.name;
  }
}

TEST_F(DeathRulesTest, DeathsDuringTheStepsWalkLeaveNoTraces) {
  // The step walks the characters; at key 2 its flows vanish it and kill
  // key 3 (key 1 was killed before), and the deaths are processed.
  struct Case {
    int32_t keep;
    std::vector<int32_t> visited, left;
    std::vector<int32_t> sounds;
  };
  const Case cases[] = {
      {0, {1, 2, 4}, {4}, {}},
      {1, {1, 2, 3, 4}, {1, 3, 4}, {9, 9}},
  };
  for (const Case& c : cases) {
    DeathScene s(4);
    s.game.m_Rules.bKeepDyingCharas = c.keep;
    s.npcs[0]->m_nHp = 0;
    s.game.m_ShotList.emplace_back();
    std::list<cChara*>& hits = s.game.m_ShotList.back().m_HitList;
    hits = {s.npcs[2], s.npcs[3], s.npcs[1]};
    cChara* lastHit = s.npcs[3];
    std::vector<int32_t> visited;
    cNpcWalk walk(NpcList);
    while (cNpc* n = walk.Next()) {
      visited.push_back(n->m_nKey);
      if (n->m_nKey != 2) continue;
      n->m_bVanish = 1;
      s.npcs[2]->m_nHp = 0;
      EXPECT_EQ(s.game.ProcessDeaths(), 0);
      EXPECT_TRUE(walk.CurrentGone());
      EXPECT_EQ(s.game.ProcessDeaths(), 0);  // a second pass kills nobody again
    }
    EXPECT_EQ(visited, c.visited) << c.keep;
    EXPECT_EQ(s.Keys(), c.left) << c.keep;
    EXPECT_EQ(s.ListedKeys(), c.left) << c.keep;  // the dying stay listed
    if (c.keep)
      EXPECT_EQ(hits, (std::list<cChara*>{s.npcs[2], lastHit})) << c.keep;
    else
      EXPECT_EQ(hits, std::list<cChara*>{lastHit}) << c.keep;
    EXPECT_EQ(s.world.sounds, c.sounds) << c.keep;
    EXPECT_TRUE(s.game.steps.empty());
  }
}

TEST_F(DeathRulesTest, DeathsThatEndTheStageOrTheHerosLife) {
  cEdItem carried;
  carried.m_sGraphic = 1;
  carried.m_Cmds = {MakeCmd(kCmdCode - kItemCmdKindOffset, 0),
                    MakeCmd(kCmdStageClear - kItemCmdKindOffset, 0, 0, 0, {1, 3})};
  carried.m_Cmds[0].m_strName = "v1 = v1 + 1";
  for (cEdCmd& cmd : carried.m_Cmds) cmd.m_nCategory = kCmdCategoryItem;
  struct Case {
    const char* name;
    std::function<void(DeathScene&)> setup;
    std::vector<int32_t> sounds, steps;
    bool heroDead;
    size_t left;  // computer characters left
  };
  const Case cases[] = {
      {"hero without HP", [](DeathScene& s) { s.hero.m_nHp = 0; }, {8}, {}, true, 1},
      {"hero without HP and a stage end asked for",
       [](DeathScene& s) {
         s.hero.m_nHp = 0;
         s.game.m_nEndRequest = 1;
       },
       {8, 14},
       {4},
       false,
       1},
      {"a character with a stage end asked for",
       [](DeathScene& s) {
         s.npcs[0]->m_nHp = 0;
         s.game.m_nEndRequest = 1;
       },
       {14},
       {4},
       false,
       0},
      {"a character carrying a stage change",
       [&carried](DeathScene& s) {
         s.npcs[0]->m_Item.SetDefinition(0, carried, 1);
         s.npcs[0]->m_nHp = 0;
       },
       {14},
       {4},
       false,
       0},
      {"a character the user operates",
       [](DeathScene& s) {
         s.npcs[0]->m_nOperation = 0;
         s.npcs[0]->m_nHp = 0;
       },
       {8},
       {},
       true,
       0},
  };
  for (const Case& c : cases) {
    DeathScene s(1);
    c.setup(s);
    EXPECT_EQ(s.game.ProcessDeaths(), 1) << c.name;
    EXPECT_EQ(s.world.sounds, c.sounds) << c.name;
    EXPECT_EQ(s.game.steps, c.steps) << c.name;
    EXPECT_EQ(s.game.nTotalsAdded, c.steps.empty() ? 0 : 1) << c.name;
    EXPECT_EQ(s.hero.m_bDead != 0, c.heroDead) << c.name;
    EXPECT_EQ(NpcList.size(), c.left) << c.name;
  }
}

TEST_F(DeathRulesTest, ACarriedItemReachesTheHero) {
  DeathScene s(1);
  cEdItem carried;
  carried.m_sGraphic = 1;
  carried.m_Cmds = {MakeCmd(kCmdCode - kItemCmdKindOffset, 0)};
  carried.m_Cmds[0].m_nCategory = kCmdCategoryItem;
  carried.m_Cmds[0].m_strName = "v1 = v1 + 5";
  s.npcs[0]->m_Item.SetDefinition(0, carried, 1);
  s.npcs[0]->m_nHp = 0;
  EXPECT_EQ(s.game.ProcessDeaths(), 0);
  EXPECT_EQ(s.hero.m_vVar[1], 5);
  EXPECT_TRUE(NpcList.empty());
}

}  // namespace
