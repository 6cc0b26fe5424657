#pragma once
// The demo's story: a small world map with five stage icons, and the two
// challenge stages.
//
// The map is 20 x 15 cells.  A sand road runs along row 7 from a house in
// the west to a river; the new run starts on the first stage's icon, so
// that the first stage starts by itself when the map has faded in.
//
//   (3, 7)  "Demo 1": demo-1 and, by its star, demo-2; clear flag 1; opens
//           as soon as the walker stands on it; not replayed once cleared.
//   (9, 7)  "Demo 2": demo-2 alone; clear flag 2; on the road, offered only
//           on button 1 (walkers pass it) and replayable.
//   (13, 7) "Meadow": the short meadow stage; clear flag 3; active only
//           once flag 1 is set.  It stands in the river's ford, so before
//           the first stage is cleared the water stops the walker there;
//           afterwards its menu opens as soon as the walker steps on it,
//           and the bridge beyond it leads to the flowers on the far bank.
//   (16, 4) "Ridge": the ridge stage; clear flag 4; active once the meadow
//           (flag 3) is cleared; up a sand path north of the flowers; not
//           replayed once cleared.
//   (16, 11) "Boss": the boss stage; clear flag 5; active once the ridge
//           (flag 4) is cleared; down a sand path south of the flowers;
//           replayable.
#include <cstdint>
#include <string>
#include <vector>

class cWorldMapData;

namespace demo {

// The map, one string per row of cells: ',' grass, 'T' trees, 'M'
// mountains and '~' water block the walker; '.' sand, '=' a bridge, '*'
// flowers and 'H' a house do not (the default chips 0, 3, 4, 2 and 5, 6,
// 7, 9).
const std::vector<std::string>& DemoWorldMap();

struct DemoWorldIcon {
  int32_t x, y;
  const char* caption;
  const char* stage;  // the stage file as the stage loader is given it
  int32_t graphic;    // row in the event bitmap
  int32_t clearFlag;
  int32_t needFlag;   // 0: always active
  int32_t decideOnly;
  int32_t replay;
};
const std::vector<DemoWorldIcon>& DemoWorldIcons();

constexpr int32_t kDemoWorldStartX = 3;
constexpr int32_t kDemoWorldStartY = 7;

// Lives of a story run (not unlimited, so that the map shows them).
constexpr int32_t kDemoStoryLives = 3;

// The challenge stages, as the challenge scene names them: the meadow
// first, then the first demo stage.
constexpr int32_t kDemoChallengeStages = 2;
constexpr const char* kChallengeStageFiles[kDemoChallengeStages] = {"stg4\\c01-1.stg4_809",
                                                                    "stg4\\c02-1.stg4_809"};

// The whole map record.
void BuildDemoWorldMap(cWorldMapData& map);

// The meadow stage and the challenge stages (in data\ or default\).
bool WriteStoryStages(bool bDefaultFolder);

}  // namespace demo
