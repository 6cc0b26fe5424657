#include "engine/shots/shot_move.h"

namespace {
// Type 0 flies straight: nothing to do.
void ShotMoveStraight(cShot& /*shot*/) {}
}  // namespace

// The types that turn, home, wave or fall are filled in with their own
// functions; until then every type flies straight.
const ShotMoveFunc ShotMoveTable[kShotMoveTypes] = {
    ShotMoveStraight, ShotMoveStraight, ShotMoveStraight, ShotMoveStraight, ShotMoveStraight,
    ShotMoveStraight, ShotMoveStraight, ShotMoveStraight, ShotMoveStraight, ShotMoveStraight,
};
