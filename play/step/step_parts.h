#pragma once
// The parts of one frame of play (cSceneGame::StepPlay), one file each:
// the input, the hit-check sub-step with its passes over the block
// characters, the hero and the other computer characters, and the ends a
// rule can give the frame.
#include <cstdint>

class cSceneGame;
class cHero;

namespace playstep {

// What a part leaves to the frame: go on, or end it here without drawing.
enum class Next { kGoOn, kEndFrame };

// Reads or replays player 0's input; false when the replay has ended and
// the stage has been set up again (the frame ends).
bool ReadInput(cSceneGame& game);

// One hit-check sub-step (numbered from 1).
Next RunSubStep(cSceneGame& game, int32_t subStep);
// The passes of a sub-step.
Next RunBlockCharas(cSceneGame& game);
Next RunHero(cSceneGame& game, cHero& hero);
Next RunOtherCharas(cSceneGame& game);

// The hero's life ends in this frame: sound 8 and its death; when the
// death asks for the result, the result starts.  Always kEndFrame.
Next HeroDies(cSceneGame& game);
// A rule reported the end of the stage: the result starts.  Always
// kEndFrame.
Next StageEnds(cSceneGame& game);
// A hero rule's result: 1 the stage ends, 2 the hero dies, else go on.
Next OnHeroRule(cSceneGame& game, int32_t result);

}  // namespace playstep
