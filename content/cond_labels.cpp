#include "content/cond_labels.h"

#include "content/label_array.h"

constexpr const char* g_CondKindLabels[] = {
    "",           "コモン変数条件",  "ステージ変数条件", "キャラ変数条件",
    "ステータス条件", "ステータス条件2", "ステータス条件3",   "距離条件",
    "",
};

constexpr const char* g_CondModeLabels[] = {
    "全ての条件が真なら成立", "1つ以上の条件が真なら成立", "",
};

constexpr const char* g_CondTargetLabels[] = {
    "主人公", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", "",
};

constexpr const char* g_CondShapeLabels[] = {"横", "前", "後", "縦", "前Y", "後Y", "円", ""};

constexpr const char* g_CondRangeLabels[] = {"以内", "外", ""};

constexpr const char* g_CondDisplayLabels[] = {
    "表示しない", "表示する", "テストプレイ時のみ表示", "",
};

static_assert(IsLabelList(g_CondKindLabels, true));
static_assert(IsLabelList(g_CondModeLabels));
static_assert(IsLabelList(g_CondTargetLabels));
static_assert(IsLabelList(g_CondShapeLabels));
static_assert(IsLabelList(g_CondRangeLabels));
static_assert(IsLabelList(g_CondDisplayLabels));
