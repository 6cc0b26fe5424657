#pragma once
// The words shown for enumerated values of the project data.  In each list
// the value is the index; the entry after the last value is the empty
// string.  The order is part of the data: a stored value means its entry.
#include <cstdint>

constexpr int32_t kCharaVarLabelCount = 8;
constexpr int32_t kCalcOpLabelCount = 7;
constexpr int32_t kCompareLabelCount = 8;
constexpr int32_t kCondWordLabelCount = 2;
constexpr int32_t kOnOffLabelCount = 2;
constexpr int32_t kColourLabelCount = 10;
constexpr int32_t kColourModeLabelCount = 2;
constexpr int32_t kDDDepthLabelCount = 3;
constexpr int32_t kD3DDepthLabelCount = 2;
constexpr int32_t kFontNameCount = 122;

// The eight variables of every character.
extern const char* const g_CharaVarLabels[kCharaVarLabelCount + 1];
// Operators of an assignment with an operand X.
extern const char* const g_CalcOpLabels[kCalcOpLabelCount + 1];
// Comparison operators of variable and status conditions.
extern const char* const g_CompareLabels[kCompareLabelCount + 1];
// How a condition's result is taken: as it is, or negated.
extern const char* const g_CondWordLabels[kCondWordLabelCount + 1];
// A generic switch: "OFF", "ON".  Two arrays of the same words; the flag
// statuses name transparency with the first and the facing lock and the
// auto-scroll sync with the second.
extern const char* const g_OnOffLabels[kOnOffLabelCount + 1];
extern const char* const g_OnOffLabels2[kOnOffLabelCount + 1];
// The colour choices of character drawing: none, then animated pairs.
extern const char* const g_ColourLabels[kColourLabelCount + 1];
// The project's colour mode: 256 colours with a palette, or 24-bit.
extern const char* const g_ColourModeLabels[kColourModeLabelCount + 1];
// Full-screen depth of the surface back end: 32, 16 or 8 bits.
extern const char* const g_DDDepthLabels[kDDDepthLabelCount + 1];
// Full-screen depth of the texture back end: 32 or 16 bits.
extern const char* const g_D3DDepthLabels[kD3DDepthLabelCount + 1];
// Face names for the project's text font, indexed by its font index.
extern const char* const g_FontNameList[kFontNameCount + 1];

constexpr int32_t kDefaultFontIndex = 60;  // "ＭＳ Ｐゴシック"

// The face name for a project's font index.  Index kFontNameCount gives the
// list's empty last entry, as the list reads; an index outside the list
// gives the default face instead of reading past its end.
const char* FontNameForIndex(int32_t index);
