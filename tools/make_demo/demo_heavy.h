#pragma once
// A heavy stage for measuring the player under load (not part of the demo
// game itself): one screen holding some two hundred characters -- a hero
// that cannot be hurt, a hundred and fifty flying shooters that keep some
// six hundred shots in the air, and fifty walkers crowding the ground --
// over four background layers.  `make_demo --heavy-stage FOLDER` writes it
// beside the demo's stages; play it with
//   player --headless --frames N --project FOLDER data/stg4/heavy-1.stg4
#include <cstdint>

class cEdStage;

namespace demo {

constexpr const char* kHeavyStageFile = "stg4\\heavy-1.stg4_809";

// The counts it is built with.
constexpr int32_t kHeavyShooterCols = 15;
constexpr int32_t kHeavyShooterRows = 10;
constexpr int32_t kHeavyWalkers = 52;
constexpr int32_t kHeavyLayers = 4;

void BuildHeavyStage(cEdStage& stage);
bool WriteHeavyStage(bool bDefaultFolder);

}  // namespace demo
