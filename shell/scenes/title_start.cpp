// The start of a new story game, and the menu scenes' registration.
#include "project/save_data.h"
#include "project/system_data.h"
#include "project/world_map.h"
#include "scene/scene_manager.h"
#include "shell/scenes/scene_challenge.h"
#include "shell/scenes/scene_map_menu.h"
#include "shell/scenes/scene_option.h"
#include "shell/scenes/scene_title.h"
#include "shell/scenes/scene_world_map.h"

namespace {

cScene* MakeSceneTitle() { return new cSceneTitle(); }
cScene* MakeSceneWorldMap() { return new cSceneWorldMap(); }
cScene* MakeSceneMapMenu() { return new cSceneMapMenu(); }
cScene* MakeSceneChallenge() { return new cSceneChallenge(); }
cScene* MakeSceneOption() { return new cSceneOption(); }

}  // namespace

void StartNewGame() {
  g_SaveData.Reset();
  g_SaveData.nMapX = g_WorldMapData.nStartX;
  g_SaveData.nMapY = g_WorldMapData.nStartY;
  g_SaveData.nRunCount = 0;
  g_SaveData.GiveStartLives(kModeStory);
}

void InstallMenuScenes() {
  SetSceneConstructor(kSceneTitle, &MakeSceneTitle);
  SetSceneConstructor(kSceneWorldMap, &MakeSceneWorldMap);
  SetSceneConstructor(kSceneMapMenu, &MakeSceneMapMenu);
  SetSceneConstructor(kSceneChallenge, &MakeSceneChallenge);
  SetSceneConstructor(kSceneOption, &MakeSceneOption);
}
