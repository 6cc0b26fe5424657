// The ridge: a short stage of the demo's kind, played from the world map
// between the meadow and the boss.
#include "content/ed_stage.h"
#include "tools/make_demo/demo_stage.h"

namespace demo {
namespace {

const std::vector<std::string>& RidgeStageMap() {
  static const std::vector<std::string> map = {
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "......................c.c...............",
      ".....................=====..............",
      "..........ccc...........................",
      "........=======.................s.......",
      "...............................===....==",
      "..H.......w...........w.......c.c...G.==",
      "##################...J##################",
      "##################^^^###################",
  };
  return map;
}

void BuildRidgeStage(cEdStage& stage) { BuildStageFromMap(stage, RidgeStageMap(), "Ridge"); }

}  // namespace

const MapStage kRidgeStage = {"ridge.stg4", "stg4\\ridge.stg4_809", RidgeStageMap,
                              BuildRidgeStage};

}  // namespace demo
