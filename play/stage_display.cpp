// The display parts of the running stage as a stage (re)start leaves them.
#include "media/draw/dd_scene.h"
#include "play/scene_game.h"

void cSceneGame::ClearDisplayParts() {
  // The wait request is not kept by the scene yet.
  m_MessageList.clear();
  m_EffectList.clear();
  if (m_ScrEffect.sIndex != 0) DDSetVirtualMode(0);  // the picture goes back to the screen
  m_ScrEffect = cScrEffectState{};
  m_ColorTone.Reset();
  ClearPictures();
  ClearMessageSurfaces();
}
