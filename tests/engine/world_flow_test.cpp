#include <gtest/gtest.h>

#include <string>

#include "tests/engine/engine_world.h"
#include "tests/engine/flow_helpers.h"

namespace {

class WorldFlowTest : public EngineFixture {};

std::string RunMovers(int32_t frames, std::vector<double>* travelled) {
  std::vector<std::string> map(15, std::string(40, '.'));
  map[14] = std::string(40, '#');
  EngineWorld world(map, 12, 0.5, 7);  // N = 2
  world.AddHero(MakeCharaDef(0, 10, 0), 3, 13);
  const auto move = [](int32_t kind, auto setup) { return MakeMoveCmd(kind, 3, setup); };
  const auto none = [](cEdMove&) {};
  // One computer character per movement command, each repeating it.
  std::vector<cEdCmd> cmds = {
      move(2, [](cEdMove& m) { m.m_nDirection = 11; }),
      move(3, none),
      move(4,
           [](cEdMove& m) {
             m.m_sHoming = 1;
             m.m_sDistance = 360;
           }),
      move(5, none),
      move(6, [](cEdMove& m) { m.m_sHoming = 2; }),
      move(7, [](cEdMove& m) { m.m_nDirection = 3; }),  // pushed in from the left edge
      move(20,
           [](cEdMove& m) {
             m.m_nDirection = 2;
             m.m_sDistance = 1;
           }),
  };
  std::vector<cNpc*> npcs;
  for (size_t i = 0; i < cmds.size(); ++i) {
    cEdChara def = MakeCharaDef(1, 10, i == 1 ? 0 : 1);
    def.m_bFacingLock = 0;
    def.m_Flows = {MakeFlow(0, {cmds[i], MakeCmd(8, 0)})};
    const int32_t col = i == 5 ? 0 : 4 + 2 * static_cast<int32_t>(i);
    npcs.push_back(&world.CreateNpc(def, col, i == 1 ? 13 : 6));
  }
  std::vector<double> start;
  for (cNpc* n : npcs) start.push_back(n->m_dX + n->m_dY);
  world.Step(frames);
  if (travelled != nullptr)
    for (size_t i = 0; i < npcs.size(); ++i)
      travelled->push_back(npcs[i]->m_dX + npcs[i]->m_dY - start[i]);
  return world.Dump();
}

TEST_F(WorldFlowTest, PlacedCharactersMoveByEveryCommandAndRunAlike) {
  std::vector<double> travelled;
  const std::string a = RunMovers(40, &travelled);
  EXPECT_EQ(a, RunMovers(40, nullptr));
  EXPECT_NE(a.find(" flow 0 "), std::string::npos);
  for (size_t i = 0; i < travelled.size(); ++i) {
    if (i == 2) continue;  // the circle comes back
    EXPECT_NE(travelled[i], 0.0) << i;
  }
}

}  // namespace
