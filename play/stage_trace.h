#pragma once
// The running stage in the per-frame trace: the field "stage" holds the
// state line of the game scene with its hash (engine/state/state_line.h),
// or "-" while no game scene lives; the field "effects" the number of
// animation effects the stage is playing (hit sparks, effect commands)
// once the frame is drawn, or "-".
#include <string>

// The fields' values for the current frame.
std::string StageTraceField();
std::string EffectsTraceField();
// Adds the fields to the frame trace (again: they keep their places).
void InstallStageTrace();
