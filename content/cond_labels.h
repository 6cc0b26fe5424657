#pragma once
// Words for the values of condition fields.  The player never shows them;
// they fix what a stored value means.
#include <cstdint>

constexpr int32_t kCondKindLabelCount = 8;  // value 0 (no condition) has the empty label
constexpr int32_t kCondModeLabelCount = 2;
constexpr int32_t kCondTargetLabelCount = 5;
constexpr int32_t kCondShapeLabelCount = 7;
constexpr int32_t kCondRangeLabelCount = 2;
constexpr int32_t kCondDisplayLabelCount = 3;

// The kind of a condition: "", then "コモン変数条件" to "距離条件".
extern const char* const g_CondKindLabels[kCondKindLabelCount + 1];
// How a list of conditions combines: all, or at least one.
extern const char* const g_CondModeLabels[kCondModeLabelCount + 1];
// The subject of the distance condition: the hero, targets 1 to 4.
extern const char* const g_CondTargetLabels[kCondTargetLabelCount + 1];
// The shape of the distance condition's area.
extern const char* const g_CondShapeLabels[kCondShapeLabelCount + 1];
// Within or outside the area.
extern const char* const g_CondRangeLabels[kCondRangeLabelCount + 1];
// Whether the area is drawn.
extern const char* const g_CondDisplayLabels[kCondDisplayLabelCount + 1];
