#include "engine/commands/target_cmds.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "content/ed_cmd.h"
#include "content/ed_stage.h"
#include "core/numeric.h"
#include "engine/commands/cmd_table.h"
#include "engine/objects/hero.h"
#include "engine/objects/npc.h"
#include "engine/shots/shot.h"
#include "project/database.h"
#include "project/frame_tables.h"
#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

class TargetCmdTest : public EngineFixture {
 protected:
  void TearDown() override {
    g_AnimeFrameTables.clear();
    EngineFixture::TearDown();
  }
};

const std::vector<std::string> kTargetCmdsRoom(12, std::string(30, '.'));

cEdChara TargetCmdsDef(int32_t operation, int32_t side, int32_t id) {
  cEdChara d = MakeCharaDef(operation, 10, 0);
  d.m_nSide = static_cast<uint8_t>(side);
  d.m_nCharaId = static_cast<uint8_t>(id);
  return d;
}

// Links `child` to `parent` as summoning does.
void LinkChild(cChara& parent, cChara& child) {
  child.m_lpParent = &parent;
  parent.m_vLinkFrom.push_back(cCharaLink{&child, 4});
}

int32_t CountLinks(const cChara& in, const cChara* from, int32_t slot) {
  int32_t n = 0;
  for (const cCharaLink& l : in.m_vLinkFrom) n += l.lpChara == from && l.nSlot == slot;
  return n;
}

// A stage with named characters, all active and on screen.  S runs the
// commands; it sits at column 5 of row 3, the others to its right (the
// hero to its left), nearer ones first.
struct TargetScene {
  EngineWorld world{kTargetCmdsRoom, 1, 0.5, 1};
  std::map<std::string, cChara*> by;

  TargetScene() {
    const auto add = [&](const char* name, int32_t side, int32_t id, int32_t col) {
      cChara& c = world.AddNpc(TargetCmdsDef(1, side, id), col, 3);
      c.m_bActive = c.m_bOnScreen = 1;
      by[name] = &c;
    };
    cHero& h = world.AddHero(TargetCmdsDef(0, 0, 0), 2, 3);
    h.m_bActive = h.m_bOnScreen = 1;
    by["H"] = &h;
    add("S", 1, 1, 5);
    add("N1", 2, 5, 7);
    add("P", 1, 2, 9);
    add("C1", 5, 9, 11);
    add("C2", 5, 8, 12);
    add("O", 3, 3, 14);
    add("N2", 2, 6, 16);
    LinkChild(*by["P"], S());
    LinkChild(S(), *by["C1"]);
    LinkChild(S(), *by["C2"]);
    S().SetTarget(0, by["H"], 1);
    S().SetTarget(1, by["O"], 1);
    S().SetTarget(3, by["N2"], 1);
  }
  cChara& S() { return *by["S"]; }
  cChara* Get(const std::string& name) { return name.empty() ? nullptr : by.at(name); }

  // Every back-reference {S, slot} stands in exactly the character that S
  // holds in that slot.
  void ExpectLinksMatchSlots() {
    for (auto& [name, c] : by)
      for (int32_t k = 0; k < 4; ++k)
        EXPECT_EQ(CountLinks(*c, &S(), k), S().m_vTarget[k] == c ? 1 : 0) << name << " slot " << k;
  }
};

cEdCmd SetTargetCmd(std::map<int32_t, int32_t> params) {
  std::vector<int32_t> p(16, 0);
  p[0] = 1;
  for (auto [i, v] : params) p[i] = v;
  return MakeCmd(kCmdSetTarget, 0, 0, 0, p);
}

