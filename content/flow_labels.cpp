#include "content/flow_labels.h"

#include "content/label_array.h"

constexpr const char* g_FlowTriggerLabels[] = {
    "常時",
    "ダメージを受けた時",
    "衝撃を受けた時",
    "死亡した時",
    "キャラに当たった時",
    "ブロックキャラに当たった時",
    "ブロックキャラに乗っている時",
    "ショットに当たった時",
    "アイテムに当たった時",
    "ブロックに当たった時",
    "自分の左右にブロックが当たった時",
    "自分の左にブロックが当たった時",
    "自分の右にブロックが当たった時",
    "自分の上下にブロックが当たった時",
    "自分の上にブロックが当たった時",
    "自分の下にブロックが当たった時",
    "主人公に乗られている時",
    "キャラに乗られている時",
    "アタックでダメージを与えた時",
    "アタックで衝撃を与えた時",
    "アタックを当てた時",
    "ステージ開始前",
    "なし（フローの操作コマンドで実行）",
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
    "全てのキーが真なら成立", "1つ以上のキーが真なら成立", "1つだけキーが真なら成立", "",
};

constexpr const char* g_KeyStateLabels[] = {"--", "押", "離", ""};

static_assert(IsLabelList(g_FlowTriggerLabels));
static_assert(IsLabelList(g_FlowIdLabels));
static_assert(IsLabelList(g_FlowGroupLabels));
static_assert(IsLabelList(g_KeyCondModeLabels));
static_assert(IsLabelList(g_KeyStateLabels));
