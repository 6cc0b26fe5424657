#pragma once
// Words for the values of stage settings and of the editor's stage
// operations.  The player does not read them.
#include <cstdint>

// Scrolling of an axis: follow the hero, automatic.
extern const char* const g_StageScrollLabels[3];
// Which side a stage grows or shrinks on, horizontally and vertically.
extern const char* const g_StageExtendXLabels[3];
extern const char* const g_StageExtendYLabels[3];
// Entry n names hit-check level n + 1 with its speed limit.
extern const char* const g_HitLevelLabels[20];
// Attack checks per frame: as many as the sub-steps, or 1 to 5.
extern const char* const g_AttackCheckLabels[7];
extern const char* const g_StageAlignLabels[3];
extern const char* const g_StageAlignLabels2[3];
extern const char* const g_StageDisplayLabels[4];
extern const char* const g_StageColourLabels[9];
extern const char* const g_DirectionLabels[3];