TEST_F(TargetCmdTest, SetTargetKeepsOneBackReferencePerSlot) {
  struct Case {
    const char* start;  // slot 1 before
    const char* with;
    int32_t replace;
    const char* want;
  };
  const Case cases[] = {
      {"", "N1", 1, "N1"}, {"O", "N1", 1, "N1"}, {"O", "", 1, ""},  {"O", "O", 1, "O"},
      {"", "N1", 0, "N1"}, {"O", "N1", 0, "N1"}, {"O", "", 0, "O"}, {"O", "O", 0, "O"},
      {"", "", 0, ""},     {"", "", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " <- " + c.with + " replace " + std::to_string(c.replace));
    TargetScene s;
    s.S().SetTarget(1, s.Get(c.start), 1);
    s.S().SetTarget(1, s.Get(c.with), c.replace);
    s.S().SetTarget(1, s.Get(c.with), c.replace);  // twice changes nothing more
    EXPECT_EQ(s.S().m_vTarget[1], s.Get(c.want));
    s.ExpectLinksMatchSlots();
  }
}

TEST_F(TargetCmdTest, SetTargetChoicesFiltersAndWhatNothingLeaves) {
  struct Case {
    const char* label;
    std::map<int32_t, int32_t> params;
    const char* want;  // "" nothing passes
    std::function<void(TargetScene&)> setup;
  };
  const auto offScreen = [](const char* n) { return [n](TargetScene& s) { s.Get(n)->m_bOnScreen = 0; }; };
  const Case cases[] = {
      {"hero", {{1, 0}}, "H", nullptr},
      {"self", {{1, 1}}, "S", nullptr},
      {"nearest of side 2", {{1, 2}, {2, 2}}, "N1", nullptr},
      {"nearest by id", {{1, 2}, {2, 2}, {9, 1}, {10, 6}}, "N2", nullptr},
      {"nearest, none passes", {{1, 2}, {2, 2}, {9, 1}, {10, 99}}, "", nullptr},
      {"nearest of side 6, empty", {{1, 2}, {2, 6}}, "", nullptr},
      {"nearest of all sides is self", {{1, 2}, {3, 1}}, "S", nullptr},
      {"nearest of all sides but self", {{1, 2}, {3, 1}, {5, 1}}, "N1", nullptr},
      {"all sides by id finds the hero", {{1, 2}, {3, 1}, {5, 1}, {9, 1}, {10, 0}}, "H", nullptr},
      {"range 0 prefers the screen", {{1, 2}, {2, 2}, {4, 0}}, "N2", offScreen("N1")},
      {"range 0 falls back off screen", {{1, 2}, {2, 3}, {4, 0}}, "O", offScreen("O")},
      {"range 1 everywhere", {{1, 2}, {2, 2}, {4, 1}}, "N1", offScreen("N1")},
      {"range 2 on screen only", {{1, 2}, {2, 3}, {4, 2}}, "", offScreen("O")},
      {"nearest skips the inactive",
       {{1, 2}, {2, 2}},
       "N2",
       [](TargetScene& s) { s.Get("N1")->m_bActive = 0; }},
      {"first of side 2", {{1, 3}, {2, 2}}, "N1", nullptr},
      {"first of side 2 by variable",
       {{1, 3}, {2, 2}, {11, 1}, {12, 4}, {13, 7}, {14, 2}},
       "N2",
       [](TargetScene& s) { s.Get("N2")->m_vVar[4] = 9; }},
      {"first of all sides by id", {{1, 3}, {3, 1}, {9, 1}, {10, 8}}, "C2", nullptr},
      {"first of all sides", {{1, 3}, {3, 1}}, "H", nullptr},
      {"dead are skipped", {{1, 3}, {2, 2}}, "N2", [](TargetScene& s) { s.Get("N1")->m_bDead = 1; }},
      {"not invincible 1",
       {{1, 3}, {2, 2}, {6, 1}},
       "N2",
       [](TargetScene& s) { s.Get("N1")->m_Def.m_nInvincible = 1; }},
      {"invincible 1 passes the second filter",
       {{1, 3}, {2, 2}, {7, 1}},
       "N1",
       [](TargetScene& s) { s.Get("N1")->m_Def.m_nInvincible = 1; }},
      {"not invincible 2",
       {{1, 3}, {2, 2}, {7, 1}},
       "N2",
       [](TargetScene& s) { s.Get("N1")->m_Def.m_nInvincible = 2; }},
      {"not a block character",
       {{1, 3}, {2, 2}, {8, 1}},
       "N2",
       [](TargetScene& s) { s.Get("N1")->m_Def.m_bBlockChara = 1; }},
      {"by filter, none passes", {{1, 3}, {3, 1}, {9, 1}, {10, 77}}, "", nullptr},
      {"parent", {{1, 4}}, "P", nullptr},
      {"no parent", {{1, 4}}, "", [](TargetScene& s) { s.S().m_lpParent = nullptr; }},
      {"last child", {{1, 5}}, "C2", nullptr},
      {"last child even when dead", {{1, 5}}, "C2", [](TargetScene& s) { s.Get("C2")->m_bDead = 1; }},
      {"child of side 5", {{1, 6}, {2, 5}}, "C2", nullptr},
      {"child by id", {{1, 6}, {2, 5}, {9, 1}, {10, 9}}, "C1", nullptr},
      {"child of side 4", {{1, 6}, {2, 4}}, "", nullptr},
      {"child of any side", {{1, 6}, {2, 4}, {3, 1}}, "C2", nullptr},
      {"living child", {{1, 6}, {2, 5}}, "C1", [](TargetScene& s) { s.Get("C2")->m_bDead = 1; }},
      {"target 1", {{1, 7}}, "H", nullptr},
      {"target 2 into itself", {{1, 8}}, "O", nullptr},
      {"empty target 3", {{1, 9}}, "", nullptr},
      {"target 4", {{1, 10}}, "N2", nullptr},
      {"unknown choice", {{1, 11}}, "", nullptr},
  };
  for (const Case& c : cases) {
    for (int32_t keep = 0; keep <= 2; ++keep) {
      SCOPED_TRACE(std::string(c.label) + ", p15 " + std::to_string(keep));
      TargetScene s;
      if (c.setup) c.setup(s);
      std::map<int32_t, int32_t> params = c.params;
      params[15] = keep;
      const cEdCmd cmd = SetTargetCmd(params);
      cRunCmd run;
      run.m_lpCmd = &cmd;
      CmdExecTable[kCmdSetTarget](s.S(), run);
      cChara* want = s.Get(c.want);
      if (keep >= 2 || (want == nullptr && keep == 1)) want = s.Get("O");
      EXPECT_EQ(s.S().m_vTarget[1], want);
      s.ExpectLinksMatchSlots();
    }
  }
}

