// The display commands that change state only: the position helper, the
// character effect, the background layers and the music; and the
// installation of every display body.
#include "play/show/display_cmds.h"

#include "content/ed_cmd.h"
#include "content/ed_stage.h"
#include "core/numeric.h"
#include "engine/commands/display_rows.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_lists.h"
#include "engine/objects/hero.h"
#include "engine/state/game_state.h"
#include "play/scene_game.h"

namespace {

constexpr int32_t kTile = 32;
constexpr int32_t kScreenHalfW = 320;
constexpr int32_t kScreenHalfH = 240;

enum : int32_t { kLayerShow = 0, kLayerHide = 1, kLayerToggle = 2 };

}  // namespace

void GetDisplayPos(int32_t w, int32_t h, const cChara& chara, int32_t mode, int32_t tileX,
                   int32_t tileY, int32_t dx, int32_t dy, double& x, double& y) {
  const cGameState& game = *g_lpSceneGame;
  const double sx = game.m_ScrollX.m_dPos;
  const double sy = game.m_ScrollY.m_dPos;
  const int64_t halfW = w / 2;
  const int64_t halfH = h / 2;
  x = dx;
  y = dy;
  switch (mode) {
    case kAtScreenCentre:
      x = sx + static_cast<double>(kScreenHalfW - halfW + dx);
      y = sy + static_cast<double>(kScreenHalfH - halfH + dy);
      break;
    case kAtCharaCentre:
    case kAtHeroCentre: {
      const cChara* c = mode == kAtCharaCentre ? &chara : TheHero();
      if (c == nullptr) break;
      x = static_cast<double>(int64_t{c->CentreX()} - halfW + dx) + sx;
      y = static_cast<double>(int64_t{c->CentreY()} - halfH + dy) + sy;
      break;
    }
    case kAtScreenTile:
      x = sx + static_cast<double>(int64_t{tileX} * kTile + dx);
      y = sy + static_cast<double>(int64_t{tileY} * kTile + dy);
      break;
    case kAtStageTile:
      x = static_cast<double>((int64_t{tileX} + game.m_ScrollX.m_nMargin) * kTile + dx);
      y = static_cast<double>((int64_t{tileY} + game.m_ScrollY.m_nMargin) * kTile + dy);
      break;
    default:
      break;
  }
}

int32_t CmdCharaEffect(cChara& chara, const cEdCmd& cmd) {
  chara.m_CharaEffect.Start(static_cast<int16_t>(cmd.ParamOrZero(0)), cmd.ParamOrZero(1),
                            cmd.ParamOrZero(2));
  return 0;
}

int32_t CmdBackground(cChara&, const cEdCmd& cmd) {
  const int32_t layer = cmd.ParamOrZero(0);
  if (layer < 1 || layer > static_cast<int32_t>(g_Stage.m_BgLayers.size())) return 0;
  cEdBgLayer& l = g_Stage.m_BgLayers[static_cast<size_t>(layer - 1)];
  switch (cmd.ParamOrZero(1)) {
    case kLayerShow:
      l.m_bShown = 1;
      break;
    case kLayerHide:
      l.m_bShown = 0;
      break;
    case kLayerToggle:
      l.m_bShown = l.m_bShown ? 0 : 1;
      break;
    default:
      break;
  }
  return 0;
}

int32_t CmdPlayBgm(cChara&, const cEdCmd& cmd) {
  if (cSceneGame* game = TheSceneGame())
    game->PlayStageBgm(cmd.ParamOrZero(0), cmd.ParamOrZero(1));
  return 0;
}

void InstallDisplayCommands() {
  SetDisplayBody(kDisplayGameWait, &CmdGameWait);
  SetMessageBody(&CmdMessage);
  SetDisplayBody(kDisplayEffect, &CmdEffect);
  SetDisplayBody(kDisplayPicture, &CmdPicture);
  SetDisplayBody(kDisplayCharaEffect, &CmdCharaEffect);
  SetDisplayBody(kDisplayScrEffect, &CmdScrEffect);
  SetDisplayBody(kDisplayScreenColor, &CmdScreenColor);
  SetDisplayBody(kDisplayBackground, &CmdBackground);
  SetDisplayBody(kDisplayPlayBgm, &CmdPlayBgm);
}
