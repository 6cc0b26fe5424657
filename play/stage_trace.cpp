#include "play/stage_trace.h"

#include "engine/state/game_state.h"
#include "engine/state/state_line.h"
#include "scene/frame_trace.h"

std::string StageTraceField() {
  if (g_lpSceneGame == nullptr) return "-";
  return StateLineWithHash(*g_lpSceneGame);
}

void InstallStageTrace() { RegisterTraceField("stage", &StageTraceField); }