TEST_F(TargetCmdTest, KillFlagsComputerCharactersAndEmptiesUsersHp) {
  for (int32_t other = 0; other <= 1; ++other) {
    TargetScene s;
    cChara& victim = other ? *s.Get("N1") : s.S();
    KillChara(victim, s.S());
    EXPECT_EQ(victim.HasVanished(), 1);
    EXPECT_EQ(victim.m_nHp, 10);
    EXPECT_EQ(s.world.Game().m_bStatusChanged, other);
    s.world.Game().m_bStatusChanged = 0;
    KillChara(*s.Get("H"), s.S());
    EXPECT_EQ(s.Get("H")->m_nHp, 0);
    EXPECT_EQ(s.Get("H")->HasVanished(), 0);
    EXPECT_EQ(s.world.Game().m_bStatusChanged, 1);
  }
}

cEdCmd StateCmd(int32_t subject, int32_t which, int32_t value) {
  return MakeCmd(kCmdStatusOp2, 0, 0, 0, {subject, which, value});
}

TEST_F(TargetCmdTest, StateBytes) {
  TargetScene s;
  const int32_t flying = s.S().m_bFlying;
  const uint8_t flyMode = s.S().m_cFlyMode;
  const auto byte = [&](const char* who, int32_t which) -> int32_t {
    const cEdChara& d = s.Get(who)->m_Def;
    switch (which) {
      case 1:
        return d.m_bTransparent;
      case 2:
        return d.m_bFacingLock;
      case 3:
        return d.m_nFlying;
      case 4:
        return d.m_nInvincible;
      default:
        return d.m_bScrollSync;
    }
  };
  struct Row {
    int32_t subject, which, value;
    const char* who;
    int32_t want;
  };
  const Row rows[] = {
      {0, 1, 1, "S", 1}, {2, 1, 1, "O", 1}, {0, 2, 0, "S", 0},   {4, 2, 0, "N2", 0},
      {0, 4, 2, "S", 2}, {1, 4, 1, "H", 1}, {0, 4, 258, "S", 2}, {0, 6, 1, "S", 1},
      {0, 3, 2, "S", 0}, {2, 3, 3, "O", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.subject) + "/" + std::to_string(r.which));
    CmdStatusOp2(s.S(), StateCmd(r.subject, r.which, r.value));
    EXPECT_EQ(byte(r.who, r.which), r.want);
  }
  EXPECT_EQ(s.S().m_bRideScroll, 1);
  CmdStatusOp2(s.S(), StateCmd(0, 6, 256));
  EXPECT_EQ(s.S().m_bRideScroll, 0);
  // Flying on a computer character changes nothing of its motion either.
  EXPECT_EQ(s.S().m_bFlying, flying);
  EXPECT_EQ(s.S().m_cFlyMode, flyMode);
  // An empty target slot: nothing, not even a vanish of self.
  CmdStatusOp2(s.S(), StateCmd(3, 0, 0));
  CmdStatusOp2(s.S(), StateCmd(3, 1, 0));
  EXPECT_EQ(s.S().HasVanished(), 0);
  EXPECT_EQ(s.S().m_Def.m_bTransparent, 1);
  CmdStatusOp2(s.S(), StateCmd(2, 0, 0));
  EXPECT_EQ(s.Get("O")->HasVanished(), 1);
  EXPECT_EQ(s.world.Game().m_bStatusChanged, 1);
}

