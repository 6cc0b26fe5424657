#pragma once
// Words for the values of movement and shot parameter fields.
#include <cstdint>

// Directions of a movement (field 2) and of a shot (field 5): "前" ...
// "右下", "入力方向".
extern const char* const g_MoveDirectionLabels[14];
// How a movement is given (field 1): movement kinds, and "ワープ".
extern const char* const g_MoveGivenLabels[3];
extern const char* const g_WarpGivenLabels[7];
// Movement timing (field 21) and distance unit (field 26).
extern const char* const g_MoveTimingLabels[4];
extern const char* const g_MoveDistanceUnitLabels[3];
// Shot formations (field 2) and movement types (field 28).
extern const char* const g_ShotFormationLabels[7];
extern const char* const g_ShotMoveTypeLabels[11];
// The palette a summon takes its entry from (field 58).
extern const char* const g_SummonSourceLabels[3];
// Block summon mode (field 55), reference character of "落雷" and "包囲"
// (field 4), side of a summoned character (field 60).
extern const char* const g_BlockSummonLabels[4];
extern const char* const g_AimTargetLabels[4];
extern const char* const g_SummonSideLabels[4];
