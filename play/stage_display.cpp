// The display parts of the running stage as a stage (re)start leaves them.
#include "play/scene_game.h"

void cSceneGame::ClearDisplayParts() {
  // Messages, effects, the screen effect, the colour tone (strength 255),
  // the wait request, pictures and message surfaces: none are kept by the
  // scene yet, so there is nothing to clear.
}
