#include "content/cond_labels.h"

#include "content/label_array.h"
#include "platform/cp932_literal.h"

constexpr const char* g_CondKindLabels[] = {
    "",           "コモン変数条件"_sj,  "ステージ変数条件"_sj, "キャラ変数条件"_sj,
    "ステータス条件"_sj, "ステータス条件2"_sj, "ステータス条件3"_sj,   "距離条件"_sj,
    "",
};

constexpr const char* g_CondModeLabels[] = {
    "全ての条件が真なら成立"_sj, "1つ以上の条件が真なら成立"_sj, "",
};

constexpr const char* g_CondTargetLabels[] = {
    "主人公"_sj, "ターゲット1"_sj, "ターゲット2"_sj, "ターゲット3"_sj, "ターゲット4"_sj, "",
};

constexpr const char* g_CondShapeLabels[] = {
    "横"_sj, "前"_sj, "後"_sj, "縦"_sj, "前Y"_sj, "後Y"_sj, "円"_sj, "",
};

constexpr const char* g_CondRangeLabels[] = {"以内"_sj, "外"_sj, ""};

constexpr const char* g_CondDisplayLabels[] = {
    "表示しない"_sj, "表示する"_sj, "テストプレイ時のみ表示"_sj, "",
};

static_assert(IsLabelList(g_CondKindLabels, true));
static_assert(IsLabelList(g_CondModeLabels));
static_assert(IsLabelList(g_CondTargetLabels));
static_assert(IsLabelList(g_CondShapeLabels));
static_assert(IsLabelList(g_CondRangeLabels));
static_assert(IsLabelList(g_CondDisplayLabels));
