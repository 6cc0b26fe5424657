#include "content/ed_stage_labels.h"

#include "content/label_array.h"
#include "platform/cp932_literal.h"

constexpr const char* g_StageScrollLabels[] = {
    "主人公の位置に合わせてスクロール"_sj, "オートスクロール"_sj, "",
};
constexpr const char* g_StageExtendXLabels[] = {
    "右方向へ拡張（または右を削除）"_sj, "左方向へ拡張（または左を削除）"_sj, "",
};
constexpr const char* g_StageExtendYLabels[] = {
    "下方向へ拡張（または下を削除）"_sj, "上方向へ拡張（または上を削除）"_sj, "",
};
constexpr const char* g_HitLevelLabels[] = {
    "レベル1 (速度制限=60)"_sj,  "レベル2 (速度制限=120)"_sj, "レベル3 (速度制限=180)"_sj,
    "レベル4 (速度制限=240)"_sj, "レベル5 (速度制限=300)"_sj, "レベル6 (速度制限=360)"_sj,
    "レベル7 (速度制限=420)"_sj, "レベル8 (速度制限=480)"_sj, "レベル9 (速度制限=540)"_sj,
    "レベル10 (速度制限=600)"_sj, "レベル1 (速度制限=600)"_sj, "レベル2 (速度制限=600)"_sj,
    "レベル3 (速度制限=600)"_sj, "レベル4 (速度制限=600)"_sj, "レベル5 (速度制限=600)"_sj,
    "レベル6 (速度制限=600)"_sj, "レベル7 (速度制限=600)"_sj, "レベル8 (速度制限=600)"_sj,
    "レベル9 (速度制限=600)"_sj, "",
};
constexpr const char* g_AttackCheckLabels[] = {
    "最大 (当たり判定レベルと同じ)"_sj, "1 (対応速度=60)"_sj,      "2 (対応速度=最大120)"_sj,
    "3 (対応速度=最大180)"_sj,          "4 (対応速度=最大240)"_sj, "5 (対応速度=最大300)"_sj,
    "",
};
constexpr const char* g_StageAlignLabels[] = {"中央"_sj, "下"_sj, ""};
constexpr const char* g_StageAlignLabels2[] = {"中"_sj, "下"_sj, ""};
constexpr const char* g_StageDisplayLabels[] = {"表示しない"_sj, "表示する"_sj, "枠のみ表示"_sj, ""};
constexpr const char* g_StageColourLabels[] = {
    "赤"_sj, "緑"_sj, "青"_sj, "黄"_sj, "赤紫"_sj, "青紫"_sj, "黒"_sj, "虹"_sj, "",
};
constexpr const char* g_DirectionLabels[] = {"水平方向"_sj, "垂直方向"_sj, ""};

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
