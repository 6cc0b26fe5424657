#pragma once
// The running stage in the per-frame trace: the field "stage" holds the
// state line of the game scene with its hash (engine/state/state_line.h),
// or "-" while no game scene lives.
#include <string>

// The field's value for the current frame.
std::string StageTraceField();
// Adds the field to the frame trace (again: it keeps its place).
void InstallStageTrace();