TEST_F(TargetCmdTest, SizeIsHeldToOneToTen) {
  const int32_t cases[][2] = {{3, 3}, {0, 1}, {-5, 1}, {10, 10}, {11, 10}, {300, 10}, {1, 1}};
  TargetScene s;
  cChara& n = s.S();
  const int32_t baseW = n.m_nBaseWidth;
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    CmdStatusOp2(n, StateCmd(0, 5, c[0]));
    EXPECT_EQ(n.m_Def.m_cScale, c[1]);
    EXPECT_EQ(n.m_nWidth, baseW * c[1]);
    EXPECT_EQ(n.m_nDrawW, n.m_nBaseDrawW * c[1]);
  }
  CmdStatusOp2(n, StateCmd(1, 5, 4));  // the hero's size
  EXPECT_EQ(s.Get("H")->m_Def.m_cScale, 4);
}

TEST_F(TargetCmdTest, SystemAutoScroll) {
  TargetScene s;
  g_Stage.m_nXAutoSpeed = 30;
  g_Stage.m_nYAutoSpeed = -20;
  cGameState& game = s.world.Game();
  CmdStatusOp2(s.S(), StateCmd(5, 0, 1));
  EXPECT_EQ(game.m_nSystemValue[0], 1);
  EXPECT_EQ(game.m_ScrollX.m_bAuto, 1);
  EXPECT_DOUBLE_EQ(game.m_ScrollX.m_dAutoSpeed, 3.0 / g_Stage.m_nFrameScale);
  CmdStatusOp2(s.S(), StateCmd(5, 1, 1));
  EXPECT_EQ(game.m_nSystemValue[1], 1);
  EXPECT_DOUBLE_EQ(game.m_ScrollY.m_dAutoSpeed, -2.0 / g_Stage.m_nFrameScale);
  CmdStatusOp2(s.S(), StateCmd(5, 0, 0));
  EXPECT_EQ(game.m_nSystemValue[0], 0);
  EXPECT_EQ(game.m_ScrollX.m_bAuto, 0);
  EXPECT_EQ(game.m_ScrollX.m_dAutoSpeed, 0);
  CmdStatusOp2(s.S(), StateCmd(5, 2, 1));  // other states: nothing
  EXPECT_EQ(game.m_nSystemValue[0], 0);
}

