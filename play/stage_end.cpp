// The stage end: the run's totals and extra lives, the next stage, the
// bookkeeping after the result and the ranking entry.
#include "play/scene_game.h"
#include "scene/scene_manager.h"

int32_t cSceneGame::RankingsOn() { return g_SceneManager.m_bRankingOn; }
int32_t cSceneGame::GameMode() { return g_SceneManager.m_nGameMode; }

// What follows is filled by the stage end's bookkeeping: until then no
// stage follows and nothing is recorded.
void cSceneGame::AddStageTotals() {}
int32_t cSceneGame::FindRankPlace(int32_t, int32_t) { return -1; }
int32_t cSceneGame::GetNextStageFileName(std::string& out, int32_t) {
  out.clear();
  return 0;
}
int32_t cSceneGame::IsLastStage(int32_t) { return 1; }
int32_t cSceneGame::FinishStage() { return kSceneGame; }
void cSceneGame::RegisterRanking() {}
