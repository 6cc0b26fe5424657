#include "play/stage_trace.h"

#include "engine/state/game_state.h"
#include "engine/state/state_line.h"
#include "play/scene_game.h"
#include "scene/frame_trace.h"

std::string StageTraceField() {
  if (g_lpSceneGame == nullptr) return "-";
  return StateLineWithHash(*g_lpSceneGame);
}

std::string EffectsTraceField() {
  const cSceneGame* game = TheSceneGame();
  if (game == nullptr) return "-";
  return std::to_string(game->m_EffectList.size());
}

void InstallStageTrace() {
  RegisterTraceField("stage", &StageTraceField);
  RegisterTraceField("effects", &EffectsTraceField);
}
