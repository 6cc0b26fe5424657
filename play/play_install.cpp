#include "play/play_install.h"

#include "play/scene_game.h"
#include "play/show/show_install.h"
#include "scene/scene_manager.h"

namespace {

cScene* MakeSceneGame() { return new cSceneGame(); }

}  // namespace

void InstallGameScene() {
  SetSceneConstructor(kSceneGame, &MakeSceneGame);
  InstallShowHooks();
}
