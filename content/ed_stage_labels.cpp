#include "content/ed_stage_labels.h"

#include "content/label_array.h"

constexpr const char* g_StageScrollLabels[] = {
    "主人公の位置に合わせてスクロール", "オートスクロール", "",
};
constexpr const char* g_StageExtendXLabels[] = {
    "右方向へ拡張（または右を削除）", "左方向へ拡張（または左を削除）", "",
};
constexpr const char* g_StageExtendYLabels[] = {
    "下方向へ拡張（または下を削除）", "上方向へ拡張（または上を削除）", "",
};
constexpr const char* g_HitLevelLabels[] = {
    "レベル1 (速度制限=60)",  "レベル2 (速度制限=120)", "レベル3 (速度制限=180)",
    "レベル4 (速度制限=240)", "レベル5 (速度制限=300)", "レベル6 (速度制限=360)",
    "レベル7 (速度制限=420)", "レベル8 (速度制限=480)", "レベル9 (速度制限=540)",
    "レベル10 (速度制限=600)", "レベル1 (速度制限=600)", "レベル2 (速度制限=600)",
    "レベル3 (速度制限=600)", "レベル4 (速度制限=600)", "レベル5 (速度制限=600)",
    "レベル6 (速度制限=600)", "レベル7 (速度制限=600)", "レベル8 (速度制限=600)",
    "レベル9 (速度制限=600)", "",
};
constexpr const char* g_AttackCheckLabels[] = {
    "最大 (当たり判定レベルと同じ)", "1 (対応速度=60)",      "2 (対応速度=最大120)",
    "3 (対応速度=最大180)",          "4 (対応速度=最大240)", "5 (対応速度=最大300)",
    "",
};
constexpr const char* g_StageAlignLabels[] = {"中央", "下", ""};
constexpr const char* g_StageAlignLabels2[] = {"中", "下", ""};
constexpr const char* g_StageDisplayLabels[] = {"表示しない", "表示する", "枠のみ表示", ""};
constexpr const char* g_StageColourLabels[] = {
    "赤", "緑", "青", "黄", "赤紫", "青紫", "黒", "虹", "",
};
constexpr const char* g_DirectionLabels[] = {"水平方向", "垂直方向", ""};

static_assert(IsLabelList(g_StageScrollLabels));
static_assert(IsLabelList(g_StageExtendXLabels));
static_assert(IsLabelList(g_StageExtendYLabels));
static_assert(IsLabelList(g_HitLevelLabels));
static_assert(IsLabelList(g_AttackCheckLabels));
static_assert(IsLabelList(g_StageAlignLabels));
static_assert(IsLabelList(g_StageAlignLabels2));
static_assert(IsLabelList(g_StageDisplayLabels));
static_assert(IsLabelList(g_StageColourLabels));
static_assert(IsLabelList(g_DirectionLabels));