cEdCmd VanishCmd(int32_t what, int32_t side, int32_t range) {
  return MakeCmd(kCmdVanish, 0, 0, 0, {what, side, range});
}

TEST_F(TargetCmdTest, VanishCharactersOfASide) {
  for (int32_t everywhere = 0; everywhere <= 1; ++everywhere) {
    TargetScene s;
    s.Get("N2")->m_bOnScreen = 0;
    CmdVanish(s.S(), VanishCmd(0, 2, everywhere));
    EXPECT_EQ(s.Get("N1")->HasVanished(), 1);
    EXPECT_EQ(s.Get("N2")->HasVanished(), everywhere);
    EXPECT_EQ(s.Get("O")->HasVanished(), 0);
    EXPECT_EQ(s.world.Game().m_bStatusChanged, 1);
    CmdVanish(s.S(), VanishCmd(0, 0, everywhere));
    EXPECT_EQ(s.Get("H")->m_nHp, 0);
  }
}

TEST_F(TargetCmdTest, VanishChildrenOverTwoGenerations) {
  for (int32_t what : {2, 4, 5}) {
    SCOPED_TRACE(what);
    TargetScene s;
    cChara& g1 = s.world.AddNpc(TargetCmdsDef(1, 6, 0), 20, 3);
    cChara& g2 = s.world.AddNpc(TargetCmdsDef(1, 6, 0), 21, 3);
    cChara& deadChild = s.world.AddNpc(TargetCmdsDef(1, 6, 0), 22, 3);
    cChara& underDead = s.world.AddNpc(TargetCmdsDef(1, 6, 0), 23, 3);
    LinkChild(*s.Get("C1"), g1);
    LinkChild(*s.Get("C2"), g2);
    LinkChild(s.S(), deadChild);
    LinkChild(deadChild, underDead);
    deadChild.m_bDead = 1;
    s.S().m_vTarget[2] = s.Get("N1");  // a target is no child
    s.Get("N1")->m_vLinkFrom.push_back(cCharaLink{&s.S(), 2});
    CmdVanish(s.S(), VanishCmd(what, 0, 0));
    for (cChara* c : {s.Get("C1"), s.Get("C2"), &g1, &g2}) EXPECT_EQ(c->HasVanished(), 1);
    for (cChara* c : {&s.S(), s.Get("P"), s.Get("N1"), &underDead}) EXPECT_EQ(c->HasVanished(), 0);
    EXPECT_EQ(s.world.Game().m_bStatusChanged, 1);
  }
}

TEST_F(TargetCmdTest, ChildChainStopsAtGeneration1000) {
  EngineWorld world(kTargetCmdsRoom, 1, 0.5, 1);
  std::vector<cChara*> chain;
  for (int32_t i = 0; i < 1004; ++i) {
    chain.push_back(&world.AddNpc(TargetCmdsDef(1, 1, 0), 1, 1));
    if (i > 0) LinkChild(*chain[static_cast<size_t>(i) - 1], *chain.back());
  }
  CmdVanish(*chain[0], VanishCmd(2, 0, 0));
  EXPECT_EQ(chain[0]->HasVanished(), 0);
  for (size_t i = 1; i <= 1001; ++i) ASSERT_EQ(chain[i]->HasVanished(), 1) << i;
  EXPECT_EQ(chain[1002]->HasVanished(), 0);
  EXPECT_EQ(chain[1003]->HasVanished(), 0);
}

