#pragma once
// How the project's switches (System.dat) set the rules of play: the
// engine's behaviour switches, and the few the game scene reads itself.
#include <cstdint>

#include "engine/state/engine_rules.h"

class cSystemData;

// The engine's switches from the project's.
cEngineRules EngineRulesOf(const cSystemData& project);

// The game scene's own switches.
struct cPlayRules {
  // The stage-start flows: 0 the active computer characters after the
  // activity pass, 1 every computer character.
  int32_t nStartTriggerOrder = 0;
  // The input of every attempt is recorded for a replay.
  int32_t bRecordReplay = 0;
};
cPlayRules PlayRulesOf(const cSystemData& project);
