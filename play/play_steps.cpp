#include "play/scene_game.h"

void cSceneGame::Frame() { EnterAndStep(); }
void cSceneGame::Enter() {}
void cSceneGame::FadeIn() { SetStep(1); }
void cSceneGame::FadeOut() {}
void cSceneGame::StepReady() { SetStep(2); }
void cSceneGame::StepPauseMenu() {}
void cSceneGame::StepResult() {}
void cSceneGame::StepMissMenu() {}
void cSceneGame::StepGameOver() {}
void cSceneGame::Reset() {}
int32_t cSceneGame::UseLife() { return 1; }
void cSceneGame::AddStageTotals() {}
int32_t cSceneGame::FindRankPlace(int32_t, int32_t) { return -1; }
