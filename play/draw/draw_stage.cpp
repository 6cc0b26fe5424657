#include "play/scene_game.h"

void cSceneGame::DrawStage(int32_t, int32_t, int32_t, int32_t) {}
void cSceneGame::DrawPlayer(int32_t) {}
int32_t cSceneGame::DrawChara(cNpc&, int32_t) { return 0; }
