// The index of the draw layers: each layer's characters and shots in list
// order, and held only while no character or shot comes or goes.
#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <vector>

#include "engine/objects/chara_lists.h"
#include "engine/shots/shot.h"
#include "play/draw/layer_index.h"
#include "tests/engine/engine_world.h"

namespace {

class LayerIndexTest : public EngineFixture {};

// The positions in `list` of the elements `members` names.
template <typename It, typename List>
std::vector<int32_t> PositionsOf(const std::vector<It>& members, List& list) {
  std::vector<int32_t> out;
  for (It it : members) {
    int32_t k = 0;
    for (auto at = list.begin(); at != it; ++at) ++k;
    out.push_back(k);
  }
  return out;
}

TEST_F(LayerIndexTest, EachLayerHoldsItsObjectsInListOrder) {
  std::list<cNpc> charas(6);
  std::list<cShot> shots(5);
  const uint8_t charaDepths[] = {3, 0, 7, 3, 200, 3};
  const uint8_t shotDepths[] = {0, 5, 0, 9, 5};
  int32_t k = 0;
  for (cNpc& c : charas) c.m_Def.m_nZ = charaDepths[k++];
  k = 0;
  for (cShot& s : shots) s.m_Def.m_nZ = shotDepths[k++];
  cLayerIndex index;
  EXPECT_FALSE(index.NpcsHold());
  EXPECT_FALSE(index.ShotsHold());
  index.IndexNpcs(charas);
  index.IndexShots(shots);
  EXPECT_TRUE(index.NpcsHold());
  EXPECT_TRUE(index.ShotsHold());
  EXPECT_EQ(PositionsOf(index.Npcs(0), charas), (std::vector<int32_t>{1}));
  EXPECT_EQ(PositionsOf(index.Npcs(3), charas), (std::vector<int32_t>{0, 3, 5}));
  EXPECT_EQ(PositionsOf(index.Npcs(7), charas), (std::vector<int32_t>{2, 4}));
  EXPECT_EQ(PositionsOf(index.Shots(0), shots), (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(PositionsOf(index.Shots(5), shots), (std::vector<int32_t>{1, 4}));
  EXPECT_EQ(PositionsOf(index.Shots(7), shots), (std::vector<int32_t>{3}));
  EXPECT_TRUE(index.Npcs(1).empty());
  EXPECT_TRUE(index.Shots(3).empty());
}

// Making, copying, assigning or destroying a character or a shot anywhere
// ends the index of its kind; the owner's own erasure can keep it.
TEST_F(LayerIndexTest, AnObjectMadeOrDestroyedEndsTheIndex) {
  std::list<cNpc> charas(2);
  std::list<cShot> shots(2);
  cLayerIndex index;
  const auto reindex = [&] {
    index.IndexNpcs(charas);
    index.IndexShots(shots);
  };
  reindex();
  charas.emplace_back();
  EXPECT_FALSE(index.NpcsHold());
  EXPECT_TRUE(index.ShotsHold());
  reindex();
  charas.front() = charas.back();
  EXPECT_FALSE(index.NpcsHold());
  reindex();
  charas.pop_back();
  EXPECT_FALSE(index.NpcsHold());
  index.KeepNpcs();
  EXPECT_TRUE(index.NpcsHold());
  reindex();
  { const cNpc copy = charas.front(); }
  EXPECT_FALSE(index.NpcsHold());
  reindex();
  shots.push_back(shots.front());
  EXPECT_FALSE(index.ShotsHold());
  EXPECT_TRUE(index.NpcsHold());
  reindex();
  shots.front() = shots.back();
  EXPECT_FALSE(index.ShotsHold());
  reindex();
  shots.pop_front();
  EXPECT_FALSE(index.ShotsHold());
  reindex();
  { const cShot fresh; }
  EXPECT_FALSE(index.ShotsHold());
  reindex();
  index.Drop();
  EXPECT_FALSE(index.NpcsHold());
  EXPECT_FALSE(index.ShotsHold());
}

}  // namespace
