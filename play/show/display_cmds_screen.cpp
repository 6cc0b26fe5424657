// The commands that change the whole screen: the screen effect and the
// screen colour.
#include "content/ed_cmd.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_scene.h"
#include "play/scene_game.h"
#include "play/show/display_cmds.h"

int32_t CmdScrEffect(cChara&, const cEdCmd& cmd) {
  cSceneGame* game = TheSceneGame();
  if (game == nullptr) return 0;
  game->m_ScrEffect.Start(static_cast<int16_t>(cmd.ParamOrZero(0)), cmd.ParamOrZero(1),
                          cmd.ParamOrZero(2));
  if (game->m_ScrEffect.sIndex == 0 && DDIsTextureMode() && lpDTCon->bVirtual) DDSetVirtualMode(0);
  return 0;
}

int32_t CmdScreenColor(cChara&, const cEdCmd& cmd) {
  cSceneGame* game = TheSceneGame();
  if (game == nullptr) return 0;
  int32_t values[8] = {};
  for (int32_t i = 0; i < 8; ++i) values[i] = cmd.ParamOrZero(i);
  game->m_ColorTone.Set(values);
  return 0;
}
