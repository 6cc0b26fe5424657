#include "play/scene_game.h"

void cSceneGame::StepPlay() {}
int32_t cSceneGame::CheckPauseKey() { return 0; }
void cSceneGame::FlagActiveObjects() {}
int32_t cSceneGame::TickTimeLimit(int32_t) { return 0; }
void cSceneGame::CountPlayTime() {}
