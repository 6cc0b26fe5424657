#include "content/flow_labels.h"

#include "content/label_array.h"
#include "platform/cp932_literal.h"

constexpr const char* g_FlowTriggerLabels[] = {
    "常時"_sj,
    "ダメージを受けた時"_sj,
    "衝撃を受けた時"_sj,
    "死亡した時"_sj,
    "キャラに当たった時"_sj,
    "ブロックキャラに当たった時"_sj,
    "ブロックキャラに乗っている時"_sj,
    "ショットに当たった時"_sj,
    "アイテムに当たった時"_sj,
    "ブロックに当たった時"_sj,
    "自分の左右にブロックが当たった時"_sj,
    "自分の左にブロックが当たった時"_sj,
    "自分の右にブロックが当たった時"_sj,
    "自分の上下にブロックが当たった時"_sj,
    "自分の上にブロックが当たった時"_sj,
    "自分の下にブロックが当たった時"_sj,
    "主人公に乗られている時"_sj,
    "キャラに乗られている時"_sj,
    "アタックでダメージを与えた時"_sj,
    "アタックで衝撃を与えた時"_sj,
    "アタックを当てた時"_sj,
    "ステージ開始前"_sj,
    "なし（フローの操作コマンドで実行）"_sj,
    "",
};

constexpr const char* g_FlowIdLabels[] = {
    "-", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "",
};

constexpr const char* g_FlowGroupLabels[] = {
    "-", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "",
};

constexpr const char* g_KeyCondModeLabels[] = {
    "全てのキーが真なら成立"_sj, "1つ以上のキーが真なら成立"_sj, "1つだけキーが真なら成立"_sj, "",
};

constexpr const char* g_KeyStateLabels[] = {"--", "押"_sj, "離"_sj, ""};

static_assert(IsLabelList(g_FlowTriggerLabels));
static_assert(IsLabelList(g_FlowIdLabels));
static_assert(IsLabelList(g_FlowGroupLabels));
static_assert(IsLabelList(g_KeyCondModeLabels));
static_assert(IsLabelList(g_KeyStateLabels));
