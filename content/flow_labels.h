#pragma once
// Words for the values of flow and key-condition fields.
#include <cstdint>

constexpr int32_t kFlowTriggerCount = 23;
constexpr int32_t kFlowLetterCount = 27;  // none, then 26 letters
constexpr int32_t kKeyCondModeCount = 3;
constexpr int32_t kKeyStateCount = 3;

// When a flow may start: 0 "常時" to 22 "なし（フローの操作コマンドで実行）".
extern const char* const g_FlowTriggerLabels[kFlowTriggerCount + 1];
// Flow IDs: "-", then "A" to "Z".
extern const char* const g_FlowIdLabels[kFlowLetterCount + 1];
// Exclusive groups: "-", then "a" to "z".
extern const char* const g_FlowGroupLabels[kFlowLetterCount + 1];
// How the tested keys of one key condition combine: all, one or more,
// exactly one.
extern const char* const g_KeyCondModeLabels[kKeyCondModeCount + 1];
// The required state of one input state: "--" not tested, "押", "離".
extern const char* const g_KeyStateLabels[kKeyStateCount + 1];
