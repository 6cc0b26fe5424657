// The canonical line of the running stage that headless runs compare.
#include "engine/state/state_line.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "core/random.h"
#include "engine/shots/shot.h"
#include "project/save_data.h"
#include "tests/engine/engine_world.h"

namespace {

class StateLineTest : public EngineFixture {};

const std::vector<std::string> kLinePicture = {"............", "............", "............",
                                           "............", "............", "############"};

std::vector<std::string> RunLines(uint32_t seed, int32_t frames) {
  EngineWorld world(kLinePicture, 3, 0.5, seed);
  world.AddHero(MakeCharaDef(0, 30, 0), 2, 1);
  cNpc& walker = world.AddNpc(MakeCharaDef(1, 10, 0), 8, 1);
  walker.m_dMoveVx = -0.5;
  world.Script({{0, 0}, {2, 1}, {0, 0}});
  std::vector<std::string> lines;
  for (int32_t f = 0; f < frames; ++f) {
    world.Step(1);
    NextRandom();
    lines.push_back(StateLineWithHash(world.Game()));
  }
  return lines;
}

TEST_F(StateLineTest, SameRunsGiveTheSameLinesAndAnyChangeShows) {
  const std::vector<std::string> a = RunLines(77, 12);
  EXPECT_EQ(a, RunLines(77, 12));
  const std::vector<std::string> b = RunLines(78, 12);
  ASSERT_EQ(b.size(), a.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_NE(a[i], b[i]) << i;
  // Frames that moved something differ from each other.
  EXPECT_NE(a[0], a[1]);
  EXPECT_EQ(a[0].rfind("f=1/3 seed=77 rand=", 0), 0u) << a[0];
}

TEST_F(StateLineTest, WritesEveryObjectWithExactNumbersAndEndsWithItsHash) {
  EngineWorld world(kLinePicture, 1, 0.5, 5);
  cHero& hero = world.AddHero(MakeCharaDef(0, 30, 0), 2, 1);
  hero.m_nHp = 17;
  hero.m_dVx = 0.1;  // not exact in decimal
  hero.m_bDead = 1;
  hero.m_nDir = 1;
  cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 0), 8, 1);
  npc.m_vVar[3] = -4;
  world.Game().m_ShotList.emplace_back();
  world.Game().m_ShotList.back().m_nKey = 7;
  world.Game().m_ShotList.back().m_nOwnerKey = npc.m_nKey;
  ItemList.emplace_back();
  ItemList.back().m_nKey = 2;
  world.Game().m_vStageVar[12] = 9;
  g_SaveData.vCommonVars[3] = -1;
  g_SaveData.nStageScore = 150;
  g_SaveData.nLives = 3;
  world.Game().m_nTime = 88;

  const std::string line = StateLine(world.Game());
  const std::vector<std::string> pieces = {
      " v=3fb999999999999a,0000000000000000 ",  // 0.1 by its bits
      " hp=17 ",
      " f=1100000000000 ",  // facing right, dead
      " | c1 ",
      " var=3:-4,",
      " | s7 o=1 ",
      " | i2 ",
      " | sv=12:9, cv=3:-1,",
      " | score=150,0 lives=3",
      " time=88,",
  };
  for (const std::string& piece : pieces)
    EXPECT_NE(line.find(piece), std::string::npos) << piece << "\n" << line;
  EXPECT_LT(line.find(" | c0 "), line.find(" | c1 "));
  EXPECT_LT(line.find(" | c1 "), line.find(" | s7 "));
  EXPECT_LT(line.find(" | s7 "), line.find(" | i2 "));

  char hash[32];
  std::snprintf(hash, sizeof hash, " hash=%016" PRIx64, StateLineHash(line));
  EXPECT_EQ(StateLineWithHash(world.Game()), line + hash);
  EXPECT_EQ(StateLineHash(""), 0xcbf29ce484222325ull);
  EXPECT_EQ(StateLineHash("a"), 0xaf63dc4c8601ec8cull);
}

}  // namespace
