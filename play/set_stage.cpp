#include "play/scene_game.h"

void cSceneGame::SetStage(int32_t, int32_t) {}
void cSceneGame::PlayStageBgm(int32_t, int32_t) {}