TEST_F(TargetCmdTest, GraphicAnimeSetAndPlayAnime) {
  TargetScene s;
  cChara& c = s.S();
  const cEdCmd graphic = MakeCmd(kCmdChangeGraphic, 0, 0, 0, {4, 70000, -3});
  cRunCmd run;
  run.m_lpCmd = &graphic;
  CmdExecTable[kCmdChangeGraphic](c, run);
  EXPECT_EQ(c.m_Def.m_nGraphicKind, 4);
  EXPECT_EQ(c.m_Def.m_sGraphic, 4464);
  EXPECT_EQ(c.m_nGraphic, 4464);
  EXPECT_EQ(c.m_Def.m_sPattern, -3);

  EngineWorld::AddAnimeSet(10, 1);
  const int32_t set = EngineWorld::AddAnimeSet(20, 1);
  CmdChangeAnimeSet(c, MakeCmd(kCmdChangeAnimeSet, 0, 0, 0, {set}));
  EXPECT_EQ(c.m_nAnimeSet, set);
  EXPECT_EQ(c.m_Anime.GetFrame(), 20);

  EngineWorld::AddAnime({{1, 1}});
  const int32_t anime = EngineWorld::AddAnime({{7, 2}, {8, 1}});
  BuildAnimeFrameTables(g_AnimeFrameTables);
  const cEdCmd play = MakeCmd(kCmdPlayAnime, 0, 0, 0, {anime});
  CmdPlayAnime(c, play);  // outside a flow
  cRunFlow flow;
  flow.m_nSerial = 7;
  s.world.Game().m_lpCurFlow = &flow;
  CmdPlayAnime(c, play);
  s.world.Game().m_lpCurFlow = nullptr;
  ASSERT_EQ(c.m_AnimeList.size(), 2u);
  const cCmdAnime& front = c.m_AnimeList.front();
  EXPECT_EQ(front.nSerial, 7);
  EXPECT_EQ(c.m_AnimeList.back().nSerial, -1);
  EXPECT_EQ(front.nAnime, anime);
  EXPECT_EQ(front.nRemain, 0);
  EXPECT_EQ(front.nRepeat, 0);
  EXPECT_EQ(front.bPaused, 0);
  ASSERT_EQ(front.seq.m_Table.size(), 1u);
  EXPECT_EQ(front.seq.m_Table[0].size(), g_AnimeFrameTables[anime].size());
  EXPECT_EQ(front.seq.m_nAnime, 0);
  EXPECT_EQ(front.seq.m_nStep, 0);
  EXPECT_EQ(front.seq.GetFrame(), 7);
}

}  // namespace

