#include <gtest/gtest.h>

#include "content/replay_input.h"
#include "core/checked.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/map_tiles.h"
#include "play/stage_seed.h"
#include "play/stage_setup.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/scene_manager.h"
#include "tests/play/scene_fixture.h"

namespace {

class SetStageTest : public SceneFixture {};

TEST_F(SetStageTest, BuildsTheStageFromItsPlacements) {
  MakeStage({"..........",
             ".H..E..I..",
             "##########"});
  StartGame();
  cSceneGame& g = Game();
  EXPECT_EQ(g.m_nStep, kStepPlay);
  ASSERT_NE(TheHero(), nullptr);
  EXPECT_EQ(NpcList.size(), 1u);
  EXPECT_EQ(ItemList.size(), 1u);
  EXPECT_EQ(TheHero()->m_nKey, 0);
  EXPECT_EQ(NpcList.front().m_nKey, 1);
  EXPECT_EQ(g.m_nCharaSerial, 2);
  EXPECT_EQ(g.m_nItemSerial, 1);
  // The hero and the character on their sides' lists, linked to the hero.
  EXPECT_EQ(g.m_CharaFaction[static_cast<size_t>(TheHero()->Faction())].front(), TheHero());
  EXPECT_EQ(NpcList.front().m_vTarget[0], TheHero());
  // The floor's tiles are solid; the row above is empty.
  EXPECT_EQ(EngineWorld::Tile(3, 2).m_nCollision, kBlockSolid);
  EXPECT_EQ(EngineWorld::Tile(3, 1).m_sGraphic, 0);
  EXPECT_EQ(g.m_nTime, 999);
  EXPECT_EQ(g.m_bNoTimeLimit, 1);
  EXPECT_EQ(g.m_nRandSeed, 12345u);
  EXPECT_EQ(g.m_nReplayVersion, -1);
}

}  // namespace
