#include <gtest/gtest.h>

#include <string>

#include "core/random.h"
#include "project/database.h"
#include "tests/engine/engine_world.h"

namespace {

class WorldTest : public EngineFixture {};

const std::vector<std::string> kWorldPicture = {
    "........................", "........................", "........................",
    "........................", "........................", "..............###.......",
    "........................", "........................", "........................",
    "........................", "........................", "........................",
    "........................", "........................", "########################"};

std::string RunWorld(uint32_t seed, int32_t frames) {
  EngineWorld world(kWorldPicture, 13, 0.6, seed);
  const int32_t set = EngineWorld::AddAnimeSet(10, 1);
  const int32_t anime = EngineWorld::AddAnime({{3, 1}, {4, 2}});
  world.Game().m_vStageVar[10] = static_cast<int32_t>(g_Database.m_Anime.at(anime).m_Frames.size());
  cEdChara heroDef = MakeCharaDef(0, 30, 0);
  heroDef.m_sAnimeSet = static_cast<int16_t>(set);
  cHero& hero = world.AddHero(heroDef, 2, 3);
  hero.m_dMoveVx = 0.5;
  cEdChara blockDef = MakeCharaDef(1, 10, 1);
  blockDef.m_bBlockChara = 1;
  cNpc& block = world.AddNpc(blockDef, 8, 6);
  block.m_dMoveVy = -0.25;
  block.m_bDecelY = 1;
  cNpc& walker = world.AddNpc(MakeCharaDef(1, 10, 0), 12, 2);
  walker.SetImpact(6, -1, -1);
  walker.m_vVar[4] = 77;
  world.Game().m_vStageVar[9] = -3;
  world.Script({{0, 0}, {2, 1}, {2, 1}, {0, 0}});
  world.Step(frames);
  NextRandom();
  return world.Dump();
}

TEST_F(WorldTest, TwoWorldsBuiltAndSteppedAlikeDumpTheSame) {
  const std::string a = RunWorld(1234, 40);
  const std::string b = RunWorld(1234, 40);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, RunWorld(1235, 40));
  EXPECT_NE(a, RunWorld(1234, 39));
  EXPECT_NE(a.find("frame=40 substeps=120 seed=1234"), std::string::npos) << a;
  EXPECT_NE(a.find("stagevars=9:-3,10:2,"), std::string::npos);
  EXPECT_NE(a.find("vars=0,0,0,0,77,"), std::string::npos);
  EXPECT_EQ(a.find("0x"), std::string::npos);
}

TEST_F(WorldTest, CharactersFallUnderGravityAndKeepTheirDrawnRectangles) {
  EngineWorld world(kWorldPicture, 1, 0.5, 1);
  cNpc& walker = world.AddNpc(MakeCharaDef(1, 10, 0), 3, 1);
  cNpc& flyer = world.AddNpc(MakeCharaDef(1, 10, 1), 6, 1);
  const double walkerY = walker.m_dY;
  const double flyerY = flyer.m_dY;
  world.Step(4);
  EXPECT_DOUBLE_EQ(walker.m_dY, walkerY + 0.5 * (1 + 2 + 3 + 4));
  EXPECT_EQ(flyer.m_dY, flyerY);
  EXPECT_EQ(walker.m_rcDraw.top, static_cast<int32_t>(walker.m_dY) - 320);
  EXPECT_EQ(walker.m_rcDraw.left, static_cast<int32_t>(walker.m_dX - 8) - 320);
}

}  // namespace
