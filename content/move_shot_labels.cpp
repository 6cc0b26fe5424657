#include "content/move_shot_labels.h"

#include "content/label_array.h"

constexpr const char* g_MoveDirectionLabels[] = {
    "前", "後", "左", "右", "前Y", "後Y", "上", "下", "左上", "左下", "右上", "右下", "入力方向", "",
};
constexpr const char* g_MoveGivenLabels[] = {"方向で指定", "目標座標で指定", ""};
constexpr const char* g_WarpGivenLabels[] = {
    "方向と距離で指定",
    "ターゲット1からの方向と距離で指定",
    "ターゲット2からの方向と距離で指定",
    "ターゲット3からの方向と距離で指定",
    "ターゲット4からの方向と距離で指定",
    "目標座標で指定",
    "",
};
constexpr const char* g_MoveTimingLabels[] = {
    "時間と速度を指定", "時間と距離を指定", "速度と距離を指定", "",
};
constexpr const char* g_MoveDistanceUnitLabels[] = {"(hbl)で指定", "(dot)で指定", ""};

constexpr const char* g_ShotFormationLabels[] = {
    "直進A", "直進B", "拡散", "落雷", "爆発", "包囲", "",
};
constexpr const char* g_ShotMoveTypeLabels[] = {
    "直進",
    "主人公を狙う",
    "近いキャラを狙う",
    "ターゲットを狙う",
    "主人公へ誘導",
    "近いキャラへ誘導（対象死亡時、誘導を無効化）",
    "ターゲットへ誘導",
    "近いキャラへ誘導（対象死亡時、対象を変更）",
    "ウェーブ",
    "落下",
    "",
};
constexpr const char* g_SummonSourceLabels[] = {"コモンパレット", "ステージパレット", ""};
constexpr const char* g_BlockSummonLabels[] = {
    "ブロックを召喚", "ブロックを消す", "ブロックがなければ召喚、ブロックがあれば消す", "",
};
constexpr const char* g_AimTargetLabels[] = {"ターゲット", "主人公", "自分", ""};
constexpr const char* g_SummonSideLabels[] = {
    "パレットの設定に準ずる", "使用者と同じ", "番号で指定", "",
};

static_assert(IsLabelList(g_MoveDirectionLabels));
static_assert(IsLabelList(g_MoveGivenLabels));
static_assert(IsLabelList(g_WarpGivenLabels));
static_assert(IsLabelList(g_MoveTimingLabels));
static_assert(IsLabelList(g_MoveDistanceUnitLabels));
static_assert(IsLabelList(g_ShotFormationLabels));
static_assert(IsLabelList(g_ShotMoveTypeLabels));
static_assert(IsLabelList(g_SummonSourceLabels));
static_assert(IsLabelList(g_BlockSummonLabels));
static_assert(IsLabelList(g_AimTargetLabels));
static_assert(IsLabelList(g_SummonSideLabels));
