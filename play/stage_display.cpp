// The display parts of the running stage as a stage (re)start leaves them.
#include "play/scene_game.h"

void cSceneGame::ClearDisplayParts() {
  // The screen effect, the colour tone (strength 255) and the wait request
  // are not kept by the scene yet.
  m_MessageList.clear();
  m_EffectList.clear();
  ClearPictures();
  ClearMessageSurfaces();
}