namespace {

// A shot of `owner`'s side, stored as the shot command stores one, on
// screen or not.
cShot& ShotOf(EngineWorld& world, cChara& owner, int32_t onScreen) {
  static cEdShot def;
  def.m_bShooterSide = 1;
  SHOTSPAWN spawn;
  spawn.x = DoubleToInt32(owner.m_dX);
  spawn.y = DoubleToInt32(owner.m_dY);
  spawn.range = 100;
  spawn.life = 100;
  cGameState& game = world.Game();
  cShot temp;
  temp.Init(game.m_nShotSerial++, &owner, 11, def, spawn);
  cShot& s = AddShot(game.m_ShotList, temp);
  s.LinkOwner();
  s.ClearTarget();  // these shots follow nobody
  s.m_bOnScreen = onScreen;
  return s;
}

TEST_F(TargetCmdTest, VanishShotsOfASideSelfAndDescendants) {
  // Each case: the command, whether the shot list is being walked, and
  // which of the shots of S, its child C1, its grandchild G, N1 (side 2,
  // on screen) and N2 (side 2, off screen) are gone afterwards.
  struct Case {
    int32_t what, side, range, busy;
    std::string gone;
  };
  const std::vector<Case> cases = {
      {1, 2, 0, 0, "N1"},         {1, 2, 1, 0, "N1 N2"},    {3, 0, 0, 0, "S"},
      {4, 0, 0, 0, "S C1 G"},     {5, 0, 0, 0, "C1 G"},     {1, 2, 1, 1, "N1 N2"},
      {4, 0, 0, 1, "S C1 G"},     {2, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << " busy " << c.busy);
    TargetScene s;
    cChara& g = s.world.AddNpc(TargetCmdsDef(1, 6, 0), 20, 3);
    LinkChild(*s.Get("C1"), g);
    std::map<std::string, cShot*> shots = {{"S", &ShotOf(s.world, s.S(), 1)},
                                           {"C1", &ShotOf(s.world, *s.Get("C1"), 1)},
                                           {"G", &ShotOf(s.world, g, 1)},
                                           {"N1", &ShotOf(s.world, *s.Get("N1"), 1)},
                                           {"N2", &ShotOf(s.world, *s.Get("N2"), 0)}};
    cGameState& game = s.world.Game();
    game.m_bShotListBusy = c.busy;
    CmdVanish(s.S(), VanishCmd(c.what, c.side, c.range));
    for (auto& [name, shot] : shots) {
      const bool gone = (" " + c.gone + " ").find(" " + name + " ") != std::string::npos;
      bool listed = false;
      for (const cShot& x : game.m_ShotList) listed |= &x == shot;
      if (c.busy) {
        // Walked: flagged only, still listed.
        EXPECT_TRUE(listed) << name;
        EXPECT_EQ(shot->m_bErased, gone ? 1 : 0) << name;
      } else {
        EXPECT_EQ(listed, !gone) << name;
      }
    }
    // No faction list or owner keeps a pointer to a removed shot.
    size_t indexed = 0;
    for (const auto& l : game.m_ShotFaction) indexed += l.size();
    EXPECT_EQ(indexed, game.m_ShotList.size());
    for (auto& [name, chara] : s.by)
      for (const auto& ref : chara->m_vLinkFrom2) {
        bool listed = false;
        for (const cShot& x : game.m_ShotList) listed |= &x == ref.first;
        EXPECT_TRUE(listed) << name;
      }
    game.m_bShotListBusy = 0;
  }
}

TEST_F(TargetCmdTest, ASideOrTargetSlotBeyondTheListsTouchesNothing) {
  // Parameters only a damaged file or an arrangement gives.
  TargetScene s;
  const auto targets = s.S().m_vTarget;
  cShot& shot = ShotOf(s.world, *s.Get("N1"), 1);
  for (int32_t bad : {-5, -1, 8, 127, INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(bad);
    CmdVanish(s.S(), VanishCmd(0, bad, 1));
    CmdVanish(s.S(), VanishCmd(1, bad, 1));
    const cEdCmd cmd = SetTargetCmd({{0, bad}, {1, 8}});
    cRunCmd run;
    run.m_lpCmd = &cmd;
    CmdExecTable[kCmdSetTarget](s.S(), run);
    // The nearest (2) and the first by filter (3) of a side that is not
    // there: nobody, so slot 2 keeps its target.
    for (int32_t choice : {2, 3}) {
      const cEdCmd side = SetTargetCmd({{0, 2}, {1, choice}, {2, bad}, {3, 0}, {15, 1}});
      run.m_lpCmd = &side;
      CmdExecTable[kCmdSetTarget](s.S(), run);
    }
  }
  for (auto& [name, c] : s.by) EXPECT_EQ(c->HasVanished(), 0) << name;
  EXPECT_EQ(shot.m_bErased, 0);
  EXPECT_EQ(s.S().m_vTarget, targets);
  EXPECT_EQ(Report().find("err V"), std::string::npos);
  EXPECT_TRUE(TakePosted().empty());
}

}  // namespace
